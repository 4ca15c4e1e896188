#include "QX_FriendMgr.h"

#include <algorithm>
#include <cstdio>

#include "QX_ClientSocket.h"
#include "QX_DataMsgFriend.h"
#include "QX_FriendWireReader.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "SocketResponse.h"
#include "kite/scene/Director.h"
#include "recvfight.h"

QX_Hook<kite::Scene*(recvfight*, int, int)> QX_FriendMgr::friendFightScene{"QX_FriendMgr::friendFightScene"};

namespace {

void toast(const char* text) {
    if (text != nullptr) QX_Message::sharedQX_Message()->showMessage(text);
}

void closeBoxes() { QX_Message::sharedQX_Message()->removeALLMessage(); }

}  // namespace

QX_FriendMgr::QX_FriendMgr() { replies_.start(); }

void QX_FriendMgr::addRequest(QX_DataFriend* request) {
    if (request) requestList.emplace_back(request);
}

void QX_FriendMgr::addFriend(QX_DataFriend* data) {
    if (data) friendList.emplace_back(data);
}

void QX_FriendMgr::addEnemy(QX_DataFriend* enemy) {
    if (enemy) enemyList.emplace_back(enemy);
}

// ---- Requests

bool QX_FriendMgr::sendfriend_get_list(unsigned char list) {
    QX_FriendMgr* self = getInstance();
    const unsigned int now = QX_ClientSocket::getInstance()->getServerTime();
    const long long since = static_cast<long long>(now) - static_cast<long long>(self->lastListRequestTime);
    if (self->listRequested_ && since >= 0 && since < static_cast<long long>(kListThrottleSeconds)) return false;
    self->lastListRequestTime = now;
    self->listRequested_ = true;
    return QX_Request::send(kFriendList, [list](QX_MsgBuffer& b) { b.writeU8(list); });
}

bool QX_FriendMgr::sendfriend_fight(unsigned int role) {
    getInstance()->setFightRoleID(role);
    return QX_Request::send(kFight, [role](QX_MsgBuffer& b) { b.writeU32(role); });
}

bool QX_FriendMgr::sendfriend_get_add_list() {
    getInstance();
    return QX_Request::send(kGetAddList);
}

bool QX_FriendMgr::sendIds(const QX_RequestIds& ids, const std::vector<unsigned int>& roles) {
    getInstance();
    if (roles.size() > kMaxIds) {
        QX_LOG("QX_FriendMgr: %zu role ids for %d, more than a count can name: nothing sent", roles.size(),
               static_cast<int>(ids.id));
        return false;
    }
    return QX_Request::send(ids, [&roles](QX_MsgBuffer& b) {
        b.writeU16(static_cast<unsigned short>(roles.size()));
        for (unsigned int role : roles) b.writeU32(role);
    });
}

bool QX_FriendMgr::sendfriend_add(const std::vector<unsigned int>& roles) { return sendIds(kAdd, roles); }

bool QX_FriendMgr::sendfriend_add_list() {
    getInstance();
    return QX_Request::send(kAddList);
}

bool QX_FriendMgr::sendfriend_agree(const std::vector<unsigned int>& roles) { return sendIds(kAgree, roles); }

bool QX_FriendMgr::sendfriend_refuse(const std::vector<unsigned int>& roles) { return sendIds(kRefuse, roles); }

bool QX_FriendMgr::sendfriend_explore(const std::string& text) {
    getInstance();
    return QX_Request::send(kExplore, [&text](QX_MsgBuffer& b) {
        b.Write(text.data(), static_cast<unsigned int>(text.size()));
    });
}

bool QX_FriendMgr::sendfriend_delete(unsigned char list, unsigned int role) {
    getInstance();
    return QX_Request::send(kDelete, [=](QX_MsgBuffer& b) {
        b.writeU8(list);
        b.writeU32(role);
    });
}

bool QX_FriendMgr::sendfriend_send_energy(const std::vector<unsigned int>& roles) {
    return sendIds(kSendEnergy, roles);
}

bool QX_FriendMgr::sendfriend_give_energy(const std::vector<unsigned int>& roles) {
    return sendIds(kGiveEnergy, roles);
}

bool QX_FriendMgr::sendfriend_give_all_enargy() {
    getInstance();
    return QX_Request::send(kGiveAllEnergy);
}

// ---- Queries and lists

bool QX_FriendMgr::queryFriendDataByRoleID(unsigned int role, QX_DataFriend** out) const {
    QX_DataFriend* found = findFriend(role);
    if (found == nullptr) return false;
    if (out) *out = found;
    return true;
}

QX_DataFriend* QX_FriendMgr::findFriend(unsigned int role) const {
    for (const auto& f : friendList)
        if (f && f->getRoleID() == role) return f.get();
    return nullptr;
}

bool QX_FriendMgr::sortArray(const QX_DataFriend* a, const QX_DataFriend* b) {
    const bool aOffline = a->getLogoutTime() != 0, bOffline = b->getLogoutTime() != 0;
    if (aOffline != bOffline) return aOffline;
    if (a->getFightPower() != b->getFightPower()) return a->getFightPower() < b->getFightPower();
    if (a->getLevel() != b->getLevel()) return a->getLevel() < b->getLevel();
    return a->getRoleID() > b->getRoleID();
}

void QX_FriendMgr::sortList(Friends& list) {
    list.erase(std::remove(list.begin(), list.end(), kite::RefPtr<QX_DataFriend>()), list.end());
    // sortArray's order over keys taken once, side by side, so the sort never visits the records.
    struct Key {
        bool online;
        unsigned long long power;
        unsigned char level;
        unsigned int role;
        unsigned int at;
    };
    std::vector<Key> keys;
    keys.reserve(list.size());
    const unsigned int count = static_cast<unsigned int>(list.size());
    for (unsigned int i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(list[i + 8].get());  // the records lie anywhere in memory
        const QX_DataFriend* f = list[i].get();
        keys.push_back(Key{f->getLogoutTime() == 0, f->getFightPower(), f->getLevel(), f->getRoleID(), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.online != b.online) return b.online;
        if (a.power != b.power) return a.power < b.power;
        if (a.level != b.level) return a.level < b.level;
        if (a.role != b.role) return a.role > b.role;
        return a.at < b.at;  // equal records keep their order
    });
    Friends sorted;
    sorted.reserve(list.size());
    for (const Key& k : keys) sorted.push_back(std::move(list[k.at]));
    list.swap(sorted);
}

void QX_FriendMgr::removeFirst(Friends& list, unsigned int role) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->getRoleID() == role) {
            list.erase(it);
            return;
        }
}

namespace {

// u16 n and n records read by `read`; false when the count is missing or a record was cut.
template <class Read>
bool parseRecords(QX_FriendMgr::Friends& list, QX_MsgBuffer* b, bool clear, const char* what, Read read) {
    if (clear) list.clear();
    unsigned short n = 0;
    if (b == nullptr || !b->readU16(&n)) {
        QX_LOG("QX_FriendMgr: a %s list without its count", what);
        return false;
    }
    // Room for the records the bytes can hold at most (never the count alone).
    list.reserve(list.size() + std::min<size_t>(n, b->remaining() / 7));
    for (unsigned int i = 0; i < n; ++i) {
        if (b->remaining() == 0) {
            QX_LOG("QX_FriendMgr: %s list cut after %u of %u records", what, i, static_cast<unsigned int>(n));
            return false;
        }
        kite::RefPtr<QX_DataFriend> record = kite::RefPtr<QX_DataFriend>::adopt(new QX_DataFriend());
        const bool whole = read(record.get(), b);
        list.push_back(record);
        if (!whole) {
            QX_LOG("QX_FriendMgr: %s record %u of %u cut", what, i + 1, static_cast<unsigned int>(n));
            return false;
        }
    }
    return true;
}

}  // namespace

bool QX_FriendMgr::parseFriend(Friends& list, QX_MsgBuffer* b, bool clear) {
    return parseRecords(list, b, clear, "friend", [](QX_DataFriend* f, QX_MsgBuffer* m) { return f->readFull(m); });
}

bool QX_FriendMgr::parseExploreFriend(Friends& list, QX_MsgBuffer* b, bool clear) {
    const bool whole = parseRecords(list, b, clear, "candidate",
                                    [](QX_DataFriend* f, QX_MsgBuffer* m) { return f->readCandidate(m); });
    sortList(list);
    return whole;
}

// ---- Replies

const char* QX_FriendMgr::answerText(unsigned short reply, unsigned char code) {
    struct Row {
        unsigned short reply;
        unsigned char code;
        const char* text;
    };
    static const Row kRows[] = {
        {kFight.replyId, 1, "挑战失败，无此好友"},      {kFight.replyId, 2, "挑战失败，已经挑战"},
        {kFight.replyId, 3, "挑战失败，挑战次数不足"},  {kAdd.replyId, 1, "成功发送邀请."},
        {kAdd.replyId, 2, "已经是您的好友."},           {kAdd.replyId, 3, "邀请失败, 未知原因."},
        {kAdd.replyId, 4, "你的好友已满."},             {kAdd.replyId, 5, "已经发送过邀请了."},
        {kAdd.replyId, 6, "已达到申请加好友上限."},     {kAdd.replyId, 7, "对方已达到被申请加好友上限."},
        {kAgree.replyId, 1, "对方好友超过上限"},        {kAgree.replyId, 2, "你的好友超过上限"},
        {kAgree.replyId, 3, "对方已经是好友了"},        {kAgree.replyId, 4, "获取同意方信息失败"},
        {kAgree.replyId, 5, "获取请求方信息失败"},      {kSendEnergy.replyId, 1, "赠送精力成功"},
        {kSendEnergy.replyId, 2, "对方已经不是你的好友"}, {kSendEnergy.replyId, 3, "不可赠送"},
        {kGiveEnergy.replyId, 1, "精力值已满"},         {kGiveEnergy.replyId, 2, "领取对象错误"},
        {kGiveEnergy.replyId, 3, "没有可领取的精力"},   {kGiveEnergy.replyId, 4, "领取精力次数达到上限"},
    };
    if (reply == kDelete.replyId) return code == 1 ? "删除成功." : "删除失败, 未知原因.";
    for (const Row& row : kRows)
        if (row.reply == reply && row.code == code) return row.text;
    return nullptr;
}

void QX_FriendMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    switch (id) {
        case kFriendList.replyId: recvfriend_get_list(b); break;
        case kFight.replyId: recvfriend_fight(b); break;
        case kGetAddList.replyId: recvfriend_get_add_list(b); break;
        case kAdd.replyId: recvfriend_add(b); break;
        case kAddList.replyId: recvfriend_add_list(b); break;
        case kNewAdd: recvfriend_new_add(b); break;
        case kAgree.replyId: recvfriend_agree(b); break;
        case kRefuse.replyId: recvfriend_refuse(b); break;
        case kExplore.replyId: recvfriend_explore(b); break;
        case kDelete.replyId: recvfriend_delete(b); break;
        case kNotifyDelete: recvfriend_notify_delete(b); break;
        case kNewFriend: recvfriend_new(b); break;
        case kSendEnergy.replyId: recvfriend_send_energy(b); break;
        case kSendEnergyMe: recvfriend_send_energy_me(b); break;
        case kGiveEnergy.replyId: recvfriend_give_energy(b); break;
        case kGiveEnergyMe: recvfriend_give_energy_me(b); break;
        case kSyncMating: recvhomestead_sync_mating_cool_second(b); break;
        case kSyncPet: recvhomestead_sync_pet(b); break;
        case kSyncGold: recvhomestead_sync_add_enagy(b); break;
        default: break;
    }
}

void QX_FriendMgr::recvfriend_get_list(QX_MsgBuffer* b) {
    unsigned char type = 0;
    if (!b->readU8(&type)) {
        QX_LOG("QX_FriendMgr: a friend list without its type");
        return;
    }
    bool whole = true;
    if (type == 1) whole = parseFriend(friendList, b, true);
    else if (type == 2) whole = parseFriend(enemyList, b, true);
    if (!whole) return;  // the counters lie behind the list
    unsigned char v = 0;
    if (b->readU8(&v)) setGetEnergyLastTimes(v);
    if (b->readU8(&v)) setLimitGetEnergyTimes(v);
    if (b->readU8(&v)) setFightTimes(v);
}

void QX_FriendMgr::recvfriend_fight(QX_MsgBuffer* b) {
    closeBoxes();
    QX_DataFriend* rival = findFriend(getFightRoleID());
    if (rival == nullptr) return;
    rival->setCanFight(false);
    if (fightTimes_ > 0) --fightTimes_;
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    if (code != 0) {
        toast(answerText(kFight.replyId, code));
        return;
    }
    unsigned int coins = 0, reputation = 0;
    unsigned short ignored = 0;
    if (!b->readU32(&coins) || !b->readU32(&reputation) || !b->readU16(&ignored)) {
        QX_LOG("QX_FriendMgr: a friendly fight cut before its record");
        return;
    }
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> record(reader.recvfight_request(b));
    if (!record) return;
    record->setFightType(kFriendFightType);
    kite::Scene* scene = friendFightScene(record.get(), static_cast<int>(coins), static_cast<int>(reputation));
    if (scene) kite::Director::getInstance()->pushScene(scene);
}

void QX_FriendMgr::recvfriend_get_add_list(QX_MsgBuffer* b) {
    closeBoxes();
    parseExploreFriend(candidateList, b, true);
}

void QX_FriendMgr::recvfriend_explore(QX_MsgBuffer* b) { parseExploreFriend(candidateList, b, true); }

void QX_FriendMgr::recvfriend_add(QX_MsgBuffer* b) {
    closeBoxes();
    unsigned char code = 0;
    if (b->readU8(&code)) toast(answerText(kAdd.replyId, code));
}

void QX_FriendMgr::readRequests(QX_MsgBuffer* b, bool replace) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_FriendMgr: a request list without its count");
        return;
    }
    if (replace) requestList.clear();
    for (unsigned int i = 0; i < n; ++i) {
        if (b->remaining() == 0) {
            QX_LOG("QX_FriendMgr: request list cut after %u of %u", i, static_cast<unsigned int>(n));
            return;
        }
        kite::RefPtr<QX_DataMsgFriend> request = kite::RefPtr<QX_DataMsgFriend>::adopt(new QX_DataMsgFriend());
        const bool whole = request->read(b);
        requestList.emplace_back(request.get());
        if (!whole) {
            QX_LOG("QX_FriendMgr: request %u of %u cut", i + 1, static_cast<unsigned int>(n));
            return;
        }
    }
}

void QX_FriendMgr::recvfriend_add_list(QX_MsgBuffer* b) { readRequests(b, true); }

void QX_FriendMgr::recvfriend_new_add(QX_MsgBuffer* b) { readRequests(b, false); }

void QX_FriendMgr::recvfriend_agree(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (b->readU8(&code)) toast(answerText(kAgree.replyId, code));
}

void QX_FriendMgr::recvfriend_refuse(QX_MsgBuffer*) {}

void QX_FriendMgr::recvfriend_delete(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    toast(answerText(kDelete.replyId, code));
    if (code != 1) return;
    unsigned char list = 0;
    unsigned int role = 0;
    if (!b->readU8(&list) || !b->readU32(&role)) return;
    removeFirst(list == 1 ? friendList : enemyList, role);
}

void QX_FriendMgr::recvfriend_notify_delete(QX_MsgBuffer* b) {
    unsigned char flag = 0;
    unsigned int role = 0;
    if (b->readU8(&flag) && flag == 1 && b->readU32(&role)) removeFirst(friendList, role);
}

void QX_FriendMgr::recvfriend_new(QX_MsgBuffer* b) {
    unsigned char type = 0;
    if (!b->readU8(&type)) return;
    if (type == 1 || type == 2) {
        kite::RefPtr<QX_DataFriend> record = kite::RefPtr<QX_DataFriend>::adopt(new QX_DataFriend());
        const bool whole = type == 1 ? record->readFull(b) : record->readShort(b);
        if (!whole) QX_LOG("QX_FriendMgr: a new %s cut", type == 1 ? "friend" : "enemy");
        (type == 1 ? friendList : enemyList).push_back(record);
    }
    sortList(friendList);
}

void QX_FriendMgr::recvfriend_send_energy(QX_MsgBuffer* b) {
    closeBoxes();
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    if (code != 1) {
        toast(answerText(kSendEnergy.replyId, code));
        return;
    }
    unsigned int role = 0;
    if (!b->readU32(&role)) return;
    if (QX_DataFriend* f = findFriend(role)) {
        f->setCanSendEnergy(2);
        toast(answerText(kSendEnergy.replyId, 1));
    }
}

void QX_FriendMgr::recvfriend_send_energy_me(QX_MsgBuffer* b) {
    unsigned int role = 0;
    if (!b->readU32(&role)) return;
    if (QX_DataFriend* f = findFriend(role)) f->setCanGiveEnergy(true);
}

void QX_FriendMgr::recvfriend_give_energy(QX_MsgBuffer* b) {
    QX_Message* boxes = QX_Message::sharedQX_Message();
    boxes->removeALLMessage();
    unsigned char code = 0;
    if (!b->readU8(&code)) {
        QX_LOG("QX_FriendMgr: an energy collection without its code");
        return;
    }
    if (code >= 1 && code <= 4) {
        toast(answerText(kGiveEnergy.replyId, code));
        return;
    }
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_FriendMgr: an energy collection without its count");
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        unsigned int role = 0;
        if (!b->readU32(&role)) {
            QX_LOG("QX_FriendMgr: energy collection cut after %u of %u givers", i, static_cast<unsigned int>(n));
            break;
        }
        if (QX_DataFriend* f = findFriend(role)) {
            f->setCanGiveEnergy(false);
            f->setCanSendEnergy(2);
        }
    }
    unsigned char left = 0;
    if (b->readU8(&left)) setGetEnergyLastTimes(left);
    if (n == 1) {
        boxes->showMessage("获得1点精力并回赠好友1点精力");
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text, "总共领取了%d点精力,今天剩余领取次数%d", static_cast<int>(n),
                  static_cast<int>(getGetEnergyLastTimes()));
    boxes->showMessage("领取成功", text, "确定");
}

void QX_FriendMgr::recvfriend_give_energy_me(QX_MsgBuffer* b) {
    unsigned int role = 0;
    unsigned char state = 0;
    if (!b->readU32(&role) || !b->readU8(&state)) return;
    if (QX_DataFriend* f = findFriend(role)) f->setCanSendEnergy(state);
}

void QX_FriendMgr::recvhomestead_sync_mating_cool_second(QX_MsgBuffer* b) {
    unsigned int role = 0, seconds = 0;
    if (!b->readU32(&role)) return;
    QX_DataFriend* f = findFriend(role);
    if (f != nullptr && b->readU32(&seconds)) f->setMatingCoolSecond(seconds);
}

void QX_FriendMgr::recvhomestead_sync_pet(QX_MsgBuffer* b) {
    unsigned int role = 0;
    if (!b->readU32(&role)) return;
    QX_DataFriend* f = findFriend(role);
    if (f == nullptr) return;
    QX_FriendWireReader r(b);
    unsigned int tid = 0;
    unsigned short rank = 0;
    if (r.u32(tid)) f->setMonsterTID(static_cast<unsigned short>(tid & 0xFFFF));
    if (r.u16(rank)) f->setRank(rank);
}

void QX_FriendMgr::recvhomestead_sync_add_enagy(QX_MsgBuffer* b) {
    unsigned int role = 0;
    if (!b->readU32(&role)) return;
    QX_DataFriend* f = findFriend(role);
    if (f == nullptr) return;
    QX_FriendWireReader r(b);
    unsigned int v = 0;
    if (r.u32(v)) f->setBeginGold(v);
    if (r.u32(v)) f->setEndGold(v);
    if (r.u32(v)) f->setBeginBadge(v);
    if (r.u32(v)) f->setEndBadge(v);
}
