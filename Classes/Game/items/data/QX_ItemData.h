// One item the player owns, as the server sends it.
//
// Two wire forms (big-endian): the bag record {u64 uid, u16 item id, u8 level,
// u8 rank, u16 number, u32 rank decay time, u16 exp} and the equipment record
// {u64 uid, u16 item id, u8 level, u8 rank, u64 wearer, u8 position, u32 rank
// decay time, u16 exp} (its number is 0). A record is read whole or not at
// all: a short one leaves the record as it was and answers false.
//
// A new record has every property 0 or false; the (uid, item id, position)
// form made in code starts at level 1 with a stack of 1. The item type is the
// template's (the manager caches it when it regroups; 0 without a template).
// The record looks its template up once and keeps it until the manager's
// templates change, so sorting many records never searches the template map.
#pragma once

#include "QX_ItemTemplate.h"
#include "QX_ServerData.h"

class QX_ItemData : public QX_ServerData {
public:
    static constexpr unsigned int kBagRecordSize = 20;
    static constexpr unsigned int kEquipRecordSize = 27;

    QX_ItemData() = default;
    QX_ItemData(unsigned long long uid, unsigned short itemId, unsigned char pos)
        : uid_(uid), itemId_(itemId), level_(1), number_(1), pos_(pos) {}

    // A new record (autoreleased) with every value of this one: a window that
    // shows items it must not share with the manager keeps copies.
    QX_ItemData* copy() const;

    // The bag record.
    bool read(QX_MsgBuffer* buffer) override;
    // The equipment record.
    bool readEquip(QX_MsgBuffer* buffer);

    virtual unsigned long long getItemUID() const { return uid_; }
    virtual void setItemUID(unsigned long long v);
    virtual unsigned short getItemID() const { return itemId_; }
    virtual void setItemID(unsigned short v);
    virtual unsigned char getItemLevel() const { return level_; }
    virtual void setItemLevel(unsigned char v) { keyed(level_, v); }
    // 10 is shown as perfect.
    virtual unsigned char getItemRank() const { return rank_; }
    virtual void setItemRank(unsigned char v) { keyed(rank_, v); }
    virtual unsigned short getItemNumber() const { return number_; }
    virtual void setItemNumber(unsigned short v) { number_ = v; }
    // The pet wearing it, 0 when not worn.
    virtual unsigned long long getItemPetID() const { return petId_; }
    virtual void setItemPetID(unsigned long long v) { keyed(petId_, v); }
    // The equipment place on the wearer: 1 to 3 equipment, 4 to 6 treasures
    // (7 to 11 are accepted and not placed); 0 when not worn.
    virtual unsigned char getItemPos() const { return pos_; }
    virtual void setItemPos(unsigned char v) { pos_ = v; }
    // The end time of the refine rank, as the server sends it.
    virtual unsigned int getItemRankOverTim() const { return rankOverTime_; }
    virtual void setItemRankOverTim(unsigned int v) { rankOverTime_ = v; }
    // The sale list's mark.
    virtual bool getReadyForSell() const { return readyForSell_; }
    virtual void setReadyForSell(bool v) { readyForSell_ = v; }
    // The cached template type, or the template's own while nothing is cached.
    virtual unsigned char getItemType() const;
    virtual void setItemType(unsigned char v) { keyed(type_, v); }
    virtual unsigned short getExp() const { return exp_; }
    virtual void setExp(unsigned short v) { exp_ = v; }

    // True when a pet wears it (position or wearer not 0), or as set by setUsed.
    bool getUsed() const { return usedSet_ ? used_ : (pos_ != 0 || petId_ != 0); }
    // Fixes the answer of getUsed for a record made in code.
    void setUsed(bool used) {
        used_ = used;
        usedSet_ = true;
    }
    // True when the item's template has that suit id (false without a template).
    bool isSuitPart(int suitId) const;
    // The template's star (0 without a template).
    unsigned char getTemplateStar() const;
    // The template, or null.
    QX_ItemTemplate* getTemplate() const;

    // Changes each time the uid of a record the manager's index holds changes:
    // the manager builds its index by uid again when it did.
    static unsigned long uidRevision() { return uidRevision_; }
    // Changes each time any record's wearer, rank, level, item id or type
    // changes: the manager knows its lists still stand as its last sort and
    // regrouping left them while it did not.
    static unsigned long keyRevision() { return keyRevision_; }

private:
    friend class QX_ItemMgr;

    template <class T>
    static void keyed(T& field, T v) {
        if (field == v) return;
        field = v;
        ++keyRevision_;
    }

    unsigned long long uid_ = 0;
    unsigned short itemId_ = 0;
    unsigned char level_ = 0;
    unsigned char rank_ = 0;
    unsigned short number_ = 0;
    unsigned long long petId_ = 0;
    unsigned char pos_ = 0;
    unsigned int rankOverTime_ = 0;
    bool readyForSell_ = false;
    unsigned char type_ = 0;
    unsigned short exp_ = 0;
    bool used_ = false;
    bool usedSet_ = false;
    // The template found for the item id, while the manager's templates stay as they were.
    mutable kite::RefPtr<QX_ItemTemplate> template_;
    mutable unsigned long templateGeneration_ = 0;
    bool indexed_ = false;  // set once the manager's index by uid has held it
    static inline unsigned long uidRevision_ = 0;
    static inline unsigned long keyRevision_ = 0;
};
