// One entry of an item-and-pet reward block: a template id (of an item in the
// block's item list, of a pet in its pet list) and a count, both 0 until read.
// On the wire: u16 template id, u32 count (6 bytes).
#pragma once

#include "QX_ServerData.h"

class QX_ID_NUM : public QX_ServerData {
public:
    KITE_CREATE(QX_ID_NUM)
    bool init() { return true; }

    // Reads the template id and the count; false (cursor unmoved) when fewer than 6 bytes remain.
    bool read(QX_MsgBuffer* buffer) override;

    virtual unsigned short getTypeID() const { return typeId_; }
    virtual unsigned int getNum() const { return num_; }

    // For the records that build a block by code (tests, the stand-in server's tools).
    void set(unsigned short typeId, unsigned int num) {
        typeId_ = typeId;
        num_ = num;
    }

    static constexpr unsigned int kWireSize = 6;

private:
    unsigned short typeId_ = 0;
    unsigned int num_ = 0;
};
