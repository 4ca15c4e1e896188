// Folder pets/data: one guard of the formation: its position (formation slot
// + 1, 1 to 6), the guard pet, a 16-bit value and a rank that the client keeps
// without using, up to four base attributes and up to six high attributes
// (QX_PetGuardAttr, owned lists).
//
// On the wire: 8-bit position, 64-bit pet id, 16-bit value, 8-bit rank, then the
// base list and the high list, each a 16-bit count and that many attributes.
// A list replaces the one held only when it was read whole: a cut list keeps
// the attributes held before (logged).
#pragma once

#include "QX_ServerData.h"
#include "kite/base/ObjectArray.h"

class QX_PetGuardData : public QX_ServerData {
public:
    QX_PetGuardData();

    // The whole record; false (the record is incomplete) when any part is cut short.
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned char getPetPos() const { return position_; }
    virtual void setPetPos(unsigned char v) { position_ = v; }
    virtual unsigned long long getPetUid() const { return uid_; }
    virtual void setPetUid(unsigned long long v) { uid_ = v; }
    virtual unsigned char getRank() const { return rank_; }
    virtual void setRank(unsigned char v) { rank_ = v; }

    unsigned short getGuardValue() const { return value_; }
    void setGuardValue(unsigned short v) { value_ = v; }
    // Read a 16-bit count and that many attributes into a new list, which
    // replaces the held one when whole; false (held list kept) when cut short.
    bool setBaseAttr(QX_MsgBuffer* buffer);
    bool setHightAttr(QX_MsgBuffer* buffer);
    kite::ObjectArray* getBaseAttr() const { return base_.get(); }
    kite::ObjectArray* getHightAttr() const { return high_.get(); }

private:
    // A whole list, or null when cut short (logged with `what`).
    static kite::ObjectArray* readList(QX_MsgBuffer* buffer, const char* what);

    unsigned char position_ = 0;
    unsigned long long uid_ = 0;
    unsigned short value_ = 0;
    unsigned char rank_ = 0;
    kite::RefPtr<kite::ObjectArray> base_;
    kite::RefPtr<kite::ObjectArray> high_;
};
