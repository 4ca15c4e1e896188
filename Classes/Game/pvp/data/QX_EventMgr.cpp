/*
 * Turns the server's replies and pushes into changes on one raid record. The static senders make
 * the manager before they send, so its handler is registered when an answer comes, and they return
 * what the send gave. The handler takes the id off the message, then either passes the rest of the
 * buffer to a reader or stores a single value on the spot. Readers store field by field, while the
 * damage lists are emptied and rebuilt, reusing line objects. Two switches and one client setting
 * are kept outside the record.
 */
#include "QX_EventMgr.h"

#include <string>
#include <vector>

#include "QX_EventData.h"
#include "QX_EventHarm.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "SocketResponse.h"
#include "kite/services/SettingsStore.h"

// The record goes into the list before the registration starts, because the handler fetches it for
// each message whose id it can read.
QX_EventMgr::QX_EventMgr() : list_(kite::ObjectArray::create()) {
    QX_EventData* e = QX_EventData::create();
    e->setEventID(kRocketTeamId);
    e->setEventName(kRocketTeamName);
    list_->addObject(e);
    replies_.start();
}

// Relies on the constructor's entry staying at index 0 and being a QX_EventData, as the cast is
// not checked.
QX_EventData* QX_EventMgr::rocketTeam() const { return static_cast<QX_EventData*>(list_->objectAtIndex(0)); }

void QX_EventMgr::saveEvent() {
    for (unsigned int i = 0; i < list_->count(); ++i) static_cast<QX_EventData*>(list_->objectAtIndex(i))->saveRank();
}

bool QX_EventMgr::sendworldboss_open_time() {
    getInstence();
    return QX_Request::send(kBossOpenTime);
}

bool QX_EventMgr::sendworldboss_open() {
    getInstence();
    return QX_Request::send(kBossOpen);
}

bool QX_EventMgr::sendworldboss_close() {
    getInstence();
    return QX_Request::send(kBossClose);
}

bool QX_EventMgr::sendworldboss_buff(unsigned char kind) {
    getInstence();
    return QX_Request::send(kBossBuff, [&](QX_MsgBuffer& b) { b.writeU8(kind); });
}

bool QX_EventMgr::sendworldboss_last_info() {
    QX_EventMgr* m = getInstence();
    // Read from the record before sending; it is 0 as long as nobody has set it, and the cast
    // keeps the bits for the u32 on the wire.
    const unsigned int saved = static_cast<unsigned int>(m->rocketTeam()->getCurSaveInfoID());
    return QX_Request::send(kBossLastInfo, [&](QX_MsgBuffer& b) { b.writeU32(saved); });
}

bool QX_EventMgr::sendworldboss_cur_info() {
    getInstence();
    return QX_Request::send(kBossCurInfo);
}

bool QX_EventMgr::sendworldboss_fight() {
    getInstence();
    return QX_Request::send(kBossFight);
}

bool QX_EventMgr::sendworldboss_reborn() {
    getInstence();
    return QX_Request::send(kBossReborn);
}

void QX_EventMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) return;
    QX_EventData* e = rocketTeam();
    switch (id) {
        case kBossOpen.replyId: recvOpen(b, e); break;
        case kBossState: recvState(b, e); break;
        case kBossBuff.replyId: {
            unsigned char kind = 0, result = 0;
            // The kind is read only to reach the result byte. A result other than 1 leaves the
            // flag as it was instead of clearing it.
            if (b->readU8(&kind) && b->readU8(&result) && result == 1) e->setIsBuffed(true);
            break;
        }
        case kLastWon: recvLastWon(b, e); break;
        case kLastLost: recvLastLost(b, e); break;
        case kCurRanking: recvRanking(b, e); break;
        case kBossHp: {
            unsigned long long hp = 0;
            if (b->readU64(&hp)) e->setCurHp(hp);
            break;
        }
        case kBossBuffPush: {
            unsigned short buff = 0;
            if (b->readU16(&buff)) e->setBuffNum(buff);
            break;
        }
        case kBossRank: {
            unsigned short rank = 0;
            if (b->readU16(&rank)) e->setCurRank(rank);
            break;
        }
        case kBossOpenTime.replyId: {
            unsigned int begin = 0;
            if (b->readU32(&begin)) e->setBeginTime(static_cast<int>(begin));
            break;
        }
        case kBossReborn.replyId: {
            unsigned char result = 0;
            if (!b->readU8(&result)) break;
            QX_LOG("recvworldboss_reborn %d", result);
            // 0 counts as alive, so a granted revival takes effect without waiting for the next
            // state push; another result keeps the old time.
            if (result == 1) e->setRebornTime(0);
            break;
        }
        case kBossStop: kite::SettingsStore::getInstance()->setBoolForKey(kAutoWorldBoss, false); break;
        case kEventSwitch: recvSwitch(b); break;
        default: break;  // 12412, 12417, 12421, 12444 and the retired raid modes
    }
}

void QX_EventMgr::recvOpen(QX_MsgBuffer* b, QX_EventData* e) {
    unsigned char open = 0, buffed = 0, reinforcement = 0;
    unsigned long long maxHp = 0;
    unsigned short level = 0, buff = 0;
    unsigned int begin = 0;
    // Each value is stored before the next is read, so the order here is the wire's. A payload cut
    // after the level leaves new hit points and level beside the former buff and opening time.
    if (!b->readU8(&open)) return;
    e->setIsOpen(open == 1);
    if (!b->readU64(&maxHp)) return;
    e->setMaxHp(maxHp);
    if (!b->readU16(&level)) return;
    e->setbossLevel(level);
    if (!b->readU8(&buffed)) return;
    e->setIsBuffed(buffed == 1);
    if (!b->readU16(&buff)) return;
    e->setBuffNum(buff);
    if (!b->readU8(&reinforcement)) return;
    // Number and flag come from the same byte and must change together: 1 gives 100 and true,
    // while 0 or 2 gives 0 and false.
    e->setBuffNumYuanJun(reinforcement == 1 ? 100 : 0);
    e->setReinforced(reinforcement == 1);
    if (!b->readU32(&begin)) return;
    e->setBeginTime(static_cast<int>(begin));
}

void QX_EventMgr::recvState(QX_MsgBuffer* b, QX_EventData* e) {
    unsigned long long hp = 0, harm = 0;
    unsigned int rank = 0, reborn = 0;
    if (!b->readU64(&hp)) return;
    e->setCurHp(hp);
    if (!b->readU64(&harm)) return;
    e->setCurHarm(harm);
    if (!b->readU32(&rank)) return;
    // The record holds 16 bits, so a rank of 70000 is kept as 4464 (70000 - 65536).
    e->setCurRank(static_cast<unsigned short>(rank & 0xFFFF));
    if (!b->readU32(&reborn)) return;
    e->setRebornTime(static_cast<int>(reborn));
}

namespace {

// Empties the list; the lines only the list holds are kept aside to be written
// again (a line a window still holds keeps what it showed).
std::vector<kite::RefPtr<QX_EventHarm>> takeSpare(kite::ObjectArray* list) {
    std::vector<kite::RefPtr<QX_EventHarm>> spare;
    spare.reserve(list->count());
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* line = static_cast<QX_EventHarm*>(list->objectAtIndex(i));
        // A count of 1 means that the list is the sole holder. The spare's own reference then
        // keeps the line alive through removeAllObjects(); a line held elsewhere is left out, so
        // that its holder does not see it change.
        if (line->retainCount() == 1) spare.emplace_back(line);
    }
    list->removeAllObjects();
    return spare;
}

// Reads up to n lines into `into` (emptied first); ends at the first one not read whole.
void readLines(QX_MsgBuffer* b, unsigned short n, kite::ObjectArray* into, const char* what) {
    std::vector<kite::RefPtr<QX_EventHarm>> spare = takeSpare(into);
    into->reserve(n);
    std::string name;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned long long harm = 0;
        if (!QX_EventHarm::readLine(b, name, harm)) {
            QX_LOG("%s: line %u of %u cut", what, i, static_cast<unsigned int>(n));
            return;
        }
        if (!spare.empty()) {
            // Which spare is taken does not matter, as both of its fields are overwritten. The
            // local reference ends with this block, which leaves the list as sole holder and the
            // line reusable for the next reply.
            kite::RefPtr<QX_EventHarm> line = std::move(spare.back());
            spare.pop_back();
            line->setName(name);
            line->setHarm(harm);
            into->addObject(line.get());
        } else {
            auto* line = new QX_EventHarm();
            line->setName(name);
            line->setHarm(harm);
            // The list takes over the reference made by new, so the line's count stays at 1 and it
            // can become a spare later.
            into->adoptObject(line);
        }
    }
}

}  // namespace

void QX_EventMgr::recvLastWon(QX_MsgBuffer* b, QX_EventData* e) {
    QX_EventLastReport* report = e->getEventLastReport();
    unsigned short level = 0;
    unsigned int seconds = 0;
    unsigned long long maxHp = 0;
    if (!b->readU16(&level)) return;
    report->setBossLevel(static_cast<short>(level));
    if (!b->readU32(&seconds)) return;
    report->setInterValSec(static_cast<int>(seconds));
    if (!b->readU64(&maxHp)) return;
    report->setBossMaxHp(maxHp);
    // Reached only once level, duration and hit points were all read; a cut before this point
    // returns with the previous names and damage lines still held.
    report->getLuckyRoleList().clear();
    unsigned short n = 0;
    if (b->readU16(&n)) readLines(b, n, report->getHuaInfoList(), "recvworldboss_last_info");
    else report->getHuaInfoList()->removeAllObjects();
    unsigned short m = 0;
    // After a cut damage line the count of names is not where it is read: nothing more is read.
    if (report->getHuaInfoList()->count() == n && b->readU16(&m)) {
        // Names are appended one by one, so those read before a cut stay: with m = 4 and the third
        // cut, two remain.
        for (unsigned int i = 0; i < m; ++i) {
            std::string name;
            if (!QX_EventHarm::readText(b, name)) {
                QX_LOG("recvworldboss_last_info: lucky name %u of %u cut", i, static_cast<unsigned int>(m));
                break;
            }
            report->getLuckyRoleList().push_back(std::move(name));
        }
    }
    e->saveRank();
}

// Unlike the reader for a won raid, this one empties both lists even when the payload is cut,
// since a lost raid's report carries no damage lines or names here. The last u32 is read and
// dropped.
void QX_EventMgr::recvLastLost(QX_MsgBuffer* b, QX_EventData* e) {
    QX_EventLastReport* report = e->getEventLastReport();
    unsigned short level = 0;
    unsigned int seconds = 0, unused = 0;
    if (b->readU16(&level)) {
        report->setBossLevel(static_cast<short>(level));
        if (b->readU32(&seconds)) {
            report->setInterValSec(static_cast<int>(seconds));
            b->readU32(&unused);
        }
    }
    report->getHuaInfoList()->removeAllObjects();
    report->getLuckyRoleList().clear();
    e->saveRank();
}

// The old ranking does not outlive this reply: a count of 0 or an unreadable count both end with
// an empty list.
void QX_EventMgr::recvRanking(QX_MsgBuffer* b, QX_EventData* e) {
    unsigned short n = 0;
    if (b->readU16(&n)) readLines(b, n, e->getHarmList(), "recvworldboss_cur_info");
    else e->getHarmList()->removeAllObjects();
}

void QX_EventMgr::recvSwitch(QX_MsgBuffer* b) {
    unsigned char kind = 0, on = 0;
    // Both bytes are needed before either switch changes. For example {2, 1} turns nanMOnLine_ on
    // and {1, 0} turns rocketTeamOnLine_ off; another kind changes nothing.
    if (!b->readU8(&kind) || !b->readU8(&on)) return;
    if (kind == 1) rocketTeamOnLine_ = on == 1;
    else if (kind == 2) nanMOnLine_ = on == 1;
}
