/*
 * Reads a chapter's stage states in bulk and turns them into objects on demand. states_ and infos_
 * run in parallel by position: where infos_ holds an object, that object is the current state and
 * the entry in states_ is just what was read. Lookups go through find, whose index has to be
 * dropped whenever positions or objects change.
 */
#include "QX_BattleInfo.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"

namespace {

// High byte first: the bytes 0x01 0x2C give 300.
unsigned short be16(const unsigned char* at) { return static_cast<unsigned short>(at[0] << 8 | at[1]); }

}  // namespace

bool QX_BattleInfo::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    // Emptied before anything is read, so a reply that fails early leaves no states of the
    // previous one.
    states_.clear();
    infos_.clear();
    forgetIndex();
    if (!buffer->readU16(&chapterId_) || !buffer->readU8(&perfect_)) return false;
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return false;
    // The announced count is capped by the bytes present before anything is allocated. With 5-byte
    // records, n = 6 and 27 bytes left, 5 whole records are kept, then the shortfall is logged and
    // the read fails.
    const unsigned int whole = buffer->remaining() / QX_DungeonInfo::kWireSize;
    const unsigned int count = n <= whole ? n : whole;
    // Whole records only, each {u16 stage id, u16 rest times, u8 best score}.
    if (count > 0) {
        const unsigned int at = buffer->getReadPos();  // count whole records lie from here
        const unsigned char* bytes = buffer->data() + at;
        states_.resize(count);
        for (unsigned int i = 0; i < count; ++i, bytes += QX_DungeonInfo::kWireSize)
            states_[i] = State{be16(bytes), be16(bytes + 2), bytes[4]};
        buffer->setReadPos(at + count * QX_DungeonInfo::kWireSize);
    }
    if (count < n) {
        QX_LOG("QX_BattleInfo: the stage states end after %u of %u", count, static_cast<unsigned int>(n));
        return false;
    }
    return buffer->readU16(&totalDungeon_);
}

QX_DungeonInfo* QX_BattleInfo::objectAt(size_t i) const {
    // infos_ gets its full length with the first object, so a position means the same in both
    // vectors; i must be below states_.size().
    if (infos_.empty()) infos_.resize(states_.size());
    if (!infos_[i]) {
        auto made = kite::RefPtr<QX_DungeonInfo>::adopt(new QX_DungeonInfo());
        made->setDungeonID(states_[i].id);
        made->setRestTimes(states_[i].rest);
        made->setBestScore(states_[i].best);
        infos_[i] = made;
    }
    return infos_[i].get();
}

const std::vector<kite::RefPtr<QX_DungeonInfo>>& QX_BattleInfo::getDungeonInfoList() const {
    for (size_t i = 0; i < states_.size(); ++i) objectAt(i);
    return infos_;
}

void QX_BattleInfo::append(QX_DungeonInfo* info) {
    // Pads infos_ with nulls first: with 3 states and no objects yet, the new object would
    // otherwise land at position 0 instead of 3.
    if (infos_.size() < states_.size()) infos_.resize(states_.size());
    states_.push_back(State{info->getDungeonID(), info->getRestTimes(), info->getBestScore()});
    infos_.emplace_back(info);
    forgetIndex();
}

void QX_BattleInfo::updateInfo(QX_DungeonInfo* info) {
    if (info == nullptr) return;
    const uint32_t at = find(info->getDungeonID());
    if (at == kNone) {
        append(info);
        return;
    }
    if (infos_.empty()) infos_.resize(states_.size());
    // states_[at] keeps its old values; idAt and bestAt look at the object first, so they are not
    // used again.
    infos_[at] = info;
    forgetIndex();  // the new object's id is the same, but it may change apart from the old one's
}

void QX_BattleInfo::addDungeonInfo(QX_DungeonInfo* info) {
    if (info) append(info);
}

uint32_t QX_BattleInfo::find(unsigned short id) const {
    const size_t n = states_.size();
    // Rebuilt after forgetIndex or when the shared id revision has moved, since an id can be
    // changed on an object directly.
    if (!indexed_ || indexedIds_ != QX_DungeonInfo::idRevision()) {
        indexed_ = true;
        indexedIds_ = QX_DungeonInfo::idRevision();
        dense_.clear();
        sparse_.clear();
        if (n > 0) {
            unsigned short low = idAt(0), high = idAt(0);
            for (size_t i = 1; i < n; ++i) {
                const unsigned short at = idAt(i);
                if (at < low) low = at;
                if (at > high) high = at;
            }
            const size_t range = static_cast<size_t>(high) - low + 1;
            // The flat table is used while the id range is small for the number of states. Ten
            // states with ids 101 to 110 span 10, within 4 * 10 + 64 = 104; two states with ids 1
            // and 5000 span 5000, above 72, and go into the map.
            if (range <= 4 * n + 64) {
                lowest_ = low;
                dense_.assign(range, kNone);
                for (size_t i = 0; i < n; ++i) {
                    uint32_t& slot = dense_[idAt(i) - low];
                    if (slot == kNone) slot = static_cast<uint32_t>(i);  // the first of an id stays
                }
            } else {
                sparse_.reserve(n);
                // emplace leaves an existing key alone, so here too the first state of a repeated
                // id wins.
                for (size_t i = 0; i < n; ++i) sparse_.emplace(idAt(i), static_cast<uint32_t>(i));
            }
        }
    }
    // An empty dense_ means the map is in use or there are no states; in the latter case the map
    // is empty too and gives kNone.
    if (!dense_.empty()) {
        if (id < lowest_ || static_cast<size_t>(id - lowest_) >= dense_.size()) return kNone;
        return dense_[id - lowest_];
    }
    auto it = sparse_.find(id);
    return it == sparse_.end() ? kNone : it->second;
}

QX_DungeonInfo* QX_BattleInfo::queryDungeonInfoByDungeonId(unsigned short dungeonId) const {
    const uint32_t at = find(dungeonId);
    return at == kNone ? nullptr : objectAt(at);
}

int QX_BattleInfo::getBattleStar() const {
    if (perfect_ != 0) return 3;
    if (states_.empty()) return 1;
    unsigned int passed = 0, three = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        const unsigned char best = bestAt(i);
        if (best != 0) ++passed;
        if (best == 3) ++three;
    }
    // A three-star stage also counts as passed, so this test comes first. With a total of 10, all
    // passed and 7 of them with three stars, it fails and the next gives 2.
    if (three == totalDungeon_) return 3;
    if (passed == totalDungeon_) return 2;
    return 1;
}
