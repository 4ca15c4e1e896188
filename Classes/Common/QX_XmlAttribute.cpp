/*
 * Holds an attribute's value as a string object of its own and prints the pair as XML text.
 */
#include "QX_XmlAttribute.h"

#include <cstdio>

QX_XmlAttribute* QX_XmlAttribute::create(kite::StringObject* name, const std::string& value) {
    return kite::createAutoreleased<QX_XmlAttribute>(name, value);
}

bool QX_XmlAttribute::init(kite::StringObject* name, const std::string& value) {
    if (name) setName(name);
    auto* v = new kite::StringObject();
    v->init(value);
    value_ = kite::RefPtr<kite::StringObject>::adopt(v);
    return true;
}

// Makes and keeps an empty value when init() has not set one. The attribute goes on owning the
// result, so a caller that needs it longer must retain it.
kite::StringObject* QX_XmlAttribute::getValue() const {
    if (!value_) {
        auto* v = new kite::StringObject();
        v->init(std::string());
        value_ = kite::RefPtr<kite::StringObject>::adopt(v);
    }
    return value_.get();
}

void QX_XmlAttribute::print() {
    std::string escaped;
    for (char c : getValue()->str()) {
        // These three are the characters that would break a value in double quotes; a single quote
        // or a greater-than sign may stand as it is.
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    std::printf(" %s=\"%s\"", getName()->cString(), escaped.c_str());
}
