// One pet summary of a reply: 16-bit rank (the quality), 16-bit level and
// 16-bit type id, in this order. The restore reply carries a list of them and
// the reward strips show them beside reward entries.
#pragma once

#include "QX_ServerData.h"

class QX_PetView : public QX_ServerData {
public:
    KITE_CREATE(QX_PetView)
    bool init() { return true; }

    // Reads the three fields from the buffer's cursor on. True whenever a buffer
    // is given: a short buffer leaves the fields not read at their defaults
    // (rank 0, level 1, type id 0). False only for a null buffer.
    bool read(QX_MsgBuffer* buffer) override;

    virtual unsigned short getRank() const { return rank_; }
    virtual void setRank(unsigned short v) { rank_ = v; }
    virtual unsigned short getLevel() const { return level_; }
    virtual void setLevel(unsigned short v) { level_ = v; }
    virtual unsigned short getTypeID() const { return typeId_; }
    virtual void setTypeID(unsigned short v) { typeId_ = v; }

private:
    unsigned short rank_ = 0;
    unsigned short level_ = 1;
    unsigned short typeId_ = 0;
};
