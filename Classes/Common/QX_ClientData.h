// Base of every record initialised from one element of a configuration table.
#pragma once

#include "kite/base/Object.h"

class QX_XmlNode;

class QX_ClientData : public kite::Object {
public:
    QX_ClientData() {}
    ~QX_ClientData() override {}
    // Fills the record from the element; true on success.
    virtual bool init(QX_XmlNode* node) = 0;
};
