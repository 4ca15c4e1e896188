#include "QX_XmlItem.h"

#include <cstring>
#include <string>

kite::StringObject* QX_XmlItem::getName() const {
    if (!name_) {
        auto* s = new kite::StringObject();
        s->init(std::string());
        name_ = kite::RefPtr<kite::StringObject>::adopt(s);
    }
    return name_.get();
}

bool QX_XmlItem::isNodeNameCompare(const xmlNode* node, const char* name) {
    if (node == nullptr || node->name == nullptr || name == nullptr) return false;
    return std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

void QX_XmlItem::nodeGetAttributeContent(const xmlNode* node, kite::StringObject* out) {
    if (out == nullptr) return;
    out->init(node && node->name ? reinterpret_cast<const char*>(node->name) : "");
}

void QX_XmlItem::splitStringByChar(const char* text, char separator, kite::ObjectArray* out) {
    if (text == nullptr || out == nullptr) return;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == separator || *p == '\0') {
            out->addObject(kite::StringObject::create(std::string(start, static_cast<size_t>(p - start))));
            if (*p == '\0') break;
            start = p + 1;
        }
    }
}
