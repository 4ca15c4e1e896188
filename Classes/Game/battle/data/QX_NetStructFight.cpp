/*
 * Decodes battle replies into a fight record and a reward block, and acts on the chapter battle's
 * answer code. A list is read as a count followed by entries that are taken whole, and reading
 * stops at the first one that falls short. For code 1 the readers share one buffer and must run in
 * wire order: fight record, reward block, stars. The context given to the constructor is then
 * copied into the block, and the installed hook turns record and block into a scene. The other
 * known codes end in a message or an energy offer and yield null.
 */
#include "QX_NetStructFight.h"

#include <algorithm>
#include <cstdio>

#include "CCFunctionInterface.h"
#include "QX_ActionData.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_RechargeSystem.h"
#include "QX_RoleData.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

// The fixed part of one fighter and of one action before its targets, after them.
constexpr size_t kFighterBytes = 8 + 2 + 1 + 8 + 8 + 4 + 1;
// Head and tail take 4 and 6 bytes; the targets between them vary in number, so an action needs at
// least 10 bytes.
constexpr size_t kActionHeadBytes = 1 + 1 + 2;
constexpr size_t kActionTailBytes = 1 + 4 + 1;

// Counts and flags travel as unsigned 16-bit values but are judged as signed: 0xFFFF becomes -1,
// which the callers treat as none.
int16_t asSigned(uint16_t v) { return static_cast<int16_t>(v); }

}  // namespace

QX_Hook<kite::Scene*(recvfight*, p_reward*, unsigned short, const char*, bool)> QX_NetStructFight::chapterBattleScene{
    "QX_NetStructFight::chapterBattleScene"};

// Asks isAlive() first, so building a reader never creates the role record; without one both
// values stay 0.
QX_NetStructFight::QX_NetStructFight() {
    if (QX_RoleData::isAlive()) {
        level_ = QX_RoleData::getInstance()->getLevel();
        experience_ = static_cast<long long>(QX_RoleData::getInstance()->getEXP());
    }
}

QX_NetStructFight::QX_NetStructFight(int level, long long experience, const char* tag, int energy,
                                     int discoveryTimes, int bestScore, unsigned short dungeonLevel)
    : level_(level),
      experience_(experience),
      tag_(tag ? tag : ""),
      hasTag_(tag != nullptr),
      energy_(energy),
      discoveryTimes_(discoveryTimes),
      bestScore_(bestScore),
      dungeonLevel_(dungeonLevel) {}

// A short tag is filled on the right: "12" gives "120000". An empty one gives six zeros, so
// hasTag() is what tells a missing tag apart.
std::string QX_NetStructFight::bossTag() const {
    std::string out = tag_.substr(0, recvfight::kTagLength);
    out.resize(recvfight::kTagLength, '0');
    return out;
}

// The record comes back even when the buffer is null or cut, with whatever was read whole. Callers
// who need to know about a cut use structDatas directly.
recvfight* QX_NetStructFight::recvfight_request(QX_MsgBuffer* buffer) {
    recvfight* record = recvfight::create();
    record->bossTag = bossTag();
    if (buffer) structDatas(buffer, record);
    return record;
}

bool QX_NetStructFight::structDatas(QX_MsgBuffer* buffer, recvfight* record) {
    if (buffer == nullptr || record == nullptr) return false;
    QX_MsgBuffer::FieldReader in(*buffer);
    uint16_t fighters = 0;
    if (!in.u16(&fighters)) {
        QX_LOG("recvfight: the fighter count is cut");
        return false;
    }
    // Nothing is sized by the wire's count: at most what the bytes left can hold.
    record->fighters.reserve(std::min<size_t>(fighters, in.remaining() / kFighterBytes));
    for (unsigned i = 0; i < fighters; ++i) {
        // The 32 bytes are claimed at once, so the field reads below need no checks of their own
        // and a half-read fighter never enters the list.
        auto r = in.record(kFighterBytes);
        if (!r) {
            QX_LOG("recvfight: fighter %u of %u is cut", i + 1, fighters);
            return false;
        }
        p_fighter f;
        r.u64(&f.id);
        r.u16(&f.typeId);
        r.u8(&f.position);
        r.u64(&f.hp);
        r.u64(&f.hpMax);
        r.u32(&f.sp);
        r.u8(&f.rank);
        record->fighters.push_back(f);
    }
    // Only logged; reading goes on, since the layout of what follows is the same.
    if (fighters == 1) QX_LOG("Error: only one fighter in the struct!");

    uint16_t actions = 0;
    if (!in.u16(&actions)) {
        QX_LOG("recvfight: the action count is cut");
        return false;
    }
    QX_ActionData* table = QX_ActionData::getInstance();
    std::vector<p_action>& list = record->actions;
    // Ten bytes is the smallest action, so with 100 bytes left at most 10 places are reserved,
    // even if the count says 60000.
    list.reserve(std::min<size_t>(actions, in.remaining() / (kActionHeadBytes + kActionTailBytes)));
    bool cut = false;
    for (unsigned i = 0; i < actions && !cut; ++i) {
        p_action a;
        uint16_t count = 0;
        auto head = in.record(kActionHeadBytes);
        if (!head) {
            cut = true;
            break;
        }
        head.u8(&a.unit);
        head.u8(&a.actionId);
        head.u16(&count);
        // Read as signed: a negative count has no targets. Up to 7 are kept,
        // the rest read and dropped; a 0 ends the targets.
        const int n = std::max<int>(0, asSigned(count));
        // Taken as one block of n bytes, so the tail is found right after it however many targets
        // are kept. With n = 0 the loop below does not run.
        auto targets = in.record(static_cast<size_t>(n));
        if (!targets) {
            cut = true;
            break;
        }
        bool ended = false;
        // For example the bytes 3, 5, 0, 7 keep 3 and 5: once a 0 is seen, later values are
        // ignored.
        for (int k = 0, kept = 0; k < n; ++k) {
            int8_t t = 0;
            targets.u8(&t);
            if (t == 0) ended = true;
            if (!ended && kept < p_action::kMaxTargets) a.targets[kept++] = t;
        }
        auto tail = in.record(kActionTailBytes);
        if (!tail) {
            cut = true;
            break;
        }
        tail.u8(&a.spChange);
        tail.u32(&a.hpChange);
        tail.u8(&a.flags);
        // Looked up once here for the playback. This is null for an id below 101 that the table
        // lacks, so users of the action must check it.
        a.action = table->getActionByID(a.actionId);
        list.push_back(std::move(a));
    }
    // The wire lists the last step first.
    std::reverse(list.begin(), list.end());
    // Tested after the reversal, so a cut record also holds its whole actions in playing order.
    // Since the wire starts with the last step, the steps lost are the earliest ones.
    if (cut) {
        QX_LOG("recvfight: action %zu of %u is cut", list.size() + 1, actions);
        return false;
    }
    uint8_t result = 0;
    if (!in.u8(&result)) {
        QX_LOG("recvfight: the result is cut");
        return false;
    }
    // Stored as signed, so a wire byte of 255 becomes -1.
    record->result = static_cast<int8_t>(result);
    return true;
}

p_reward* QX_NetStructFight::recvfight_reward(QX_MsgBuffer* buffer) {
    p_reward* block = p_reward::create();
    uint16_t flag = 0;
    // The flag is consumed here, and recvfight_reward_body expects the cursor just behind it. A
    // value from 0x8000 up is negative when signed and so counts as no reward.
    if (buffer == nullptr || !buffer->readU16(&flag) || asSigned(flag) <= 0) return block;
    recvfight_reward_body(buffer, block);
    return block;
}

// Fills the block in wire order: two amounts, entries, coins, item views, pet views, last amount.
// On a cut, the fields and entries already read stay in the block, so a false result does not mean
// that it is empty.
bool QX_NetStructFight::recvfight_reward_body(QX_MsgBuffer* buffer, p_reward* block) {
    if (buffer == nullptr || block == nullptr) return false;
    QX_MsgBuffer::FieldReader in(*buffer);
    uint16_t count = 0;
    if (!in.u32(&block->firstAmount) || !in.u32(&block->experience) || !in.u16(&count)) {
        QX_LOG("recvfight_reward: the block is cut");
        return false;
    }
    for (int i = 0, n = std::max<int>(0, asSigned(count)); i < n; ++i) {
        // Six bytes: type 1, value 4, extra 1.
        auto r = in.record(6);
        if (!r) {
            QX_LOG("recvfight_reward: entry %d of %d is cut", i + 1, n);
            return false;
        }
        p_reward::Entry e;
        r.u8(&e.type);
        r.u32(&e.value);
        r.u8(&e.extra);
        block->entries.push_back(e);
    }
    if (!in.u32(&block->coins) || !in.u16(&count)) {
        QX_LOG("recvfight_reward: the coins are cut");
        return false;
    }
    for (int i = 0, n = std::max<int>(0, asSigned(count)); i < n; ++i) {
        // Also six bytes, but split 2, 1, 1, 2. The two single bytes go through locals because the
        // view's fields are wider.
        auto r = in.record(6);
        if (!r) {
            QX_LOG("recvfight_reward: item view %d of %d is cut", i + 1, n);
            return false;
        }
        p_item_view v;
        uint8_t first = 0, second = 0;
        uint16_t number = 0;
        r.u16(&v.templateId);
        r.u8(&first);
        r.u8(&second);
        r.u16(&number);
        v.first = first;
        v.second = second;
        v.count = asSigned(number);
        block->views.push_back(v);
    }
    if (!in.u16(&count)) {
        QX_LOG("recvfight_reward: the pet views are cut");
        return false;
    }
    for (int i = 0, n = std::max<int>(0, asSigned(count)); i < n; ++i) {
        // Three 16-bit values in reverse order to the item views: second, first, then the template
        // id. Swapping these reads would still parse but mix up the fields.
        auto r = in.record(6);
        if (!r) {
            QX_LOG("recvfight_reward: pet view %d of %d is cut", i + 1, n);
            return false;
        }
        p_item_view v;
        r.u16(&v.second);
        r.u16(&v.first);
        r.u16(&v.templateId);
        // The wire gives no count for a pet, so -1 is stored. Pets share the list with the items
        // and come after them.
        v.count = -1;
        block->views.push_back(v);
    }
    if (!in.u32(&block->lastAmount)) {
        QX_LOG("recvfight_reward: the last amount is cut");
        return false;
    }
    return true;
}

p_reward* QX_NetStructFight::recvfight_sore(QX_MsgBuffer* buffer, p_reward* block) {
    uint8_t stars = 0;
    // If the byte is not there, the block's stars stay as they were.
    if (buffer && block && buffer->readU8(&stars)) block->stars = static_cast<int8_t>(stars);
    return block;
}

namespace {

// Looks only in the running scene, and does nothing when there is none.
void closePopup() {
    if (kite::Scene* s = kite::Director::getInstance()->runningScene()) s->removeChildByTag(QX_NetStructFight::kPopupTag);
}

}  // namespace

void QX_NetStructFight::offerEnergy() {
    // A true answer means the shortage has been dealt with there, so no box is shown on top.
    if (QX_RechargeSystem::getInstance()->showRechargeWndByType(1, NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
        return;
    QX_RoleData* role = QX_RoleData::getInstance();
    const int price = role->getNeedGoldByTime(kBuyTimes_Energy);
    // The limit less what was already bought: a limit of 5 with 3 purchases leaves 2. Zero or less
    // falls through to the branches below.
    const int left = role->getNowBuyLimit(kBuyTimes_Energy) - static_cast<int>(role->getEnergyBuyTimes());
    QX_Message* msg = QX_Message::getInstance();
    if (left >= 1) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "训练师, 您的精力不足了, 您可以消耗%d宝石, 来补充20点精力, 您今天还可以购买 %d次。", price, left);
        msg->showMessage("提示", text, "确定", "取消", role, KITE_OBJECT_CALL(QX_RoleData::goBuyEnergy), nullptr);
    } else if (role->getVipLevel() > 24) {
        msg->showMessage("今日精力购买次数已达上限");
    } else {
        // Reached with no purchase left at VIP level 24 or lower: the box offers a recharge, while
        // level 25 and up just gets the notice above.
        msg->showMessage("提示",
                         "训练师，您的精力不足了，并且今日的精力回复的次数已经使用完毕，充值成为更高级的VIP，可以立马增加回复次数",
                         "充值", "取消", role, KITE_OBJECT_CALL(QX_RoleData::goCharge), nullptr);
    }
}

// A null buffer or a missing code byte returns null with *code untouched, so callers should set it
// beforehand.
p_reward* QX_NetStructFight::recvbattle_challenge(QX_MsgBuffer* buffer, const char* background, unsigned char* code) {
    uint8_t c = 0;
    if (buffer == nullptr || !buffer->readU8(&c)) {
        QX_LOG("recvbattle_challenge: the code is cut");
        return nullptr;
    }
    // These two bytes follow the code and must be passed over before the fight record begins.
    buffer->skipU16();
    if (code) *code = c;
    switch (c) {
        case 1: {
            // The references keep record and block alive while the hook runs. The three reads move
            // the same cursor, so their order is fixed.
            kite::RefPtr<recvfight> record = recvfight_request(buffer);
            kite::RefPtr<p_reward> block = recvfight_reward(buffer);
            recvfight_sore(buffer, block.get());
            record->setFightType(kChapterFightType);
            block->previousBestScore = bestScore_;
            bool firstFailure = false;
            block->previousExperience = experience_;
            // The earlier level, energy and discovery times are kept only for result 1; any other
            // result stores -1 as the level and zeros for the rest.
            if (record->result == 1) {
                block->previousLevel = static_cast<int16_t>(level_);
                block->previousEnergy = energy_;
                block->previousDiscoveryTimes = discoveryTimes_;
            } else {
                block->previousLevel = -1;
                block->previousEnergy = 0;
                block->previousDiscoveryTimes = 0;
                QX_RoleData* role = QX_RoleData::getInstance();
                // The flag is set at once, so firstFailure is true for one fight only and later
                // failures pass false.
                if (!role->getPveHasFailed()) {
                    role->setPveHasFailed(true);
                    firstFailure = true;
                }
            }
            kite::Scene* scene = chapterBattleScene(record.get(), block.get(), dungeonLevel_, background, firstFailure);
            // Without a scene nothing is pushed, yet the block is still returned.
            if (scene) kite::Director::getInstance()->pushScene(scene);
            // The local reference ends with this return and the block then lives on its
            // autorelease, so a caller who keeps it longer must retain it.
            return block.get();
        }
        case 2:
            closePopup();
            QX_Message::getInstance()->showMessage("此关卡已经达到今日的远征上限");
            return nullptr;
        // closePopup() is not called for this code, unlike for 2 and 4.
        case 3:
            offerEnergy();
            return nullptr;
        case 4:
            closePopup();
            QX_Message::getInstance()->showMessage("", "训练师, 您还不能决斗这个章节！", "确定");
            return nullptr;
        // An unknown code shows nothing; the caller can tell it from the handled refusals only
        // through *code.
        default:
            return nullptr;
    }
}
