/*
 * Reads an owned item from either wire form and answers questions that need its template. Setters
 * that touch a sort or group key move a shared revision, which tells the manager that its lists
 * may be out of date. The template is cached against the manager's generation number, and the item
 * type is cached by the manager's regrouping.
 */
#include "QX_ItemData.h"

#include "QX_ItemMgr.h"
#include "QX_MsgBuffer.h"

bool QX_ItemData::read(QX_MsgBuffer* buffer) {
    // One check covers the whole record, 8 + 2 + 1 + 1 + 2 + 4 + 2 = 20 bytes, so the reads below
    // need none of their own.
    if (buffer == nullptr || buffer->remaining() < kBagRecordSize) return false;
    unsigned long long uid = 0;
    unsigned short id = 0, number = 0, exp = 0;
    unsigned char level = 0, rank = 0;
    unsigned int decay = 0;
    buffer->readU64(&uid);
    buffer->readU16(&id);
    buffer->readU8(&level);
    buffer->readU8(&rank);
    buffer->readU16(&number);
    buffer->readU32(&decay);
    buffer->readU16(&exp);
    setItemUID(uid);
    setItemID(id);
    setItemLevel(level);
    setItemRank(rank);
    setItemNumber(number);
    setItemRankOverTim(decay);
    setExp(exp);
    return true;
}

bool QX_ItemData::readEquip(QX_MsgBuffer* buffer) {
    // 8 + 2 + 1 + 1 + 8 + 1 + 4 + 2 = 27 bytes. The item number is not part of this form and is
    // left untouched.
    if (buffer == nullptr || buffer->remaining() < kEquipRecordSize) return false;
    unsigned long long uid = 0, wearer = 0;
    unsigned short id = 0, exp = 0;
    unsigned char level = 0, rank = 0, pos = 0;
    unsigned int decay = 0;
    buffer->readU64(&uid);
    buffer->readU16(&id);
    buffer->readU8(&level);
    buffer->readU8(&rank);
    buffer->readU64(&wearer);
    buffer->readU8(&pos);
    buffer->readU32(&decay);
    buffer->readU16(&exp);
    setItemUID(uid);
    setItemID(id);
    setItemLevel(level);
    setItemRank(rank);
    setItemPetID(wearer);
    setItemPos(pos);
    setItemRankOverTim(decay);
    setExp(exp);
    return true;
}

void QX_ItemData::setItemID(unsigned short v) {
    if (v != itemId_) {
        template_.reset();
        templateGeneration_ = 0;  // looked up again for the new id
        // The cached type belonged to the old template; getItemType() asks the new one until the
        // next regrouping caches it again.
        type_ = 0;
        ++keyRevision_;
    }
    itemId_ = v;
}

QX_ItemTemplate* QX_ItemData::getTemplate() const {
    const unsigned long generation = QX_ItemMgr::templateGeneration();
    if (templateGeneration_ != generation) {
        QX_ItemMgr* mgr = QX_ItemMgr::existing();
        template_ = mgr ? mgr->getItemTemplateByID(itemId_) : nullptr;
        // Stored after a miss too, so an id without a template is not searched again until the
        // templates change.
        templateGeneration_ = generation;
    }
    return template_.get();
}

unsigned char QX_ItemData::getItemType() const {
    if (type_ != 0) return type_;
    QX_ItemTemplate* tmpl = getTemplate();
    return tmpl ? tmpl->getItemType() : 0;
}

bool QX_ItemData::isSuitPart(int suitId) const {
    QX_ItemTemplate* tmpl = getTemplate();
    // Suit id 0 matches nothing, not even a template whose own suit id is 0.
    return tmpl != nullptr && suitId != 0 && tmpl->getSuitID() == suitId;
}

unsigned char QX_ItemData::getTemplateStar() const {
    QX_ItemTemplate* tmpl = getTemplate();
    return tmpl ? tmpl->getItemStar() : 0;
}

void QX_ItemData::setItemUID(unsigned long long v) {
    if (v == uid_) return;
    uid_ = v;
    // Only a record the uid index has held can put that index out of date, so filling new records
    // costs no rebuild.
    if (indexed_) ++uidRevision_;
}

QX_ItemData* QX_ItemData::copy() const {
    // The fields are written directly, so no revision moves. indexed_ stays false, because the
    // manager's index does not hold the copy.
    QX_ItemData* c = new QX_ItemData();
    c->uid_ = uid_;
    c->itemId_ = itemId_;
    c->level_ = level_;
    c->rank_ = rank_;
    c->number_ = number_;
    c->petId_ = petId_;
    c->pos_ = pos_;
    c->rankOverTime_ = rankOverTime_;
    c->readyForSell_ = readyForSell_;
    c->type_ = type_;
    c->exp_ = exp_;
    c->used_ = used_;
    c->usedSet_ = usedSet_;
    c->template_ = template_;
    c->templateGeneration_ = templateGeneration_;
    c->autorelease();
    return c;
}
