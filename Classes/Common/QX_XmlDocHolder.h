// A parsed table held for a scope: the document is freed when the holder ends.
#pragma once

#include <libxml/tree.h>

class QX_XmlDocHolder {
public:
    explicit QX_XmlDocHolder(xmlDoc* d) : doc(d) {}
    ~QX_XmlDocHolder() {
        if (doc) xmlFreeDoc(doc);
    }
    QX_XmlDocHolder(const QX_XmlDocHolder&) = delete;
    QX_XmlDocHolder& operator=(const QX_XmlDocHolder&) = delete;

    // The root element, or null.
    xmlNode* root() const { return doc ? xmlDocGetRootElement(doc) : nullptr; }
    // The root element's first child, or null.
    xmlNode* firstChild() const {
        xmlNode* r = root();
        return r ? r->children : nullptr;
    }

    xmlDoc* doc;
};
