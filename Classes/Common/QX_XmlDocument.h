// A parsed libxml2 document shared by the nodes of the document model.
//
// QX_XmlFile and the nodes it hands out read straight from the libxml2 tree:
// each QX_XmlNode holds a reference to the document it was taken from, so the
// tree lives exactly as long as some file or node of it does, and the nodes
// build their own attribute and child lists only when first asked for them.
// Loading a table therefore costs little more than libxml2's own parse.
//
// Rules:
//  - The document owns the xmlDoc (and a detached node, for the copies that
//    QX_XmlNode::init makes of a caller's node) and frees them when released.
//  - Names are shared: one string object per distinct libxml2 name pointer.
//  - Attribute values are the text of the attribute; entity references are not
//    substituted and read back as written ("&name;").
#pragma once

#include <libxml/tree.h>
#include <string>
#include <unordered_map>

#include "kite/base/Object.h"
#include "kite/base/StringObject.h"

class QX_XmlDocument : public kite::Object {
public:
    // Takes the document over; null for a null document. The result holds one reference for the caller.
    static QX_XmlDocument* adopt(xmlDoc* doc);
    // A private deep copy of a caller's node (the caller keeps its own document); null for a null node.
    static QX_XmlDocument* copyOf(const xmlNode* node);
    ~QX_XmlDocument() override;

    xmlDoc* doc() const { return doc_; }
    // The copied node of copyOf (null otherwise).
    xmlNode* detachedNode() const { return detached_; }

    // The shared string object of a libxml2 name (an empty text for null).
    kite::StringObject* nameOf(const xmlChar* name);

    static std::string attributeValue(const xmlAttr* attr);
    // The same text without a copy when the value is one text node (the usual
    // case): it points into the tree and stays valid while the document lives.
    // Any other value is put together in `spill`, which the result then points into.
    static const char* attributeText(const xmlAttr* attr, std::string* spill);
    // The first attribute of that name, or null.
    static const xmlAttr* findAttribute(const xmlNode* node, const char* name);

private:
    QX_XmlDocument() = default;

    xmlDoc* doc_ = nullptr;
    xmlNode* detached_ = nullptr;
    std::unordered_map<const xmlChar*, kite::RefPtr<kite::StringObject>> names_;
    // The name asked last (the rows of a table share theirs).
    const xmlChar* lastName_ = nullptr;
    kite::StringObject* lastNameObject_ = nullptr;
};
