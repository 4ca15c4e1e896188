/*
 * Turns the server's activity, notice, meal-window and sign-in messages into records that other
 * code queries, and sends the matching requests. onMsgRecv() reads the message id and hands the
 * same buffer on to one reader, which updates events_, energy_ or sign_. The detail, claim and
 * progress readers find their activity by id, so it has to be in events_ before they can change
 * it. Apart from the sign-in request stamp, senders leave the records alone: state moves when the
 * reply arrives. Short replies are read into locals before anything is stored, so a cut one does
 * not leave a half-written record.
 */
#include "QX_MoneyEevntMgr.h"

#include <algorithm>
#include <string>

#include "QX_ClientSocket.h"
#include "QX_EventReward.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MoneyEevntUnit.h"
#include "QX_MsgBuffer.h"
#include "SocketResponse.h"
#include "kite/services/SettingsStore.h"

const char* const QX_MoneyEevntMgr::kEnergyKeys[6] = {"isClickEnergy1_1", "isClickEnergy1_2", "isClickEnergy2_1",
                                                       "isClickEnergy2_2", "isClickEnergy3_1", "isClickEnergy3_2"};

namespace {

// A length-prefixed text; false (cursor kept) when cut.
bool readText(QX_MsgBuffer* b, std::string& out) {
    // The cursor is remembered before the length, because readU16 moves past it and a cut text
    // must give those two bytes back as well. With length 5 and only 3 bytes left, the cursor ends
    // up at the length again.
    const unsigned int at = b->getReadPos();
    unsigned short length = 0;
    if (!b->readU16(&length) || b->remaining() < length) {
        b->setReadPos(at);
        return false;
    }
    // The text is copied by its length, so it needs no terminator. Copying does not move the
    // cursor; without the skip the next field would be read from inside the text.
    out.assign(reinterpret_cast<const char*>(b->data()) + b->getReadPos(), length);
    b->skip(length);
    return true;
}

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

// The pseudo item ids of the currency costs 1 to 5.
const short kCurrencyItem[5] = {30007, 30008, 30006, 30005, 21104};

// One cost entry; false when cut.
bool readCost(QX_MsgBuffer* b, QX_EventReward* cost) {
    unsigned char kind = 0;
    if (!b->readU8(&kind)) return false;
    // The kind decides how many bytes follow: a u32 amount for 1 to 5, a u16 template id and a u16
    // count for 6 and 7. Kind 3 with amount 50 uses index 2 and becomes 50 of item 30006. Any
    // other kind takes no further bytes and leaves the cost at its defaults.
    if (kind >= 1 && kind <= 5) {
        unsigned int num = 0;
        if (!b->readU32(&num)) return false;
        cost->setItemType(kCurrencyItem[kind - 1]);
        cost->setNum(static_cast<int>(num));
    } else if (kind == 6 || kind == 7) {
        unsigned short tmpl = 0, num = 0;
        if (!b->readU16(&tmpl) || !b->readU16(&num)) return false;
        cost->setItemType(static_cast<short>(tmpl));
        cost->setNum(num);
        if (kind == 7) cost->setIsPet(1);
    }
    return true;
}

// One unit; false when cut (the unit is then dropped).
bool readUnit(QX_MsgBuffer* b, QX_MoneyEevntUnit* unit) {
    unsigned short draw = 0, already = 0, can = 0, maxTimes = 0;
    std::string title;
    unsigned int coin = 0, roleExp = 0, petExp = 0, gold = 0, reputation = 0;
    // The chain stops at the first field that cannot be read, so the order of the operands is the
    // wire order and must stay as it is. The unit is untouched until all ten fixed fields are
    // there.
    if (!b->readU16(&draw) || !readText(b, title) || !b->readU16(&maxTimes) || !b->readU16(&already) ||
        !b->readU16(&can) || !b->readU32(&coin) || !b->readU32(&roleExp) || !b->readU32(&petExp) ||
        !b->readU32(&gold) || !b->readU32(&reputation))
        return false;
    unit->setDrawID(draw);
    unit->setText(std::move(title));
    // The u16 is reinterpreted as signed: 65535 on the wire becomes -1, and a negative maximum
    // means unlimited.
    unit->setMaxDrawTimes(static_cast<short>(maxTimes));
    unit->setAlreadyDrawTimes(already);
    unit->setCanDrawTimes(can);
    unit->setCoin(coin);
    unit->setRoleExp(roleExp);
    unit->setPetExp(petExp);
    unit->setGold(gold);
    unit->setReputation(reputation);
    // Items and pets are gathered in one local list and reach the unit only after both parts were
    // read whole.
    std::vector<p_item_view> items;
    unsigned short n = 0;
    if (!b->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short tmpl = 0, count = 0;
        unsigned char level = 0, rank = 0;
        if (!b->readU16(&tmpl) || !b->readU8(&level) || !b->readU8(&rank) || !b->readU16(&count)) {
            QX_LOG("QX_MoneyEevntMgr: unit %u: item %u of %u is cut", draw, i + 1, static_cast<unsigned int>(n));
            return false;
        }
        p_item_view v;
        v.templateId = tmpl;
        v.first = level;
        v.second = rank;
        v.count = count;
        items.push_back(v);
    }
    if (!b->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short rank = 0, level = 0, tmpl = 0;
        // Pets send rank before level, the reverse of the items above. The assignments below even
        // this out, so first is the level and second the rank for both.
        if (!b->readU16(&rank) || !b->readU16(&level) || !b->readU16(&tmpl)) {
            QX_LOG("QX_MoneyEevntMgr: unit %u: pet %u of %u is cut", draw, i + 1, static_cast<unsigned int>(n));
            return false;
        }
        p_item_view v;
        v.templateId = tmpl;
        v.first = level;
        v.second = rank;
        // Pets carry no count on the wire; -1 is the mark that QX_MoneyEevntUnit::isPet() tests
        // for.
        v.count = -1;
        items.push_back(v);
    }
    unit->setIemList(std::move(items));
    if (!b->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        // Costs go straight into the unit one by one, so a cut here leaves it partly filled. That
        // copy never shows, because recvactivity_info() adds a unit only after readUnit() answered
        // true.
        kite::RefPtr<QX_EventReward> cost = kite::RefPtr<QX_EventReward>::adopt(new QX_EventReward());
        if (!readCost(b, cost.get())) {
            QX_LOG("QX_MoneyEevntMgr: unit %u: cost %u of %u is cut", draw, i + 1, static_cast<unsigned int>(n));
            return false;
        }
        unit->getCostList()->addObject(cost.get());
    }
    return true;
}

}  // namespace

QX_MoneyEevntMgr::QX_MoneyEevntMgr() : sign_(kite::RefPtr<QX_MoneySignEmperor>::adopt(new QX_MoneySignEmperor())) {
    for (auto& e : energy_) e = kite::RefPtr<QX_MoneyEventEnergy>::adopt(new QX_MoneyEventEnergy());
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    for (const char* key : kEnergyKeys) settings->setBoolForKey(key, false);
    // Comes last because the reply handlers write through energy_ and sign_ without testing them;
    // both must be filled before the first reply can come in.
    replies_.start();
}

// Members are destroyed in reverse order of declaration. replies_ is declared last and so goes
// first, while the records its handler writes to still exist; keep it last when adding members.
QX_MoneyEevntMgr::~QX_MoneyEevntMgr() = default;

// Answers 0 while there is no socket object, so callers need no check of their own but must be
// ready for a time of 0.
unsigned int QX_MoneyEevntMgr::serverTime() {
    return QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u;
}

// ---- Queries

void QX_MoneyEevntMgr::addEventData(QX_MoneyEevntData* data) {
    if (data) events_.emplace_back(data);
}

// Matches by pointer, not by id, and does nothing when the record is not in the list. Erasing
// drops the list's reference, so the caller should not use the pointer afterwards unless it holds
// a reference itself.
void QX_MoneyEevntMgr::removeEventData(QX_MoneyEevntData* data) {
    auto it = std::find_if(events_.begin(), events_.end(), [&](const auto& e) { return e.get() == data; });
    if (it != events_.end()) events_.erase(it);
}

// The pointer is borrowed from events_. The next list reply can drop the record, so look it up
// again by id rather than keeping the pointer.
QX_MoneyEevntData* QX_MoneyEevntMgr::getEventDataByActivityID(unsigned int id) const {
    for (const auto& e : events_)
        if (e->getActivityID() == id) return e.get();
    return nullptr;
}

QX_MoneyEventEnergy* QX_MoneyEevntMgr::getEventEnergyByIndex(int index) const {
    if (index < 0 || index > 2) {
        QX_LOG("QX_MoneyEevntMgr: there is no meal window %d", index);
        return nullptr;
    }
    return energy_[index].get();
}

// Only start times count; the end times play no part. With starts at 1000, 2000 and 3000, a time
// of 1999 gives window 0, 2000 gives window 1, and 3000 or later gives window 2. The result is
// always a valid index into energy_, but it relies on the windows being in ascending order.
int QX_MoneyEevntMgr::claimWindowAt(unsigned int now) const {
    // Comparing in 64 bits keeps both values as they are. Comparing unsigned int with int would
    // turn a negative start time into a huge positive one.
    const long long t = now;
    if (t < energy_[1]->getStartTime()) return 0;
    if (t < energy_[2]->getStartTime()) return 1;
    return 2;
}

void QX_MoneyEevntMgr::addFunctionActivity(NSGameFunction::CCFunctionInterface* function) {
    if (function == nullptr) return;
    // Entries are weak references, so a festival that was destroyed without being removed leaves a
    // dead entry behind. Each addition clears those out first, which keeps the list from growing;
    // after that a festival already listed is not added twice.
    functions_.erase(std::remove_if(functions_.begin(), functions_.end(), [](const auto& w) { return !w.alive(); }),
                     functions_.end());
    for (const auto& w : functions_)
        if (w.get() == function) return;
    functions_.emplace_back(function);
}

void QX_MoneyEevntMgr::removeFunctionActivity(NSGameFunction::CCFunctionInterface* function) {
    auto it = std::find_if(functions_.begin(), functions_.end(), [&](const auto& w) { return w.get() == function; });
    if (it != functions_.end()) functions_.erase(it);
}

// The raw pointers are not owned and are meant for use at once. Dead entries are skipped here but
// stay in functions_ until the next addition.
std::vector<NSGameFunction::CCFunctionInterface*> QX_MoneyEevntMgr::getFunctionActivities() const {
    std::vector<NSGameFunction::CCFunctionInterface*> out;
    for (const auto& w : functions_)
        if (auto* f = w.get()) out.push_back(f);
    return out;
}

// ---- Senders

bool QX_MoneyEevntMgr::sendactivity_get_list() { return QX_Request::send(kGetList); }

bool QX_MoneyEevntMgr::sendactivity_info(unsigned short id) {
    return QX_Request::send(kActivityInfo, [id](QX_MsgBuffer& b) { b.writeU16(id); });
}

bool QX_MoneyEevntMgr::sendactivity_draw(unsigned short id, unsigned short drawId) {
    return QX_Request::send(kDraw, [&](QX_MsgBuffer& b) {
        b.writeU16(id);
        b.writeU16(drawId);
    });
}

bool QX_MoneyEevntMgr::sendactivity_energy() {
    // This sender is static, so it may run before anything else has touched the manager. Fetching
    // the instance first matters because registration for the reply happens in its constructor.
    getInstance();
    return QX_Request::send(kEnergyInfo);
}

bool QX_MoneyEevntMgr::sendrole_get_energy(int taps) {
    // Clamping comes before the cast to one byte, which would otherwise wrap: 300 taps would go
    // out as 44 instead of 127, and a negative count as a large one instead of 0.
    const int sent = std::clamp(taps, 0, 127);
    return QX_Request::send(kGetEnergy, [sent](QX_MsgBuffer& b) { b.writeU8(static_cast<unsigned char>(sent)); });
}

bool QX_MoneyEevntMgr::sendactivity_sign_emperor_info() { return sendactivity_sign_emperor_info(serverTime()); }

bool QX_MoneyEevntMgr::sendactivity_sign_emperor_info(unsigned int now) {
    // The stamp is set before sending and stays even when the send fails, so it tells when a
    // request was last tried, not when one was answered.
    if (sign_) sign_->setLastRequestTime(now);
    return QX_Request::send(kSignInfo);
}

bool QX_MoneyEevntMgr::sendactivity_sign_get_reward() { return QX_Request::send(kSignReward); }

bool QX_MoneyEevntMgr::sendactivity_sign_up() {
    // Shown before the request is sent; recvactivity_sign_up() takes it down again when the reply
    // comes.
    messages()->showMessage("", 15.0f);
    return QX_Request::send(kSignUp);
}

// ---- Blocks

bool QX_MoneyEevntMgr::recvactivity_get_list(QX_MsgBuffer* b) {
    // Reset even when the block turns out unreadable, so after this call the flag speaks of this
    // list alone, not of an earlier one.
    hasChange_ = false;
    unsigned short n = 0;
    if (b == nullptr || !b->readU16(&n)) {
        QX_LOG("QX_MoneyEevntMgr: an activity list without its count");
        return false;
    }
    std::vector<kite::RefPtr<QX_MoneyEevntData>> fresh;
    bool whole = true;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short id = 0;
        std::string icon, name;
        if (!b->readU16(&id) || !readText(b, icon) || !readText(b, name)) {
            QX_LOG("QX_MoneyEevntMgr: the activity list ends after %u of %u", i, static_cast<unsigned int>(n));
            whole = false;
            break;
        }
        fresh.push_back(kite::RefPtr<QX_MoneyEevntData>::adopt(new QX_MoneyEevntData(id, icon, name)));
    }
    // Ids are few per list; a sorted copy keeps the merge near-linear for long ones.
    std::vector<unsigned int> freshIds;
    freshIds.reserve(fresh.size());
    for (const auto& f : fresh) freshIds.push_back(f->getActivityID());
    std::sort(freshIds.begin(), freshIds.end());
    const size_t before = events_.size();
    // Drops the activities the new list no longer names. Those that remain keep their record, and
    // with it the units and times already loaded by recvactivity_info(). With 1, 2, 3 known and 2,
    // 4 received, 1 and 3 go here, 2 stays, and the loop below appends 4.
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [&](const auto& e) {
                                     return !std::binary_search(freshIds.begin(), freshIds.end(), e->getActivityID());
                                 }),
                  events_.end());
    if (events_.size() != before) hasChange_ = true;
    std::vector<unsigned int> keptIds;
    keptIds.reserve(events_.size() + fresh.size());
    for (const auto& e : events_) keptIds.push_back(e->getActivityID());
    std::sort(keptIds.begin(), keptIds.end());
    for (auto& f : fresh) {
        const unsigned int id = f->getActivityID();
        // lower_bound gives both the test and the insertion point, so keptIds stays sorted for the
        // next round. Inserting each new id also means that an id repeated within one reply is
        // added only once.
        auto at = std::lower_bound(keptIds.begin(), keptIds.end(), id);
        if (at != keptIds.end() && *at == id) continue;
        keptIds.insert(at, id);
        events_.push_back(std::move(f));
        hasChange_ = true;
    }
    return whole;
}

bool QX_MoneyEevntMgr::recvactivity_info(QX_MsgBuffer* b) {
    messages()->removeALLMessage();
    unsigned short id = 0;
    if (b == nullptr || !b->readU16(&id)) {
        QX_LOG("QX_MoneyEevntMgr: activity details without an id");
        return false;
    }
    QX_MoneyEevntData* known = getEventDataByActivityID(id);
    kite::RefPtr<QX_MoneyEevntData> scratch;
    if (known == nullptr) {
        QX_LOG("QX_MoneyEevntMgr: details of activity %u, which is not in the list, are dropped", id);
        scratch = kite::RefPtr<QX_MoneyEevntData>::adopt(new QX_MoneyEevntData(id, "", ""));
    }
    QX_MoneyEevntData* data = known != nullptr ? known : scratch.get();
    unsigned char type = 0;
    std::string description;
    unsigned short units = 0;
    if (!b->readU8(&type) || !readText(b, description) || !b->readU16(&units)) {
        QX_LOG("QX_MoneyEevntMgr: details of activity %u are cut", id);
        return false;
    }
    // From here on the record changes step by step. If a later unit is cut, the new type,
    // description and the units before it stay, while the times and progress value keep their
    // earlier state.
    data->setType(type);
    data->setDescription(std::move(description));
    // The units are replaced, not merged; without clearing, a second detail reply would append its
    // rows after the old ones.
    data->getUnitList()->removeAllObjects();
    for (unsigned int i = 0; i < units; ++i) {
        kite::RefPtr<QX_MoneyEevntUnit> unit = kite::RefPtr<QX_MoneyEevntUnit>::adopt(new QX_MoneyEevntUnit());
        if (!readUnit(b, unit.get())) {
            QX_LOG("QX_MoneyEevntMgr: activity %u: unit %u of %u is cut", id, i + 1, static_cast<unsigned int>(units));
            return false;
        }
        data->getUnitList()->addObject(unit.get());
    }
    unsigned int start = 0, stop = 0, value = 0;
    unsigned char permanent = 0, ignored = 0;
    // The last byte is not used but has to be read: in the login notice reply another block may
    // follow, and it would otherwise start one byte too early.
    if (!b->readU32(&start) || !b->readU32(&stop) || !b->readU32(&value) || !b->readU8(&permanent) ||
        !b->readU8(&ignored)) {
        QX_LOG("QX_MoneyEevntMgr: the times of activity %u are cut", id);
        return false;
    }
    data->setStartTime(static_cast<int>(start));
    data->setStopTime(permanent == 1 ? -1 : static_cast<int>(stop));
    data->setTypeValue(value);
    // False here means the block was read whole but belongs to no listed activity, so the buffer
    // is still in step, unlike after the returns above.
    return known != nullptr;
}

bool QX_MoneyEevntMgr::recvactivity_get_list2(QX_MsgBuffer* b) {
    // Notices are rebuilt from scratch with each block, unlike the merged activity list, so
    // pointers to earlier notices do not carry over. Ids are u32 here and u16 in the activity
    // list.
    notices_.clear();
    unsigned short n = 0;
    if (b == nullptr || !b->readU16(&n)) {
        QX_LOG("QX_MoneyEevntMgr: a notice list without its count");
        return false;
    }
    for (unsigned int i = 0; i < n; ++i) {
        unsigned int id = 0, stop = 0;
        std::string name, text;
        if (!b->readU32(&id) || !b->readU32(&stop) || !readText(b, name) || !readText(b, text)) {
            QX_LOG("QX_MoneyEevntMgr: the notice list ends after %u of %u", i, static_cast<unsigned int>(n));
            return false;
        }
        auto notice = kite::RefPtr<QX_MoneyEevntData>::adopt(new QX_MoneyEevntData(id, "", std::move(name)));
        notice->setStopTime(static_cast<int>(stop));
        notice->setDescription(std::move(text));
        notices_.push_back(std::move(notice));
    }
    return true;
}

bool QX_MoneyEevntMgr::recvsort(QX_MsgBuffer* b) {
    // The old order goes even when the new one cannot be read; a cut block leaves the ids read so
    // far.
    order_.clear();
    unsigned short n = 0;
    if (b == nullptr || !b->readU16(&n)) {
        QX_LOG("QX_MoneyEevntMgr: a display order without its count");
        return false;
    }
    for (unsigned int i = 0; i < n; ++i) {
        unsigned int id = 0;
        if (!b->readU32(&id)) {
            QX_LOG("QX_MoneyEevntMgr: the display order ends after %u of %u", i, static_cast<unsigned int>(n));
            return false;
        }
        order_.push_back(id);
    }
    return true;
}

// ---- Small replies

void QX_MoneyEevntMgr::recvactivity_draw(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_MoneyEevntMgr: a claim reply without its result");
        return;
    }
    if (result != 1) {
        messages()->showMessage("领取失败");
        return;
    }
    unsigned short id = 0, draw = 0, already = 0, can = 0;
    if (!b->readU16(&id) || !b->readU16(&draw) || !b->readU16(&already) || !b->readU16(&can)) {
        QX_LOG("QX_MoneyEevntMgr: a claim reply is cut");
        return;
    }
    QX_MoneyEevntData* data = getEventDataByActivityID(id);
    QX_MoneyEevntUnit* unit = data != nullptr ? data->getUnitByID(draw) : nullptr;
    if (unit == nullptr) {
        QX_LOG("QX_MoneyEevntMgr: a claim of unit %u of activity %u, which is not known", draw, id);
        return;
    }
    // Both counters are the server's totals, not increments, so handling the same reply twice
    // gives the same result.
    unit->setAlreadyDrawTimes(already);
    unit->setCanDrawTimes(can);
}

void QX_MoneyEevntMgr::onDrawPush(QX_MsgBuffer* b) {
    unsigned short id = 0, draw = 0, can = 0;
    if (!b->readU16(&id) || !b->readU16(&draw) || !b->readU16(&can)) {
        QX_LOG("QX_MoneyEevntMgr: a claims push is cut");
        return;
    }
    QX_MoneyEevntData* data = getEventDataByActivityID(id);
    if (QX_MoneyEevntUnit* unit = data != nullptr ? data->getUnitByID(draw) : nullptr) unit->setCanDrawTimes(can);
}

void QX_MoneyEevntMgr::onProgressPush(QX_MsgBuffer* b) {
    unsigned short id = 0;
    unsigned int value = 0;
    if (!b->readU16(&id) || !b->readU32(&value)) {
        QX_LOG("QX_MoneyEevntMgr: a progress push is cut");
        return;
    }
    if (QX_MoneyEevntData* data = getEventDataByActivityID(id)) data->setTypeValue(value);
}

void QX_MoneyEevntMgr::recvactivity_energy(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_MoneyEevntMgr: meal windows without their count");
        return;
    }
    // energy_ has three slots, so further entries in the reply are left unread. With fewer than
    // three, the remaining windows keep their values.
    for (unsigned int i = 0; i < n && i < 3; ++i) {
        unsigned int start = 0, end = 0;
        unsigned char energy = 0, isGet = 0, min = 0, perClick = 0, seconds = 0;
        if (!b->readU32(&start) || !b->readU32(&end) || !b->readU8(&energy) || !b->readU8(&isGet) ||
            !b->readU8(&min) || !b->readU8(&perClick) || !b->readU8(&seconds)) {
            QX_LOG("QX_MoneyEevntMgr: meal window %u is cut", i);
            return;
        }
        // Reached only when all nine bytes of fields after the two times and the times themselves
        // were read, so a cut window keeps its old values while the ones before it are already
        // updated.
        QX_MoneyEventEnergy* w = energy_[i].get();
        w->setStartTime(static_cast<int>(start));
        w->setEnTime(static_cast<int>(end));
        w->setEnergy(energy);
        w->setIsGet(isGet);
        w->setEnergyMin(min);
        w->setOneClickGet(perClick);
        w->setClickSeconds(seconds);
    }
}

void QX_MoneyEevntMgr::recvrole_get_energy(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result) || result != 1) return;
    // The reply does not name a window, so it is worked out from the server clock on arrival, not
    // from the moment the request was sent.
    energy_[claimWindowAt(serverTime())]->setIsGet(2);
}

void QX_MoneyEevntMgr::recvactivity_sign_emperor_info(QX_MsgBuffer* b) {
    unsigned char isSign = 0, day = 0, box = 0, emperor = 0;
    if (!b->readU8(&isSign) || !b->readU8(&day) || !b->readU8(&box) || !b->readU8(&emperor)) {
        QX_LOG("QX_MoneyEevntMgr: a sign-in reply is cut");
        return;
    }
    sign_->setIsSign(isSign);
    sign_->setSignDay(day);
    sign_->setisGetBox(box);
    sign_->setIsEmperor(emperor);
    std::string name;
    // The name is the optional end of the reply: a missing, cut or empty one is not an error but
    // means that there is no emperor. The earlier name then stays in the record, so test the
    // has-emperor flag before using it.
    const bool named = readText(b, name) && !name.empty();
    if (named) sign_->setEmperorName(std::move(name));
    sign_->setIsHasEmperor(named ? 1 : 0);
}

void QX_MoneyEevntMgr::recvactivity_sign_get_reward(QX_MsgBuffer* b) {
    // Clearing has to come before the switch, as it would otherwise also remove the message shown
    // there.
    messages()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    switch (result) {
        case 1: sign_->setisGetBox(1); break;
        case 2: messages()->showMessage("已领取过了"); break;
        case 3: messages()->showMessage("未达到领取条件"); break;
        case 4: messages()->showMessage("未知错误"); break;
        default: break;
    }
}

void QX_MoneyEevntMgr::recvactivity_sign_up(QX_MsgBuffer* b) {
    messages()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    switch (result) {
        case 1:
            sign_->setIsSign(1);
            // The reply carries no day, so the count is advanced locally, for example from 3 to 4;
            // the next sign-in info reply overwrites it with the server's value.
            sign_->setSignDay(static_cast<unsigned char>(sign_->getSignDay() + 1));
            break;
        case 2: messages()->showMessage("已签过到"); break;
        case 3: messages()->showMessage("未达到签到条件"); break;
        case 4: messages()->showMessage("未知错误"); break;
        default: break;
    }
}

void QX_MoneyEevntMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves the cursor to the payload, which is where each reader expects it.
    if (!b->readReplyId(id)) {
        QX_LOG("QX_MoneyEevntMgr::onMsgRecv: a reply without a message id");
        return;
    }
    // A new reply needs a case here as well as its id in the replies_ list of the header.
    switch (id) {
        case kGetList.replyId: recvactivity_get_list(b); break;
        case kActivityInfoReplyId: recvactivity_info(b); break;
        case kDraw.replyId: recvactivity_draw(b); break;
        case kDrawPush: onDrawPush(b); break;
        case kProgressPush: onProgressPush(b); break;
        case kEnergyInfo.replyId: recvactivity_energy(b); break;
        case kGetEnergy.replyId: recvrole_get_energy(b); break;
        case kSignInfoReplyId: recvactivity_sign_emperor_info(b); break;
        case kSignReward.replyId: recvactivity_sign_get_reward(b); break;
        case kSignUp.replyId: recvactivity_sign_up(b); break;
        default: break;
    }
}
