/*
 * Runs the arena's request and reply cycle. A list reply replaces the ranking rows and the
 * player's rank, marking which rows may be challenged. A duel request goes out only with counts
 * left, and its reply either updates the rank and pushes a battle scene or reports why no duel
 * took place. Both replies enter through onMsgRecv and share the stored rank and target row.
 */
#include "QX_DataPVPMgr.h"

#include <cstdio>
#include <vector>

#include "CCFunctionInterface.h"
#include "QX_DataPVPRank.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_RechargeSystem.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/scene/Director.h"
#include "p_result_ranking.h"
#include "recvfight.h"

namespace {

QX_Message* msg() { return QX_Message::sharedQX_Message(); }

}  // namespace

QX_Hook<kite::Scene*(recvfight*, p_result_ranking*, const char*)> QX_DataPVPMgr::arenaBattleScene{
    "QX_DataPVPMgr::arenaBattleScene"};

QX_DataPVPMgr::QX_DataPVPMgr() : list_(kite::ObjectArray::create()), target_(QX_DataPVPRank::create()) {
    // Started last, when the list and the target row exist, because the reply handlers use them
    // unchecked.
    replies_.start();
}

bool QX_DataPVPMgr::sendpvp_get_list() {
    getInstance();
    return QX_Request::send(kArenaList);
}

bool QX_DataPVPMgr::sendpvp_fight(unsigned int roleId, unsigned short rank) {
    getInstance();
    // With no counts left nothing is sent; checkTimes has already made its offer.
    if (!checkTimes()) return true;
    msg()->showMessage("", kFightWait);
    QX_Request::send(kArenaFight, [&](QX_MsgBuffer& b) {
        b.writeU32(roleId);
        b.writeU16(rank);
    });
    return true;
}

// The target is a copy in the manager's own row, because list rows may be rewritten by the next
// list. The head and the challenge flag are not copied.
void QX_DataPVPMgr::setTarget(QX_DataPVPRank* row) {
    if (row == nullptr) return;
    QX_DataPVPRank* t = target_.get();
    t->setRoleFightPower(row->getRoleFightPower());
    t->setIsMale(row->getIsMale());
    t->setRoleID(row->getRoleID());
    t->setRoleLevel(row->getRoleLevel());
    t->setName(row->getName());
    t->setRoleRank(row->getRoleRank());
    t->setRoleTitle(row->getRoleTitle());
}

// Three bands by own rank. Above 15, any rank past 10 is open, and from 7 to 15 only the five
// ranks just ahead. Up to 6, it is any other rank up to 6.
bool QX_DataPVPMgr::canFight(unsigned short own, unsigned short target) {
    if (own > 15) return target > 10;
    // From rank 10, targets 5 to 9 give 4 to 0 and pass. Target 10 gives -1, which the cast wraps
    // to 65535, so the player's own rank and worse ones fail the same test.
    if (own >= 7) return static_cast<unsigned short>(own - 1 - target) <= 4;
    return target <= 6 && target != own;
}

bool QX_DataPVPMgr::checkTimes() {
    if (QX_RoleData::getInstance()->getPVPTimes() > 0) return true;
    offerCounts();
    return false;
}

void QX_DataPVPMgr::offerCounts() {
    // A refill window that opens ends the offer; the boxes below are the fallback.
    if (QX_RechargeSystem::getInstance()->showRechargeWndByType(
            kShortageKind, NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
        return;
    QX_RoleData* role = QX_RoleData::getInstance();
    const int price = role->getNeedGoldByTime(kBuyTimes_Pvp);
    const int limit = role->getNowBuyLimit(kBuyTimes_Pvp);
    const int bought = role->getPvpBuyTimes();
    // With a limit of 5 and 4 bought, the box offers purchase number 5. With 5 bought, the VIP
    // level decides between the limit notice and the recharge box.
    if (limit - bought >= 1) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "训练师, 您是否需要花费 %d 宝石, 购买 %d 次竞技场次数?\n这是今日的第%d次购买, "
                      "当前VIP等级每日购买的次数上限是%d次",
                      price, static_cast<int>(role->getPvpRecoveryTimes()), bought + 1, limit);
        msg()->showMessage("购买竞技场次数", text, "确定", "取消", role, KITE_OBJECT_CALL(QX_RoleData::goBuyPvpTimes),
                           nullptr);
    } else if (role->getVipLevel() > 24) {
        msg()->showMessage("今日的竞技场次数已经达到上限");
    } else {
        msg()->showMessage("购买次数达到上限",
                           "训练师, 您的竞技场次数不足了, 并且今日的回复次数已经使用完毕, 充值成为更高级的VIP, "
                           "可以立马增加回复次数",
                           "充值", "取消", role, KITE_OBJECT_CALL(QX_RoleData::goCharge), nullptr);
    }
}

void QX_DataPVPMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) return;
    if (id == kArenaList.replyId) recvpvp_get_list(b);
    else if (id == kArenaFight.replyId) recvpvp_fight(b);
}

void QX_DataPVPMgr::recvpvp_get_list(QX_MsgBuffer* b) {
    // Rows only the list holds are written again for the new list; a row a window
    // still holds keeps what it showed, and a new row takes its place.
    std::vector<kite::RefPtr<QX_DataPVPRank>> spare;
    // The spare references must be taken before the list is cleared, or rows held only by the list
    // would be freed. A count of 1 means that the list is the sole holder.
    spare.reserve(list_->count());
    for (unsigned int i = 0; i < list_->count(); ++i) {
        auto* row = static_cast<QX_DataPVPRank*>(list_->objectAtIndex(i));
        if (row->retainCount() == 1) spare.emplace_back(row);
    }
    // Cleared before parsing, so a reply cut at the own rank leaves an empty list and the earlier
    // rank.
    list_->removeAllObjects();
    unsigned short own = 0;
    if (!b->readU16(&own)) {
        QX_LOG("recvpvp_get_list myRank fail.");
        return;
    }
    roleRank_ = own;
    unsigned short n = 0;
    // A missing count is taken as zero rows; the player's own row can still follow.
    if (!b->readU16(&n)) n = 0;
    QX_MsgBuffer::FieldReader in(*b);
    for (unsigned int i = 0; i < n; ++i) {
        // {u32 role id, u8 male, u8 level, u8 title}, the name (u16 length and bytes),
        // {u64 fight power, u16 rank, u32 head}: a row cut anywhere ends the list.
        auto head = in.record(kRowHeadBytes);
        unsigned short length = 0;
        const bool headWhole = head && in.u16(&length) && in.remaining() >= length;
        // The reader's position is the buffer size less what remains: with 100 bytes and 60
        // remaining, the name starts at offset 40. The name has no terminator of its own, so its
        // length goes with it.
        const char* name = headWhole ? reinterpret_cast<const char*>(b->data()) + (b->size() - in.remaining()) : nullptr;
        if (headWhole) in.record(length);
        auto tail = headWhole ? in.record(kRowTailBytes) : QX_MsgBuffer::FieldReader::Record(nullptr, nullptr);
        if (!tail) {
            QX_LOG("parse recvpvp_fight fail.");
            break;
        }
        unsigned int roleId = 0, headId = 0;
        unsigned char male = 0, level = 0, title = 0;
        unsigned long long power = 0;
        unsigned short rank = 0;
        head.u32(&roleId);
        head.u8(&male);
        head.u8(&level);
        head.u8(&title);
        tail.u64(&power);
        tail.u16(&rank);
        tail.u32(&headId);
        kite::RefPtr<QX_DataPVPRank> row;
        if (!spare.empty()) {
            row = std::move(spare.back());
            spare.pop_back();
        } else {
            row = kite::RefPtr<QX_DataPVPRank>::adopt(new QX_DataPVPRank());
        }
        // Each field is set, the flag included, because a reused row still carries its old values.
        row->setRoleID(roleId);
        row->setIsMale(male);
        row->setRoleLevel(level);
        row->setRoleTitle(title);
        row->setName(name, length);
        row->setRoleFightPower(power);
        row->setRoleRank(rank);
        row->setHead(headId);
        row->setCanFight(canFight(own, rank));
        list_->addObject(row.get());
    }
    // Also reached after a cut row, so the player's row follows whatever was read whole.
    if (own == 11 || own > 15) appendOwnRow();
}

void QX_DataPVPMgr::appendOwnRow() {
    QX_RoleData* role = QX_RoleData::getInstance();
    QX_DataPVPRank* row = new QX_DataPVPRank();
    row->setRoleID(static_cast<unsigned int>(role->getUID()));
    row->setIsMale(role->getSex());
    row->setRoleLevel(static_cast<unsigned char>(role->getLevel() & 0xFF));
    row->setRoleTitle(role->getTitle());
    row->setName(role->getName());
    row->setRoleFightPower(QX_TeamData::getInstance()->getFightPower());
    row->setRoleRank(roleRank_);
    list_->adoptObject(row);
}

void QX_DataPVPMgr::recvpvp_fight(QX_MsgBuffer* b) {
    // Done before the code is read, so the waiting layer goes away even when the reply is cut.
    msg()->removeALLMessage();
    unsigned char code = 0;
    if (!b->readU8(&code)) {
        QX_LOG("recvpvp_fight: the code is cut");
        return;
    }
    switch (code) {
        case 1: {
            unsigned short newRank = 0, flag = 0;
            unsigned int gain = 0;
            if (!b->readU16(&newRank) || !b->readU32(&gain) || !b->readU16(&flag)) {
                QX_LOG("recvpvp_fight: the result is cut");
                return;
            }
            // With a zero flag no record is read, and the stored rank stays unchanged.
            if (flag == 0) return;
            QX_NetStructFight reader;
            kite::RefPtr<recvfight> record = reader.recvfight_request(b);
            if (!record) return;
            record->setFightType(kArenaFightType);
            kite::RefPtr<p_result_ranking> result = p_result_ranking::create();
            result->win = record->result != 0 ? 1 : 0;
            result->target = target_;
            // Taken before a win overwrites the stored rank: a win from 12 to 9 gives an old rank
            // of 12 and a new one of 9. A loss leaves the stored rank alone.
            result->oldRank = roleRank_;
            result->gain = gain;
            if (result->win) {
                result->newRank = newRank;
                roleRank_ = newRank;
            }
            kite::Director* director = kite::Director::getInstance();
            kite::Scene* scene = arenaBattleScene(record.get(), result.get(), nullptr);
            // The rank change above stands even when no scene can be shown.
            if (director->runningScene() && scene) director->pushScene(scene);
            else QX_LOG("recvpvp_fight: no battle scene to show the duel in");
            return;
        }
        case 2:
            msg()->showMessage("", "发起决斗失败, 对方训练师的排名已经发生变化, 请重新选择.", "确定");
            return;
        // The server can also find the counts used up, which leads to the same offer as the check
        // before sending.
        case 3: offerCounts(); return;
        case 4: QX_LOG("发起决斗失败，点得太快了，上一次战斗还在计算中"); return;
        case 5: QX_LOG("发起决斗失败，该主攻正在被别的玩家决斗中"); return;
        case 6: QX_LOG("发起决斗失败，不能决斗自己"); return;
        default: QX_LOG("recvpvp_fight fail. errcode:%d", code); return;
    }
}
