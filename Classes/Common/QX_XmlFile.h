// A configuration table read into the document model.
//
// The file's name is the path it was read from; its children are the root
// element followed by the nodes after the root at top level, so a query on a
// file starts with the root element's name ("functions|page").
//
// Path queries: a path is element names joined by '|'. Every child element
// whose name equals the first name is taken, in document order; with more
// names the query continues inside it, else it is appended to out. Every match
// at every level counts; the result is true when out holds a node afterwards.
// readNodesFromFile is the first-match form: it collects at most one node.
#pragma once

#include <libxml/tree.h>
#include <string>

#include "QX_XmlDocument.h"
#include "QX_XmlItem.h"

class QX_XmlNode;

class QX_XmlFile : public QX_XmlItem {
public:
    // Autoreleased; null (after "[read xml failed:%s]") when the table cannot be read.
    static QX_XmlFile* create(const char* path);
    bool init(const char* path) { return readXmlData(path); }

    // Reads the table by the lookup rule (QX_XmlReader) and builds the children.
    bool readXmlData(const char* path);
    // Takes the document over (it is freed with the file) and replaces the children by its top-level nodes.
    bool read2Array(xmlDoc* doc);
    static void parseFileName(const char* path, std::string& out);
    static xmlDoc* readXml(const char* path);

    kite::ObjectArray* getChilden() override;
    bool queryNodesByName(const char* path, kite::ObjectArray* out) override;
    void print() override;

    // First match straight on a parsed table: at most one node is appended to out.
    static bool readNodesFromFile(const char* file, const char* path, kite::ObjectArray* out);
    // Its step on a caller's node: the node's name must be the path's first
    // name; the node found is appended to out as a copy.
    static bool readNodesFromXmlNode(xmlNode* node, const char* path, kite::ObjectArray* out);

private:
    static xmlNode* firstMatch(xmlNode* node, const char* path);

    kite::RefPtr<QX_XmlDocument> doc_;
    kite::RefPtr<kite::ObjectArray> children_;
};
