// One node of a configuration table: an element with its attributes and its
// children, or one of the other nodes found between elements.
//
// Rules:
//  - Every child node of the element is a child here, whatever its kind: text
//    and comment nodes appear as children named "text" and "comment", without
//    attributes. Path queries and operator[] look at elements only, so a text
//    node never matches a name.
//  - Nodes read from a QX_XmlFile read straight from the file's parsed tree,
//    which they keep alive (QX_XmlDocument); attribute and child lists are
//    built on first use and stay the same objects afterwards.
//  - init(xmlNode*) takes a deep copy of a caller's libxml2 node, so the caller
//    may free its document at once.
#pragma once

#include <cstddef>
#include <libxml/tree.h>

#include "QX_XmlDocument.h"
#include "QX_XmlItem.h"

class QX_XmlNode : public QX_XmlItem {
public:
    // An autoreleased copy of the node; null for a null node.
    static QX_XmlNode* create(xmlNode* node);
    // Copies the node: name, children (recursively) and attributes. False for a null node.
    bool init(xmlNode* node);
    // A node of a held document; the result holds one reference for the caller.
    static QX_XmlNode* bind(QX_XmlDocument* doc, xmlNode* node);

    void print() override;
    kite::ObjectArray* getChilden() override;
    bool queryNodesByName(const char* path, kite::ObjectArray* out) override;

    // The first attribute of that name as a new autoreleased string object; "" when absent (never null).
    kite::StringObject* queryAttributeByName(const char* name) const;
    // The first child element of that name; the node itself (after an error line) when there is none.
    QX_XmlNode* operator[](const char* name) const;
    // The attributes (QX_XmlAttribute) in document order; never null.
    kite::ObjectArray* getAttributes();

    bool isElement() const { return node_ != nullptr && node_->type == XML_ELEMENT_NODE; }
    // libxml2's kind of node (XML_ELEMENT_NODE, XML_TEXT_NODE, ...); 0 before init.
    int getType() const { return node_ ? static_cast<int>(node_->type) : 0; }
    // The text of a text, CDATA or comment node ("" for the others).
    const char* getContent() const;
    // The libxml2 node read (valid while this node lives).
    const xmlNode* source() const { return node_; }

    // The path query over a list of QX_XmlNode; the list's owner builds it first.
    static void queryIn(kite::ObjectArray* nodes, const char* path, size_t length, kite::ObjectArray* out);

private:
    void reset(QX_XmlDocument* doc, xmlNode* node);
    kite::ObjectArray* children() const;

    kite::RefPtr<QX_XmlDocument> doc_;
    xmlNode* node_ = nullptr;
    mutable kite::RefPtr<kite::ObjectArray> children_;
    kite::RefPtr<kite::ObjectArray> attributes_;
};
