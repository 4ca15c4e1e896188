// Abstract base of the document model of the configuration tables
// (QX_XmlFile, QX_XmlNode, QX_XmlAttribute).
//
// Every item has a name, a string object that reads "" until it is set.
#pragma once

#include <libxml/tree.h>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/StringObject.h"

class QX_XmlItem : public kite::Object {
public:
    QX_XmlItem() = default;
    ~QX_XmlItem() override = default;

    // Writes the item in XML form to the standard output.
    virtual void print() = 0;
    // The children list, or null for items without children.
    virtual kite::ObjectArray* getChilden() = 0;
    // Path query ("a|b|c"): appends every element found to out; true when out is not empty afterwards.
    virtual bool queryNodesByName(const char* path, kite::ObjectArray* out) = 0;

    // Never null.
    kite::StringObject* getName() const;
    void setName(kite::StringObject* name) { name_ = name; }

    // True when a libxml2 node's name equals the text (false for nulls).
    static bool isNodeNameCompare(const xmlNode* node, const char* name);
    // Sets out to the node's name ("" for a null node).
    static void nodeGetAttributeContent(const xmlNode* node, kite::StringObject* out);
    // Appends each piece of text between separators (empty pieces included) to out as a string object.
    static void splitStringByChar(const char* text, char separator, kite::ObjectArray* out);
    static void filterNodeByName() {}

private:
    mutable kite::RefPtr<kite::StringObject> name_;
};
