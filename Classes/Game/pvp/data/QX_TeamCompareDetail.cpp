/*
 * Builds the detailed view of another player's team from one reply. Pets are placed in slots
 * first, items are then hung on the slot whose pet wears them, and the order entries finally move
 * whole slots, so the three steps depend on this sequence. What was placed before a cut stays in
 * the slots, though read() then returns false. The start index is worked out last, from the slots'
 * final order.
 */
#include "QX_TeamCompareDetail.h"

#include <cstdlib>
#include <utility>

#include "QX_ItemData.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"

bool QX_TeamCompareDetail::hasPet() const {
    for (const TeamDataStruct& s : slots)
        if (s.pet) return true;
    return false;
}

bool QX_TeamCompareDetail::read(QX_MsgBuffer* b, unsigned short touchedType) {
    if (b == nullptr) return false;
    unsigned int roleId = 0;
    if (!b->readU32(&roleId)) {
        QX_LOG("team detail: the head is cut");
        return false;
    }
    char* text = b->ReadString();
    name = text ? text : "";
    std::free(text);
    unsigned short unused16 = 0;
    unsigned long long unused64 = 0;
    // Both values are read only to bring the cursor to the pet count.
    if (!b->readU16(&unused16) || !b->readU64(&unused64)) {
        QX_LOG("team detail: the head is cut");
        return false;
    }
    // The && chain stops at the first list that is cut, because the next count could not be found
    // after it. The start index below is still set from the pets that were placed.
    const bool whole = readPets(b) && readItems(b) && readOrder(b);
    startIndex = 0;
    for (const TeamDataStruct& s : slots) {
        if (!s.pet) continue;
        if (s.pet->getPetTypeID() == touchedType) break;
        // Counts filled slots only, so the index is one among the pets shown and not a slot
        // number: with slots 0 and 2 filled and the touched type in slot 2, it is 1.
        ++startIndex;
    }
    bool found = false;
    for (const TeamDataStruct& s : slots) found = found || (s.pet && s.pet->getPetTypeID() == touchedType);
    // Without a match the loop above ends at the number of pets, one past the last, so the index
    // returns to the first.
    if (!found) startIndex = 0;
    if (!whole) return false;
    if (!b->readU16(&firstValue) || !b->readU16(&secondValue)) {
        QX_LOG("team detail: the tail is cut");
        return false;
    }
    return true;  // the tail's u16 list is not used
}

bool QX_TeamCompareDetail::readPets(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("team detail: the pet count is cut");
        return false;
    }
    QX_MsgBuffer::FieldReader in(*b);
    for (unsigned int i = 0; i < n; ++i) {
        // The record is checked as a whole, which is why the field reads below test nothing; they
        // must keep the wire's order.
        auto r = in.record(kPetBytes);
        if (!r) {
            QX_LOG("team detail: pet %u of %u is cut", i + 1, n);
            return false;
        }
        unsigned long long uid = 0, power = 0, exp = 0;
        unsigned short type = 0, quality = 0, level = 0;
        unsigned int attack = 0, hp = 0;
        r.u64(&uid);
        r.u16(&type);
        r.u16(&quality);
        r.u16(&level);
        r.u32(&attack);
        r.u32(&hp);
        r.u64(&power);
        r.u64(&exp);
        // A surplus pet is dropped only after its record was taken, so the cursor still reaches
        // the item count behind the last pet.
        if (i >= static_cast<unsigned int>(kSlots)) {
            QX_LOG("team detail: pet %u is past the six slots, dropped", i);
            continue;
        }
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(uid);
        pet->setPetTypeID(type);
        pet->setPetQuallity(quality);
        pet->setPetLevel(level);
        pet->setPetAttack(attack);
        pet->setPetHpMax(hp);
        pet->setPetFightPower(power);
        pet->setPetExp(exp);
        slots[i].pet = kite::RefPtr<QX_PetData>::adopt(pet);
        QX_LOG("pet pos %d", static_cast<int>(i));
    }
    return true;
}

bool QX_TeamCompareDetail::readItems(QX_MsgBuffer* b) {
    unsigned short m = 0;
    if (!b->readU16(&m)) {
        QX_LOG("team detail: the item count is cut");
        return false;
    }
    QX_MsgBuffer::FieldReader in(*b);
    for (unsigned int i = 0; i < m; ++i) {
        auto r = in.record(kItemBytes);
        if (!r) {
            QX_LOG("team detail: item %u of %u is cut", i + 1, m);
            return false;
        }
        unsigned long long uid = 0, wearer = 0;
        unsigned short templateId = 0, exp = 0;
        unsigned char level = 0, rank = 0, position = 0;
        unsigned int decay = 0;
        r.u64(&uid);
        r.u16(&templateId);
        r.u8(&level);
        r.u8(&rank);
        r.u64(&wearer);
        r.u8(&position);
        r.u32(&decay);
        r.u16(&exp);
        if (position < 1 || position > TeamDataStruct::kPositions) {
            QX_LOG("team detail: item %u at position %d has no place, dropped", templateId, position);
            continue;
        }
        TeamDataStruct* slot = nullptr;
        // Matches by pet id against the slots filled by readPets(). The search does not stop at a
        // hit, so of two slots with the same id the later one gets the item.
        for (TeamDataStruct& s : slots)
            if (s.pet && s.pet->getPetID() == wearer) slot = &s;
        if (slot == nullptr) {
            QX_LOG("team detail: item %u is worn by pet %llu of no slot, dropped", templateId, wearer);
            continue;
        }
        QX_ItemData* item = new QX_ItemData(0, templateId, position);
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemPetID(wearer);
        item->setItemRankOverTim(decay);
        item->setExp(exp);
        // Only the array place differs: an item at position 9 is stored at place 10 but was built
        // with position 9. A later item for the same place replaces the earlier one.
        const int place = position == 9 ? 10 : position;
        slot->items[place] = kite::RefPtr<QX_ItemData>::adopt(item);
    }
    return true;
}

bool QX_TeamCompareDetail::readOrder(QX_MsgBuffer* b) {
    unsigned short k = 0;
    if (!b->readU16(&k)) {
        QX_LOG("team detail: the order count is cut");
        return false;
    }
    QX_MsgBuffer::FieldReader in(*b);
    for (unsigned int i = 0; i < k; ++i) {
        auto r = in.record(kOrderBytes);
        if (!r) {
            QX_LOG("team detail: order entry %u of %u is cut", i + 1, k);
            return false;
        }
        unsigned long long petUid = 0;
        unsigned char position = 0;
        r.u64(&petUid);
        r.u8(&position);
        if (position < 1 || position > kSlots) {
            QX_LOG("team detail: order position %d of pet %llu is outside the six slots, dropped", position, petUid);
            continue;
        }
        for (int from = 0; from < kSlots; ++from) {
            if (!slots[from].pet || slots[from].pet->getPetID() != petUid) continue;
            // Wire positions count from 1, slots from 0. The whole slot moves, so items stay with
            // their pet: a pet in slot 0 with position 3 trades places with slot 2, even if that
            // one is empty. Entries apply in turn, each to the result of the one before.
            std::swap(slots[from], slots[position - 1]);
            break;
        }
    }
    return true;
}
