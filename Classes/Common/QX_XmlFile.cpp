/*
 * Loads a table into a shared document and answers queries whose path parts are separated by bars.
 * readXmlData() parses the file, takes the path as its name and passes the tree to read2Array(),
 * which wraps the top-level nodes. The two readNodes functions leave that list alone: they walk
 * the raw tree with firstMatch() and add at most one node to the caller's list.
 */
#include "QX_XmlFile.h"

#include <cstring>

#include "QX_Log.h"
#include "QX_XmlNode.h"
#include "QX_XmlReader.h"

QX_XmlFile* QX_XmlFile::create(const char* path) { return kite::createAutoreleased<QX_XmlFile>(path); }

bool QX_XmlFile::readXmlData(const char* path) {
    xmlDoc* doc = readXml(path);
    if (doc == nullptr) {
        QX_LOG("[read xml failed:%s]", path ? path : "(null)");
        return false;
    }
    setName(kite::StringObject::create(path));
    return read2Array(doc);
}

// Takes doc over and replaces the earlier list. The new list is set first, so a null document
// gives false with an empty list in place.
bool QX_XmlFile::read2Array(xmlDoc* doc) {
    auto* list = new kite::ObjectArray();
    list->init();
    children_ = kite::RefPtr<kite::ObjectArray>::adopt(list);
    doc_ = kite::RefPtr<QX_XmlDocument>::adopt(QX_XmlDocument::adopt(doc));
    if (!doc_) return false;
    // Begins at the root element, so what stands before it is left out, while a comment after it
    // is wrapped too. adoptObject takes over the reference that bind() returns.
    for (xmlNode* n = xmlDocGetRootElement(doc); n; n = n->next) children_->adoptObject(QX_XmlNode::bind(doc_.get(), n));
    return true;
}

void QX_XmlFile::parseFileName(const char* path, std::string& out) {
    out = QX_XmlReader::scrambledSibling(path ? path : "");
}

xmlDoc* QX_XmlFile::readXml(const char* path) { return QX_XmlReader::readXml(path); }

kite::ObjectArray* QX_XmlFile::getChilden() {
    if (!children_) {
        auto* list = new kite::ObjectArray();
        list->init();
        children_ = kite::RefPtr<kite::ObjectArray>::adopt(list);
    }
    return children_.get();
}

bool QX_XmlFile::queryNodesByName(const char* path, kite::ObjectArray* out) {
    if (path == nullptr || out == nullptr) return false;
    QX_XmlNode::queryIn(getChilden(), path, std::strlen(path), out);
    return out->count() > 0;
}

void QX_XmlFile::print() {
    kite::ObjectArray* list = getChilden();
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* n = dynamic_cast<QX_XmlNode*>(list->objectAtIndex(i));
        if (n && n->isElement()) n->print();
    }
}

// Matches the first part against node itself, then tries the children in order with the rest,
// depth first. For a|b|c, a child b without a c is passed over and the next b is tried. An empty
// part matches nothing, so a| gives null.
xmlNode* QX_XmlFile::firstMatch(xmlNode* node, const char* path) {
    if (node == nullptr || *path == '\0' || node->type != XML_ELEMENT_NODE || node->name == nullptr) return nullptr;
    const char* bar = std::strchr(path, '|');
    size_t first = bar ? static_cast<size_t>(bar - path) : std::strlen(path);
    const char* name = reinterpret_cast<const char*>(node->name);
    // The second test refuses a name that only begins with the part: for the part item, the name
    // items has an s at index 4. Equal first characters also mean that the index lies within the
    // name.
    if (std::strncmp(name, path, first) != 0 || name[first] != '\0') return nullptr;
    if (bar == nullptr) return node;
    for (xmlNode* c = node->children; c; c = c->next) {
        if (xmlNode* found = firstMatch(c, bar + 1)) return found;
    }
    return nullptr;
}

bool QX_XmlFile::readNodesFromFile(const char* file, const char* path, kite::ObjectArray* out) {
    if (path == nullptr || out == nullptr) return false;
    xmlDoc* raw = readXml(file);
    if (raw == nullptr) return false;
    // From here doc owns the tree, so the return without a match frees it as well.
    auto doc = kite::RefPtr<QX_XmlDocument>::adopt(QX_XmlDocument::adopt(raw));
    xmlNode* found = firstMatch(xmlDocGetRootElement(raw), path);
    if (found == nullptr) return false;
    // The node keeps the parsed table alive; it is freed with the last node.
    QX_XmlNode* node = QX_XmlNode::bind(doc.get(), found);
    out->addObject(node);
    // The list holds its own reference, so the one from bind() is given up here.
    node->release();
    return true;
}

bool QX_XmlFile::readNodesFromXmlNode(xmlNode* node, const char* path, kite::ObjectArray* out) {
    if (path == nullptr || out == nullptr) return false;
    xmlNode* found = firstMatch(node, path);
    if (found == nullptr) return false;
    // The node is copied because the caller keeps its own document and may free it while the list
    // still holds the result.
    QX_XmlNode* copy = QX_XmlNode::create(found);
    if (copy == nullptr) return false;
    out->addObject(copy);
    return true;
}
