/*
 * Fills the boss slots from the wire through one shared template and finds them again by boss id,
 * not by slot index, since the server chooses the order.
 */
#include "KingInfo.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"

namespace {

// Reads u16 n and n entries: slot i < 4 takes entry i, later entries are read into a scratch record.
template <class Record>
bool readSlots(QX_MsgBuffer* b, Record (&slots)[KingInfo::kSlots], const char* what) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        Record scratch;
        // With n = 6, entries 4 and 5 go to the scratch record, which still moves the cursor past
        // them.
        Record& into = i < KingInfo::kSlots ? slots[i] : scratch;
        if (!into.read(b)) {
            QX_LOG("%s: entry %u of %u cut", what, i, static_cast<unsigned int>(n));
            return false;
        }
    }
    return true;
}

}  // namespace

bool KingInfo::setBossInfo(QX_MsgBuffer* b) { return readSlots(b, infos_, "king boss info"); }

bool KingInfo::setBossState(QX_MsgBuffer* b) { return readSlots(b, states_, "king boss state"); }

const KingBossInfo* KingInfo::getBossInfoByID(int id) const {
    if (id < 1 || id > kSlots) return nullptr;
    for (const KingBossInfo& r : infos_)
        if (r.getBoosID() == id) return &r;
    return nullptr;
}

KingBossState* KingInfo::getBossStateByID(int id) {
    // The range check also keeps id 0 from matching a slot that was never filled.
    if (id < 1 || id > kSlots) return nullptr;
    for (KingBossState& r : states_)
        if (r.getBoosID() == id) return &r;
    return nullptr;
}

void KingInfo::setBossHP(int id, unsigned long long hp) {
    // An id with no slot is ignored.
    if (KingBossState* s = getBossStateByID(id)) s->setCurHP(hp);
}
