// Folder pets/data: one attribute of a guard: its type (the attribute codes of
// the guard rules and the guard window's labels) and its value. On the wire:
// 8-bit type, 32-bit value.
#pragma once

#include "QX_ServerData.h"

class QX_PetGuardAttr : public QX_ServerData {
public:
    static constexpr unsigned int kWireSize = 5;

    // Reads the whole attribute or nothing (false when cut short).
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned char getAttrType() const { return type_; }
    virtual void setAttrType(unsigned char v) { type_ = v; }
    virtual unsigned int getAddValue() const { return value_; }
    virtual void setAddValue(unsigned int v) { value_ = v; }

private:
    unsigned char type_ = 0;
    unsigned int value_ = 0;
};
