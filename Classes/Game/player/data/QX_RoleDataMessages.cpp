// The player record's reply handler, its requests, the purchases of tries and
// the payment receipts.
#include "QX_RoleData.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CCFunctionInterface.h"
#include "NSGameHelperNodes.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_DEHelpers.h"
#include "QX_DEMgr.h"
#include "QX_FirstPayTemplete.h"
#include "QX_GVMgr.h"
#include "QX_GameInfo.h"
#include "QX_GuardedText.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MsgBuffer.h"
#include "QX_RechargeSystem.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "QX_RoleFeatureLinks.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

namespace {

// Asks whether to recharge because gems are short. The five goBuy checks and result 2 of
// recvrolebuy_energy use it, each through confirmCharge, whose two buttons answer the question.
const char* const kGemsShort = "您的宝石不足, 是否要立即进行充值？";
// Wait passed with the box that goes up before a purchase request. It can be this long because
// recvrolebuy_energy removes the box itself once it has read the result and the kind. The
// rule-fight purchase passes 15 instead.
const float kPurchaseWait = 600.0f;

QX_Message* msg() { return QX_Message::sharedQX_Message(); }

// Sends one request; the record exists first, so its handler is registered
// before the reply can arrive.
bool sendRequest(const QX_RequestIds& ids, const QX_Request::Fields& fields = nullptr) {
    QX_RoleData::getInstance();
    return QX_Request::send(ids, fields);
}

// A null pointer is written as an empty text: building a std::string from null would be undefined,
// and leaving the field out would shift the ones written after it.
void writeText(QX_MsgBuffer& b, const char* text) {
    std::string t = text ? text : "";
    b.Write(t.data(), static_cast<unsigned int>(t.size()));
}

// Reads and drops a text.
void dropText(QX_MsgBuffer* b) {
    // The text comes back in a buffer the caller has to free. free accepts null, so a failed read
    // needs no check. Reading it still matters when the text is dropped, since it moves the buffer
    // on to the fields behind it.
    char* text = b->ReadString();
    std::free(text);
}

}  // namespace

// ---- Requests

bool QX_RoleData::sendrole_buy_energy(unsigned char kind) {
    // The kind goes out as one byte and comes back in the reply, where recvrolebuy_energy switches
    // on the numbers 1 to 5; kDailyBuy is indexed by the same numbers. Renumbering the kBuyTimes
    // values would therefore break the message, the reply and the price lookup together.
    msg()->showMessage("", 2000.0f);
    return sendRequest(kBuyEnergy, [&](QX_MsgBuffer& b) { b.writeU8(kind); });
}

bool QX_RoleData::sendrole_setting() { return sendRequest(kSetting); }

bool QX_RoleData::sendrole_buy_coin_value() { return sendRequest(kBuyCoinValue); }

bool QX_RoleData::send_role_change_name(const char* name) {
    // The reply carries just a result byte, not the name, so the wanted name is parked here before
    // the request leaves. recvrole_change_name moves it into name_ once the server agrees; until
    // then the old name stays in use.
    getInstance()->pendingName_ = name ? name : "";
    return sendRequest(kRename, [&](QX_MsgBuffer& b) { writeText(b, name); });
}

// Leaves the local flags alone. They change in recvrole_push_setting, when the server sends the
// kind and value back with result 1, so a refused change needs no undoing.
bool QX_RoleData::sendrole_push_setting(unsigned char kind, unsigned short value) {
    return sendRequest(kPushSetting, [&](QX_MsgBuffer& b) {
        b.writeU8(kind);
        b.writeU16(value);
    });
}

bool QX_RoleData::sendrole_change_location() {
    // Held in a local string so that the pointer from c_str() stays valid while the lambda writes
    // the field.
    const std::string city = NSDataExchange::g_LocationName.get();
    return sendRequest(kChangeLocation, [&](QX_MsgBuffer& b) { writeText(b, city.c_str()); });
}

bool QX_RoleData::sendrole_token(const char* token) {
    return sendRequest(kToken, [&](QX_MsgBuffer& b) { writeText(b, token); });
}

bool QX_RoleData::sendrole_pay_ios(const char* receipt, const char* product) {
    const std::string mac = QX_ClientSocket::getInstance()->getMacAddress();
    // Nothing in the buffer names the fields, so the order of these writes is the message layout:
    // receipt, number, product, address, closing byte. Adding, dropping or swapping one changes
    // how the rest is read. The lambda captures locals by reference, so it has to run before this
    // method returns.
    return sendRequest(kPayIos, [&](QX_MsgBuffer& b) {
        writeText(b, receipt);
        b.writeU32(1001);
        writeText(b, product);
        writeText(b, mac.c_str());
        b.writeU8(0);
    });
}

bool QX_RoleData::sendrole_pay_91(const char* order, unsigned int value, const char* text) {
    const std::string mac = QX_ClientSocket::getInstance()->getMacAddress();
    // Same idea as the iOS request with a different layout: the number comes from the caller
    // instead of being fixed, and no byte follows the address.
    return sendRequest(kPay91, [&](QX_MsgBuffer& b) {
        writeText(b, order);
        b.writeU32(value);
        writeText(b, text);
        writeText(b, mac.c_str());
    });
}

bool QX_RoleData::sendinvite_info() { return sendRequest(kInviteInfo); }

// ---- The reply handler

void QX_RoleData::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) return;
    unsigned char u8 = 0;
    unsigned short u16 = 0;
    unsigned int u32 = 0;
    unsigned long long u64 = 0;
    switch (id) {
        case 10102: recvrole_info(b); break;
        case 10106: recvrolebuy_energy(b); break;
        case 10107:
            if (b->readU16(&u16)) {
                // m_Level is set first because the next line passes it on. The coin purchase value
                // is then requested again, so each level message also costs one request.
                m_Level = u16;
                QX_DEMgr::getInstance()->setLevel(m_Level);
                sendrole_buy_coin_value();
                QX_GVMgr::getInstance()->roleLevelUp();
            }
            break;
        case 10108:
            if (b->readU64(&u64)) m_EXP = u64;
            break;
        case 10109:
            if (b->readU32(&u32)) {
                // The record keeps the full 32-bit amount; just the number handed to QX_DEMgr goes
                // through clampAmount. Reputation below works the same way.
                m_Coin = u32;
                QX_DEMgr::getInstance()->setCoinNum(QX_DEMgr::clampAmount(m_Coin), "金币");
            }
            break;
        case 10110:
            if (b->readU32(&u32)) {
                m_Reputation = u32;
                QX_DEMgr::getInstance()->setCoinNum(QX_DEMgr::clampAmount(m_Reputation), "浆果");
            }
            break;
        case 10111:
            if (b->readU32(&u32)) {
                // Gems come in two parts, m_Gold here and m_GoldBoune in 10112, each with its own
                // message. Either one calls reportGems, after the new part is stored.
                m_Gold = static_cast<int>(u32);
                reportGems();
            }
            break;
        case 10112:
            if (b->readU32(&u32)) {
                m_GoldBoune = static_cast<int>(u32);
                reportGems();
            }
            break;
        case 10113:
            if (b->readU8(&u8)) {
                // The VIP level picks the row in currentVipRow, so the purchase limits follow it
                // without further work. The challenge counts are held in the record and have to be
                // requested again.
                m_VipLevel = u8;
                sendrole_challengegod_info();
            }
            break;
        case 10114:
            // The two reads are checked separately: if the message ends after the count, the new
            // count is kept and the old time stays. 10115 and 10116 follow the same pattern.
            if (b->readU16(&u16)) setEnergyValue(u16);
            if (b->readU32(&u32)) m_NextEnergyTime = u32;
            break;
        case 10115:
            if (b->readU8(&u8)) {
                QX_LOG("discovery %d", u8);
                setDiscoveryValue(u8);
            }
            if (b->readU32(&u32)) m_NextDscvTime = u32;
            break;
        case 10116:
            if (b->readU8(&u8)) m_PVPTimes = u8;
            if (b->readU32(&u32)) m_NextPvpcvTime = u32;
            break;
        case 10117: break;  // plunder tries: not kept
        case 10118:
            if (b->readU8(&u8)) m_RandomPVPTime = u8;
            break;
        case 10119:
            if (b->readU8(&u8)) m_SinglePVPTime = u8;
            break;
        case 10121:
            if (b->readU8(&u8)) m_Title = u8;
            break;
        case 10122:
            if (b->readU8(&u8)) m_EnCounterFreeNum = u8;
            break;
        case 10123:
            if (b->readU8(&u8)) m_WeiboCount = u8;
            break;
        case 10125: recvrole_setting(b); break;
        case 10129:
            if (b->readU32(&u32)) m_BuyConinValue = u32;
            break;
        case 10131:
        case 11958:
            // These two messages carry a 32-bit id in front of the result that recvrole_pay
            // expects, so it has to be taken off first. 10196 has no such id and goes straight to
            // recvrole_pay.
            if (b->readU32(&u32)) m_PayInfoId = u32;
            recvrole_pay(b);
            break;
        case 10142: recvrole_change_name(b); break;
        case 10151: recvrole_push_setting(b); break;
        case 10181: break;
        case 10186:
            // Both maxima pass through u8, so each is stored before the next read overwrites it.
            // The order, energy and then discovery, is that of the message.
            if (b->readU8(&u8)) m_EnergyMax = u8;
            if (b->readU8(&u8)) m_DiscoveryTimesMax = u8;
            break;
        case 10191: recvrole_pay_ios(b); break;
        case 10196: recvrole_pay(b); break;
        case 10531: recvactivate_result(b); break;
        case 11802: recvinvite_info(b); break;
        case 12702: recvchallengegod_info(b); break;
        default: break;
    }
}

// Copies a counted block of bytes into settings_, which holds kMaxSettings of them. With three
// bytes more than that announced, the loop still reads them but stores none of the three, so the
// array is not overrun and the buffer ends up behind the block.
void QX_RoleData::recvrole_setting(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return;
    unsigned short kept = 0;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned char value = 0;
        if (!b->readU8(&value)) break;
        if (kept < kMaxSettings) settings_[kept++] = value;  // the rest is read and dropped
    }
    if (n > kMaxSettings) QX_LOG("settings block of %d bytes: the first %d are kept", n, kMaxSettings);
    // Counts the bytes stored, not the bytes announced. If 10 are announced and the message ends
    // after 6, the count is 6, given room for them, and readers don't run into stale entries.
    settingCount_ = kept;
}

void QX_RoleData::recvrole_change_name(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvrole_change_name: no result, the name stays");
        return;
    }
    // Zero means success here, while the purchase and payment replies use 1. With another result
    // the name stays as it was, and the player is told nothing from here.
    if (result == 0) name_ = pendingName_;
}

void QX_RoleData::recvrole_push_setting(QX_MsgBuffer* b) {
    unsigned char result = 0, kind = 0;
    unsigned short value = 0;
    // Result, kind and value must all be read before a flag is touched. A value of 1 switches the
    // flag on and any other value switches it off; kinds other than 1 and 2 change nothing.
    if (!b->readU8(&result) || result != 1) return;
    if (!b->readU8(&kind) || !b->readU16(&value)) return;
    if (kind == 1) m_isPvpPushopen = (value == 1);
    else if (kind == 2) m_isPushNightMute = (value == 1);
}

void QX_RoleData::recvinvite_info(QX_MsgBuffer* b) {
    unsigned char u8 = 0;
    unsigned short u16 = 0;
    if (b->readU8(&u8)) m_isBindWeibo = (u8 == 1);
    if (b->readU8(&u8)) m_isInputInviteCode = (u8 == 1);
    if (b->readU16(&u16)) m_InvireNum = u16;
    char* text = b->ReadString();
    // A missing or empty text is stored as a single space, so inviteText_ is not empty after this
    // message. The text is copied before the buffer is freed, and it has to be read even if
    // unwanted, because the reward count follows it.
    inviteText_ = (text && *text) ? text : " ";
    std::free(text);
    if (b->readU16(&u16)) m_GetFirstPayRewardNum = u16;
}

void QX_RoleData::recvchallengegod_info(QX_MsgBuffer* b) {
    unsigned short free = 0, paid = 0;
    // Both counts are needed before anything is stored, since the total is built from them: 2 free
    // and 3 paid give 5. That keeps the three fields in step. The pet position and the price
    // behind them are optional and read one by one.
    if (!b->readU16(&free) || !b->readU16(&paid)) return;
    m_ChallengeGodTimes = static_cast<unsigned short>(free + paid);
    m_ChallengeFreeTimes = free;
    m_ChallengePayTimes = paid;
    unsigned char u8 = 0;
    if (b->readU8(&u8)) m_ChallengePetPos = u8;
    if (b->readU8(&u8)) m_ChallengeEachPayPrice = u8;
}

void QX_RoleData::recvactivate_result(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    // Result 2 says the gems don't suffice, 3 that no further activation is possible. Other
    // results, success among them, show nothing from here.
    if (result == 2) msg()->showMessage("宝石不足");
    else if (result == 3) msg()->showMessage("不能再激活了");
}

// ---- Purchases

void QX_RoleData::confirmCharge(const char* title, const char* text) {
    // The recharge button calls goCharge on this record; the cancel button gets no callback. The
    // refusals in the purchase methods and in recvrolebuy_energy end up here when recharging could
    // help.
    msg()->showMessage(title, text, "充值", "取消", this, KITE_OBJECT_CALL(QX_RoleData::goCharge), nullptr);
}

void QX_RoleData::disableIfButton(kite::Object* sender) {
    // Callbacks pass whatever object sent them. dynamic_cast turns a sender that is not a button
    // into null rather than a wrong pointer, and setEnabled is then called with that null.
    NSGameHelper::setEnabled(dynamic_cast<kite::ControlButton*>(sender), false);
}

void QX_RoleData::goBuyEnergy(kite::Object*) {
    // Price first, then limit. The price depends on the number of purchases already made. Say 3
    // were made and the next costs 50: with 40 gems the player is asked to recharge; with 50 the
    // limit decides, and a limit of 3 refuses because 3 < 3 is false. A missing price counts as 0,
    // so the limit alone decides.
    if (gemsHeld() < getNeedGoldByTime(kBuyTimes_Energy)) {
        confirmCharge("购买精力", kGemsShort);
        return;
    }
    int limit = getNowBuyLimit(kBuyTimes_Energy);
    QX_LOG("buyEnergy %d %d", m_EnergyBuyTimes, limit);
    if (m_EnergyBuyTimes < limit) {
        // The box goes up before the request. No count changes here: energy and m_EnergyBuyTimes
        // are set from the reply, so a refused purchase leaves the record as it was.
        msg()->showMessage("", kPurchaseWait);
        sendrole_buy_energy(kBuyTimes_Energy);
    } else {
        confirmCharge("购买精力", "训练师, 您今日精力回复次数已经使用完毕, 充值成为更高级的VIP, 可以立马增加回复次数.");
    }
}

void QX_RoleData::goBuyDiscoveryTimes(kite::Object*) {
    // Same two checks as for energy, against the discovery price and count. The reply sets
    // m_DiscoveryBuyTimes, so this comparison sees purchases the server has confirmed, not ones
    // still under way.
    if (gemsHeld() < getNeedGoldByTime(kBuyTimes_Discovery)) {
        confirmCharge("购买冒险次数", kGemsShort);
    } else if (m_DiscoveryBuyTimes < getNowBuyLimit(kBuyTimes_Discovery)) {
        msg()->showMessage("", kPurchaseWait);
        sendrole_buy_energy(kBuyTimes_Discovery);
    } else {
        confirmCharge("购买次数使用完毕", "训练师, 您今日冒险购买次数已使用完毕, 充值提升VIP等级, 可以增加购买次数.");
    }
}

void QX_RoleData::goBuyPvpTimes(kite::Object*) {
    if (gemsHeld() < getNeedGoldByTime(kBuyTimes_Pvp)) {
        confirmCharge("购买竞技场次数", kGemsShort);
    } else if (m_PvpBuyTimes < getNowBuyLimit(kBuyTimes_Pvp)) {
        // Reached when both the price and the limit allow it. The reply comes back as kind 3 and
        // sets both the tries and m_PvpBuyTimes.
        msg()->showMessage("", kPurchaseWait);
        sendrole_buy_energy(kBuyTimes_Pvp);
    } else {
        confirmCharge("购买次数达到上限", "训练师, 您今日竞技场次数已达上限, 充值提升VIP等级, 可以增加购买次数.");
    }
}

void QX_RoleData::goBuyRuleFight(kite::Object* sender) {
    if (gemsHeld() < getNeedGoldByTime(kBuyTimes_RuleFight)) {
        // The count for this kind belongs to the rule-fight feature, not to the record, so the
        // next check gets it through buyTimesOf. Without that feature the count is 0, and any
        // limit above 0 lets the request go out.
        confirmCharge("购买失败", kGemsShort);
    } else if (buyTimesOf(kBuyTimes_RuleFight) < getNowBuyLimit(kBuyTimes_RuleFight)) {
        msg()->showMessage("", 15.0f);
        // Disabled before the request is sent, so that a second tap on the same button doesn't ask
        // for another purchase.
        disableIfButton(sender);
        sendrole_buy_energy(kBuyTimes_RuleFight);
    } else {
        confirmCharge("购买挑战次数失败", "训练师, 您今日购买挑战次数已达上限, 充值提升VIP等级, 可以增加挑战次数.");
    }
}

bool QX_RoleData::goBuyCoin(kite::Object* sender) {
    // A fixed threshold instead of the price list: 999 gems are refused and 1000 go on to the
    // limit check. The returned bool tells the caller whether a request was attempted; whether the
    // purchase succeeds is known when reply kind 5 arrives.
    if (gemsHeld() <= 999) {
        confirmCharge("购买失败", kGemsShort);
        return false;
    }
    if (m_CoinBuyTimes < getNowBuyLimit(kBuyTimes_Coin)) {
        msg()->showMessage("", kPurchaseWait);
        disableIfButton(sender);
        sendrole_buy_energy(kBuyTimes_Coin);
        return true;
    }
    // A plain notice without an offer to recharge, unlike the limit refusals of the other four
    // kinds.
    msg()->showMessage("训练师, 您招财次数已达上限");
    return false;
}

void QX_RoleData::goCharge(kite::Object*) {
    if (!QX_RoleFeatureLinks::openRecharge()) QX_LOG("goCharge: no recharge feature");
}

void QX_RoleData::buyEenergy() {
    // First step of an energy purchase. Full energy ends it here; otherwise the recharge window is
    // tried, and if that cannot be shown the player is asked to confirm, which leads to
    // goBuyEnergy and its price and limit checks.
    if (m_Energy >= m_EnergyMax) {
        msg()->showMessage("购买精力", "精力已满无需购买", "确定");
        return;
    }
    // The energy items are offered over the feature window the player is in.
    kite::RefPtr<QX_ResWindow> window(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
    // Once this window is shown, the gem question below is skipped in either case. What remains is
    // a notice if no purchases are left: a limit of 5 with 5 made gives 0 and goes on to it, with
    // 4 made it returns quietly. The RefPtr holds the feature window for the rest of the method.
    if (QX_RechargeSystem::getInstance()->showRechargeWndByType(1, window.get())) {
        if (getNowBuyLimit(kBuyTimes_Energy) - m_EnergyBuyTimes > 0) return;
        // VIP levels above 24 get a plain notice, since getVipLevelUpPay has no further step for
        // them; lower levels are offered a recharge.
        if (m_VipLevel > 24) {
            msg()->showMessage("今日精力购买次数已达上限");
        } else {
            confirmCharge("购买精力",
                          "训练师, 您的精力不足了, 并且今日的精力回复次数已经使用完毕, 充值成为更高级的VIP, "
                          "可以立马增加回复次数.");
        }
        return;
    }
    char text[160];
    // In UTF-8 the fixed part takes 53 bytes and two ints at most 11 each, so 160 is enough;
    // snprintf would cut a longer text instead of overrunning the array. The second number is the
    // energyrecovery attribute read by initVipConfig.
    std::snprintf(text, sizeof(text), "训练师, 是否需要花费%d宝石回复%d点精力？", getNeedGold(), m_EnergyRecoveryTimes);
    msg()->showMessage("购买精力", text, "确定", "取消", this, KITE_OBJECT_CALL(QX_RoleData::goBuyEnergy), nullptr);
}

void QX_RoleData::recvrolebuy_energy(QX_MsgBuffer* b) {
    unsigned char result = 0, kind = 0;
    if (!b->readU8(&result) || !b->readU8(&kind)) return;
    if (result == 1) {
        msg()->removeALLMessage();
        unsigned short count = 0, purchases = 0;
        // Both numbers are read before either is used, so tries and purchases change together or
        // not at all. They are new totals, not differences: each is assigned, so handling the same
        // reply twice would not add up.
        if (!b->readU16(&count) || !b->readU16(&purchases)) {
            QX_LOG("recvrolebuy_energy: the counts of kind %d are cut", kind);
            return;
        }
        switch (kind) {
            case 1:
                setEnergyValue(count);
                m_EnergyBuyTimes = purchases;
                msg()->showMessage("训练师, 您的精力回复了.");
                break;
            case 2:
                setDiscoveryValue(static_cast<unsigned char>(count));
                m_DiscoveryBuyTimes = purchases;
                msg()->showMessage("购买成功.");
                break;
            case 3:
                m_PVPTimes = static_cast<unsigned char>(count);
                m_PvpBuyTimes = purchases;
                msg()->showMessage("购买成功.");
                break;
            case 4:
                // The counts live in the rule-fight feature, which may not be there. The purchase
                // is still confirmed to the player then, with nothing stored on this side.
                if (QX_RuleFightCounts* ruleFight = QX_RoleFeatureLinks::ruleFight()) {
                    ruleFight->setRuleTimes(static_cast<unsigned char>(count));
                    ruleFight->setRuleBuyTimes(purchases);
                }
                msg()->showMessage("购买成功.");
                break;
            // A coin purchase changes just the number of purchases; the count is read but not
            // used. The coin amount itself is stored by message 10109.
            case 5: m_CoinBuyTimes = purchases; break;
            default: break;
        }
        return;
    }
    QX_LOG("recvrolebuy_energy errorcode:%d", result);
    msg()->removeALLMessage();
    if (result == 2) {
        confirmCharge("购买失败", kGemsShort);
    } else if (result == 3 && kind >= 1 && kind <= 5) {
        // The guard on kind keeps kind - 1 inside the five entries of each table: kind 3 takes
        // entry 2, the arena text. Up to VIP 11 the player is offered a recharge, from 12 on just
        // a short notice. A new kind needs an entry in all three tables and a wider guard.
        if (m_VipLevel <= 11) {
            static const char* const kTitles[] = {"购买失败", "购买次数使用完毕", "购买次数达到上限", "购买次数达到上限",
                                                  "招财次数达到上限"};
            static const char* const kTexts[] = {
                "训练师, 您今日回复次数已经使用完毕, 充值成为更高级的VIP, 可以立马增加回复次数.",
                "训练师, 您今日的冒险次数已经购买完毕, 充值提升VIP等级, 可以增加购买次数.",
                "训练师, 您今日的竞技场次数已达上限, 充值提升VIP等级, 可以增加购买次数.",
                "训练师, 您今日的秩序战场战斗次数已达上限, 充值提升VIP等级, 可以增加购买次数.",
                "训练师, 您今日的招财次数已达上限, 充值提升VIP等级, 可以增加招财次数."};
            confirmCharge(kTitles[kind - 1], kTexts[kind - 1]);
        } else {
            static const char* const kToasts[] = {"今日精力回复购买次数已经使用完毕", "今日冒险购买次数已经使用完毕",
                                                  "今日竞技场次数已达上限", "今日秩序战场次数", "今日招财次数已达上限"};
            msg()->showMessage(kToasts[kind - 1]);
        }
    } else if (result == 4) {
        msg()->showMessage("未知错误.");
    }
}

// ---- Payment receipts

void QX_RoleData::readReceiptSuccess(QX_MsgBuffer* b) {
    // Common end of a successful payment. The caller must have read the result and any order text,
    // so that the buffer stands at the amount. The amount replaces m_GoldPay, from which
    // getVipLevelUpPay works out what is still to pay for the next VIP level.
    unsigned int paid = 0;
    if (b->readU32(&paid)) m_GoldPay = static_cast<int>(paid);
    unsigned char first = 0;
    if (!b->readU8(&first)) return;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    // Just the value 1 marks a first purchase. It selects the gift-pack box, whose text
    // initPayTemplete loads from the pay list.
    QX_MessageBox2* box = first == 1
                              ? msg()->createMessageBox1("首充大礼包", firstPayDescription_.c_str(), "确定", nullptr, nullptr)
                              : msg()->createMessageBox1("", "充值成功!", "确定", nullptr, nullptr);
    // Without a running scene or a box, the display is skipped and logged, but the rewards of a
    // first purchase are still handled below.
    if (scene && box) scene->addChild(box, kReceiptZ, kReceiptTag);
    else QX_LOG("the receipt box cannot be shown");
    if (first != 1) return;
    for (kite::Object* o : firstPayList_->items()) {
        // The cast is unchecked and relies on the list holding nothing but QX_FirstPayTemplete
        // objects, which is what initFirstPayTemplete puts in. With an empty list the loop does
        // nothing.
        QX_FirstPayTemplete* reward = static_cast<QX_FirstPayTemplete*>(o);
        vqGetItem(reward->getType(), static_cast<unsigned short>(reward->getID()), reward->getNum(), "首充大礼包");
    }
    QX_Audio::getInstance()->playEffect(QX_GameInfo::GetConfigValue("BGM.xml", 17, "filepath").c_str(), false);
}

void QX_RoleData::recvrole_pay(QX_MsgBuffer* b) {
    // Waiting boxes go first, even if the result cannot be read, so a cut reply doesn't leave the
    // player behind one. Result 2 reports an invalid order and 3 a repeated one; other failures
    // are just logged.
    msg()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result == 1) {
        readReceiptSuccess(b);
        return;
    }
    QX_LOG("pay failed. errcode:%d", result);
    if (result == 2) msg()->showMessage("订单无效");
    else if (result == 3) msg()->showMessage("订单重复");
}

void QX_RoleData::recvrole_pay_91(QX_MsgBuffer* b) {
    msg()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result == 1) {
        dropText(b);
        readReceiptSuccess(b);
        return;
    }
    QX_LOG("pay failed. errcode:%d", result);
    if (result == 2) {
        msg()->showMessage("订单无效");
    } else if (result == 3) {
        msg()->showMessage("订单重复");
        dropText(b);
    }
}

void QX_RoleData::readPayOrder(QX_MsgBuffer* b) {
    // The payment-order list of the SDK bridge keeps no orders here: the order
    // text is read and let go.
    dropText(b);
}

void QX_RoleData::recvrole_pay_ios(QX_MsgBuffer* b) {
    msg()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result == 1) {
        QX_LOG("pay succeed.");
        // On success the order text stands between the result and the amount, so it has to be read
        // first; otherwise readReceiptSuccess would take text bytes for the amount. Results 2, 3
        // and 4 carry the text too, while any other result is treated as having none.
        readPayOrder(b);
        readReceiptSuccess(b);
    } else if (result == 2 || result == 4) {
        readPayOrder(b);
        msg()->showMessage("", "充值收据非法.", "确定");
    } else if (result == 3) {
        readPayOrder(b);
        msg()->showMessage("", "重复的充值收据", "确定");
    } else {
        msg()->showMessage("", "充值验证失败, 请重启客户端尝试验证", "确定");
    }
}
