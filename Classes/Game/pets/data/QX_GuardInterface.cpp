/*
 * Keeps the player's guard pets in a fixed row of slots and exchanges them with the server.
 * Replies enter through onMsgRecv, which routes them by id to fill the slots, place one guard or
 * re-roll the attributes of one. The lookups scan the slots by position or pet uid and pass over
 * empty ones. A re-roll reply is matched to its guard through the position stored when the request
 * was sent. Ranks and lock costs come from the rule object that the constructor loads.
 */
#include "QX_GuardInterface.h"

#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetGuardData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"

namespace {

// A code without a text gives null, and the caller then shows no message.
const char* setFailureText(unsigned char code) {
    switch (code) {
        case 1: return "背包中无此卡牌";
        case 2: return "经验卡片不能作为守护精灵";
        case 3: return "位置参数错误";
        case 4: return "出战卡牌中有同类卡牌";
        case 5: return "守护精灵中有同类卡牌";
        case 6: return "对应位置无上阵卡牌";
        default: return nullptr;
    }
}

// The re-roll has its own codes: 6 means too few gems here, but no fielded card at that position
// in setFailureText.
const char* refreshFailureText(unsigned char code) {
    switch (code) {
        case 1: return "未放入守护精灵";
        case 2: return "锁定参数错误";
        case 3: return "高级属性低于2条，不能锁定";
        case 4: return "锁定了未激活属性";
        case 5: return "不能锁住全部属性";
        case 6: return "宝石不足";
        default: return nullptr;
    }
}

}  // namespace

QX_GuardInterface::QX_GuardInterface() {
    // A failed load is only logged; replies are still handled, so the slots work without the
    // rules.
    if (!rule_.init()) QX_LOG("ERROR: QX_GuardInterface load error");
    replies_.start();
}

QX_GuardInterface::~QX_GuardInterface() = default;

// ---- Requests

bool QX_GuardInterface::send_PetGuardInfo() {
    // Makes the singleton first, so that its reply handler is registered before the list arrives.
    getInstance();
    return QX_Request::send(kGuardInfo);
}

bool QX_GuardInterface::send_PetGuardSet(unsigned long long petUid, unsigned char position) {
    return QX_Request::send(kGuardSet, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(petUid);
        b.writeU8(position);
    });
}

bool QX_GuardInterface::send_PetGuardRefresh(unsigned char position, const Locks& locks) {
    // Stored before the send, because recvGuardRefresh reads no position from the reply and looks
    // the guard up by this one.
    setCurPos(position);
    return QX_Request::send(kGuardRefresh, [&](QX_MsgBuffer& b) {
        b.writeU8(position);
        // The count comes before the locks, one byte each: two locks take 1 + 2 + 2 = 5 bytes with
        // the position.
        b.writeU16(static_cast<unsigned short>(locks.size()));
        for (unsigned char lock : locks) b.writeU8(lock);
    });
}

// ---- Lookups

QX_PetGuardData* QX_GuardInterface::getSlot(int slot) const {
    // An index out of range gives null, the same answer as an empty slot.
    return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

// The position is a field of the guard, not its slot index: a guard for position 4 sits in slot 0
// if that was the first one empty.
QX_PetGuardData* QX_GuardInterface::getPetGuardDataByPos(unsigned char position) const {
    for (const kite::RefPtr<QX_PetGuardData>& g : slots_)
        if (g && g->getPetPos() == position) return g.get();
    return nullptr;
}

QX_PetGuardData* QX_GuardInterface::findByUid(unsigned long long petUid) const {
    for (const kite::RefPtr<QX_PetGuardData>& g : slots_)
        if (g && g->getPetUid() == petUid) return g.get();
    return nullptr;
}

// Adds a log line to findByUid on a miss. checkIsGuardPet comes through here, so asking about a
// pet that is no guard logs one too.
QX_PetGuardData* QX_GuardInterface::getPetGuardDataByUid(unsigned long long petUid) const {
    QX_PetGuardData* g = findByUid(petUid);
    if (g == nullptr) QX_LOG("ERROR:QX_GuardInterface not find uid=%llu", petUid);
    return g;
}

bool QX_GuardInterface::checkIsGuardPet(unsigned long long petUid) {
    return getInstance()->getPetGuardDataByUid(petUid) != nullptr;
}

bool QX_GuardInterface::checkIsGuardPetType(unsigned short typeId) {
    QX_GuardInterface* self = getInstance();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    for (const kite::RefPtr<QX_PetGuardData>& g : self->slots_) {
        // Passes over a guard whose pet the manager does not hold. The code below relies on this,
        // since it uses the record without a null test.
        if (!g || !pets->isPetExist(g->getPetUid())) continue;
        // The record's template; a record not linked to one (made by hand) answers by its own type id.
        const QX_PetData* pet = pets->getPetDataByUID(g->getPetUid());
        const QX_PetTemplate* tmpl = pet->petTemplate();
        if ((tmpl != nullptr ? tmpl->getPetTypeID() : pet->getPetTypeID()) == typeId) return true;
    }
    QX_LOG("ERROR:QX_GuardInterface not find tid=%d", static_cast<int>(typeId));
    return false;
}

unsigned char QX_GuardInterface::getRankByValAndType(unsigned int value, int type) const {
    return rule_.getRankByValAndType(value, type);
}

unsigned int QX_GuardInterface::getCostByLockNum(unsigned int locks) const { return rule_.getCostByLockNum(locks); }

// ---- Test seams

void QX_GuardInterface::setGuardPet(unsigned long long petUid, bool guard) {
    QX_GuardInterface* self = getInstance();
    // First pass: removing clears every slot with this uid, while adding stops at once if a slot
    // has it, so the pet does not take a second one.
    for (size_t i = 0; i < self->slots_.size(); ++i) {
        kite::RefPtr<QX_PetGuardData>& slot = self->slots_[i];
        if (!guard) {
            if (slot && slot->getPetUid() == petUid) slot.reset();
            continue;
        }
        if (slot && slot->getPetUid() == petUid) return;
    }
    if (!guard) return;
    for (size_t i = 0; i < self->slots_.size(); ++i) {
        kite::RefPtr<QX_PetGuardData>& slot = self->slots_[i];
        if (slot) continue;
        QX_PetGuardData* g = new QX_PetGuardData();
        g->setPetUid(petUid);
        // Positions count from 1, so the guard put into slots_[0] gets position 1.
        g->setPetPos(static_cast<unsigned char>(i + 1));
        slot = g;
        g->release();
        return;
    }
    QX_LOG("QX_GuardInterface::setGuardPet: the six slots are full");
}

// Adding takes the first pet of the type and stops; removing goes on through the whole list, so
// every pet of the type loses its slot.
void QX_GuardInterface::setGuardPetType(unsigned short typeId, bool guard) {
    kite::ObjectArray* list = QX_PetMgr::getInstance()->getPetDataArray();
    for (unsigned int i = 0; i < list->count(); ++i) {
        QX_PetData* pet = static_cast<QX_PetData*>(list->objectAtIndex(i));
        if (pet->getPetTypeID() != typeId) continue;
        setGuardPet(pet->getPetID(), guard);
        if (guard) return;
    }
    if (guard) QX_LOG("QX_GuardInterface::setGuardPetType: no pet of type %d", static_cast<int>(typeId));
}

void QX_GuardInterface::clear() {
    // Goes through existing(), so clearing does not build the singleton only to empty it.
    if (QX_GuardInterface* self = existing())
        for (kite::RefPtr<QX_PetGuardData>& slot : self->slots_) slot.reset();
}

// ---- Replies

void QX_GuardInterface::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    switch (id) {
        case 10445: recvGuardList(b); break;
        case 10447: recvGuardSet(b); break;
        case 10449: recvGuardRefresh(b); break;
        default: break;
    }
}

void QX_GuardInterface::recvGuardList(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_GuardInterface: the guard list has no count");
        return;
    }
    // Done only once the count is known: a reply without one keeps the old guards, while a count
    // of 0 empties all slots.
    for (kite::RefPtr<QX_PetGuardData>& slot : slots_) slot.reset();
    // A list longer than the row of slots is cut to it, which keeps the index below in range.
    const unsigned int read = n < kSlots ? n : kSlots;
    for (unsigned int i = 0; i < read; ++i) {
        QX_PetGuardData* g = new QX_PetGuardData();
        const bool whole = g->read(b);
        // A slot gets only a guard that was read whole. After a cut the earlier guards stay and
        // the later slots are empty from the reset above.
        if (whole) slots_[i] = g;
        g->release();
        if (!whole) {
            QX_LOG("QX_GuardInterface: guard %u of the list is cut short; the list ends there", i);
            return;
        }
    }
}

void QX_GuardInterface::recvGuardSet(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    if (code != 0) {
        if (const char* text = setFailureText(code)) QX_Message::sharedQX_Message()->showMessage(text);
        return;
    }
    unsigned long long uid = 0;
    unsigned char position = 0;
    if (!b->readU64(&uid) || !b->readU8(&position)) {
        QX_LOG("QX_GuardInterface: the guard placed is cut short");
        return;
    }
    // A guard already at this position is changed in place, so no second slot is filled for the
    // same position.
    if (QX_PetGuardData* g = getPetGuardDataByPos(position)) {
        // Read first: a cut list leaves the guard as it was.
        const unsigned long long old = g->getPetUid();
        g->setPetUid(uid);
        if (!g->setBaseAttr(b)) g->setPetUid(old);
        return;
    }
    for (kite::RefPtr<QX_PetGuardData>& slot : slots_) {
        if (slot) continue;
        // adopt takes over the creating reference, so no release is needed, and a guard whose
        // attributes fail to read is freed on return.
        auto g = kite::RefPtr<QX_PetGuardData>::adopt(new QX_PetGuardData());
        g->setPetUid(uid);
        g->setPetPos(position);
        if (g->setBaseAttr(b)) slot = g;
        // Leaves at the first empty slot whether or not it was filled, so the log line below is
        // reached only when no slot is free.
        return;
    }
    QX_LOG("QX_GuardInterface: no empty slot for a guard at position %d", static_cast<int>(position));
}

void QX_GuardInterface::recvGuardRefresh(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    if (code != 0) {
        if (const char* text = refreshFailureText(code)) QX_Message::sharedQX_Message()->showMessage(text);
        return;
    }
    // Finds the guard at the position last stored; if there is none, the new attributes stay
    // unread.
    QX_PetGuardData* g = getPetGuardDataByPos(curPos_);
    if (g == nullptr) {
        QX_LOG("QX_GuardInterface: no guard at position %d for the re-roll", static_cast<int>(curPos_));
        return;
    }
    g->setHightAttr(b);
}
