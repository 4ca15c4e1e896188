/*
 * Owns a libxml2 tree through one reference-counted object and reads names and attribute texts
 * from it. adopt() wraps a parsed document, while copyOf() wraps an empty document together with a
 * deep copy of one node. Name objects are cached, and attribute texts may point straight into the
 * tree, so whoever uses either must keep the document alive.
 */
#include "QX_XmlDocument.h"

#include <cstring>

QX_XmlDocument* QX_XmlDocument::adopt(xmlDoc* doc) {
    if (doc == nullptr) return nullptr;
    QX_XmlDocument* d = new QX_XmlDocument();
    d->doc_ = doc;
    return d;
}

QX_XmlDocument* QX_XmlDocument::copyOf(const xmlNode* node) {
    if (node == nullptr) return nullptr;
    xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
    if (doc == nullptr) return nullptr;
    // The copy belongs to doc but is not linked into its tree, so xmlFreeDoc would not free it;
    // detached_ keeps it for the destructor.
    xmlNode* copy = xmlDocCopyNode(const_cast<xmlNode*>(node), doc, 1);
    if (copy == nullptr) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    QX_XmlDocument* d = adopt(doc);
    d->detached_ = copy;
    return d;
}

QX_XmlDocument::~QX_XmlDocument() {
    names_.clear();
    // The node goes before the document, because xmlFreeNode still looks into the document that
    // the node belongs to.
    if (detached_) xmlFreeNode(detached_);
    if (doc_) xmlFreeDoc(doc_);
}

kite::StringObject* QX_XmlDocument::nameOf(const xmlChar* name) {
    // lastName_ starts as null, which is also a name that may be asked for, so the object pointer
    // tells whether anything is remembered yet.
    if (lastNameObject_ != nullptr && name == lastName_) return lastNameObject_;
    auto it = names_.find(name);
    if (it == names_.end()) {
        auto* s = new kite::StringObject();
        s->init(name ? reinterpret_cast<const char*>(name) : "");
        it = names_.emplace(name, kite::RefPtr<kite::StringObject>::adopt(s)).first;
    }
    lastName_ = name;
    lastNameObject_ = it->second.get();  // held by the map as long as the document lives
    return lastNameObject_;
}

// Joins the children in order: the text a, a reference to x and the text b give a&x;b. Other kinds
// of node add nothing.
std::string QX_XmlDocument::attributeValue(const xmlAttr* attr) {
    std::string value;
    if (attr == nullptr) return value;
    const xmlNode* c = attr->children;
    // The usual case: one text node.
    if (c && c->next == nullptr && c->type == XML_TEXT_NODE) {
        if (c->content) value = reinterpret_cast<const char*>(c->content);
        return value;
    }
    for (; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content) value += reinterpret_cast<const char*>(c->content);
        } else if (c->type == XML_ENTITY_REF_NODE && c->name) {
            value += '&';
            value += reinterpret_cast<const char*>(c->name);
            value += ';';
        }
    }
    return value;
}

// Never returns null. When spill is used, the result is good only until the caller changes or
// destroys that string; otherwise spill is left as it was.
const char* QX_XmlDocument::attributeText(const xmlAttr* attr, std::string* spill) {
    if (attr == nullptr) return "";
    const xmlNode* c = attr->children;
    if (c == nullptr) return "";
    if (c->next == nullptr && c->type == XML_TEXT_NODE) return c->content ? reinterpret_cast<const char*>(c->content) : "";
    *spill = attributeValue(attr);
    return spill->c_str();
}

const xmlAttr* QX_XmlDocument::findAttribute(const xmlNode* node, const char* name) {
    if (node == nullptr || name == nullptr || node->type != XML_ELEMENT_NODE) return nullptr;
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (a->name && std::strcmp(reinterpret_cast<const char*>(a->name), name) == 0) return a;
    }
    return nullptr;
}
