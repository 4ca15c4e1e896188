// One attribute of an element of a configuration table: a name and a value.
#pragma once

#include <string>

#include "QX_XmlItem.h"

class QX_XmlAttribute : public QX_XmlItem {
public:
    static QX_XmlAttribute* create(kite::StringObject* name, const std::string& value);
    bool init(kite::StringObject* name, const std::string& value);

    // Never null.
    kite::StringObject* getValue() const;

    // Writes ` name="value"` (value escaped for XML) to the standard output.
    void print() override;
    kite::ObjectArray* getChilden() override { return nullptr; }
    bool queryNodesByName(const char*, kite::ObjectArray*) override { return false; }

private:
    mutable kite::RefPtr<kite::StringObject> value_;
};
