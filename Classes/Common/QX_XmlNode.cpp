#include "QX_XmlNode.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <typeinfo>

#include "QX_Log.h"
#include "QX_XmlAttribute.h"

namespace {

kite::ObjectArray* newArray(unsigned int capacity = 0) {
    auto* a = new kite::ObjectArray();
    a->initWithCapacity(capacity);
    return a;
}

// A node of a list (a QX_XmlNode by far the most often: the exact class is a
// pointer compare, anything else a dynamic cast).
QX_XmlNode* asNode(kite::Object* o) {
    if (o != nullptr && typeid(*o) == typeid(QX_XmlNode)) return static_cast<QX_XmlNode*>(o);
    return dynamic_cast<QX_XmlNode*>(o);
}

bool nameIs(const xmlNode* node, const char* name, size_t length) {
    if (node->type != XML_ELEMENT_NODE || node->name == nullptr) return false;
    const char* n = reinterpret_cast<const char*>(node->name);
    return std::strncmp(n, name, length) == 0 && n[length] == '\0';
}

void printEscaped(const char* text) {
    for (const char* p = text; *p; ++p) {
        switch (*p) {
            case '&': std::fputs("&amp;", stdout); break;
            case '<': std::fputs("&lt;", stdout); break;
            case '>': std::fputs("&gt;", stdout); break;
            default: std::fputc(*p, stdout);
        }
    }
}

}  // namespace

QX_XmlNode* QX_XmlNode::create(xmlNode* node) { return kite::createAutoreleased<QX_XmlNode>(node); }

bool QX_XmlNode::init(xmlNode* node) {
    QX_XmlDocument* copy = QX_XmlDocument::copyOf(node);
    if (copy == nullptr) return false;
    reset(copy, copy->detachedNode());
    copy->release();
    return true;
}

QX_XmlNode* QX_XmlNode::bind(QX_XmlDocument* doc, xmlNode* node) {
    auto* n = new QX_XmlNode();
    n->reset(doc, node);
    return n;
}

void QX_XmlNode::reset(QX_XmlDocument* doc, xmlNode* node) {
    doc_ = doc;
    node_ = node;
    children_.reset();
    attributes_.reset();
    if (doc && node) setName(doc->nameOf(node->name));
}

kite::ObjectArray* QX_XmlNode::children() const {
    if (!children_) {
        // Only elements own their children: an entity reference's children are the entity's.
        unsigned int count = 0;
        if (isElement())
            for (const xmlNode* c = node_->children; c; c = c->next) ++count;
        children_ = kite::RefPtr<kite::ObjectArray>::adopt(newArray(count));
        if (isElement()) {
            for (xmlNode* c = node_->children; c; c = c->next) children_->adoptObject(bind(doc_.get(), c));
        }
    }
    return children_.get();
}

kite::ObjectArray* QX_XmlNode::getChilden() { return children(); }

kite::ObjectArray* QX_XmlNode::getAttributes() {
    if (!attributes_) {
        attributes_ = kite::RefPtr<kite::ObjectArray>::adopt(newArray());
        if (isElement()) {
            for (const xmlAttr* a = node_->properties; a; a = a->next) {
                auto* attr = new QX_XmlAttribute();
                attr->init(doc_->nameOf(a->name), QX_XmlDocument::attributeValue(a));
                attributes_->addObject(attr);
                attr->release();
            }
        }
    }
    return attributes_.get();
}

const char* QX_XmlNode::getContent() const {
    if (node_ == nullptr || node_->type == XML_ELEMENT_NODE || node_->content == nullptr) return "";
    switch (node_->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_COMMENT_NODE:
            return reinterpret_cast<const char*>(node_->content);
        default:
            return "";
    }
}

void QX_XmlNode::queryIn(kite::ObjectArray* nodes, const char* path, size_t length, kite::ObjectArray* out) {
    const char* bar = static_cast<const char*>(std::memchr(path, '|', length));
    size_t first = bar ? static_cast<size_t>(bar - path) : length;
    unsigned int n = nodes->count();
    if (!bar && out->capacity() < out->count() + n) out->reserve(out->count() + n);  // at most every node matches
    for (unsigned int i = 0; i < n; ++i) {
        QX_XmlNode* child = asNode(nodes->objectAtIndex(i));
        if (child == nullptr || child->node_ == nullptr || !nameIs(child->node_, path, first)) continue;
        if (bar) {
            queryIn(child->children(), bar + 1, length - first - 1, out);
        } else {
            out->addObject(child);
        }
    }
}

bool QX_XmlNode::queryNodesByName(const char* path, kite::ObjectArray* out) {
    if (path == nullptr || out == nullptr) return false;
    queryIn(children(), path, std::strlen(path), out);
    return out->count() > 0;
}

kite::StringObject* QX_XmlNode::queryAttributeByName(const char* name) const {
    // The value goes straight from the tree into the string object.
    std::string spill;
    const char* text = QX_XmlDocument::attributeText(QX_XmlDocument::findAttribute(node_, name), &spill);
    return kite::StringObject::create(text, std::strlen(text));
}

QX_XmlNode* QX_XmlNode::operator[](const char* name) const {
    if (name != nullptr) {
        kite::ObjectArray* list = children();
        size_t length = std::strlen(name);
        unsigned int n = list->count();
        for (unsigned int i = 0; i < n; ++i) {
            QX_XmlNode* child = asNode(list->objectAtIndex(i));
            if (child && child->node_ && nameIs(child->node_, name, length)) return child;
        }
    }
    QX_LOG("[Error:]no xmlnode named %s,return the root instead", name ? name : "(null)");
    return const_cast<QX_XmlNode*>(this);
}

void QX_XmlNode::print() {
    if (node_ == nullptr) return;
    if (!isElement()) {
        if (node_->type == XML_COMMENT_NODE) {
            std::printf("<!--%s-->", getContent());
        } else {
            printEscaped(getContent());
        }
        return;
    }
    std::printf("<%s", getName()->cString());
    kite::ObjectArray* attrs = getAttributes();
    for (unsigned int i = 0; i < attrs->count(); ++i) {
        if (auto* a = dynamic_cast<QX_XmlAttribute*>(attrs->objectAtIndex(i))) a->print();
    }
    std::printf(">");
    kite::ObjectArray* list = children();
    for (unsigned int i = 0; i < list->count(); ++i) {
        if (auto* c = dynamic_cast<QX_XmlNode*>(list->objectAtIndex(i))) c->print();
    }
    std::printf("</%s>\n", getName()->cString());
}
