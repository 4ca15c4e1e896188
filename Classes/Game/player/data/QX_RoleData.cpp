/*
 * Builds the player record and fills it from the role info reply. Construction creates the three
 * lists, starts the reply registration, loads the tables and installs the hooks through which
 * QX_AppHooks reads the role. recvrole_info then walks the reply in a fixed field order, passing
 * some values on to QX_DEMgr, the rule-fight feature and, through checkIsNewUser, the audio and
 * lock screen switches. The pay list is shared state: role info reorders it and the pay hook
 * reports it in its present order.
 */
#include "QX_RoleData.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "OCandCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_DEMgr.h"
#include "QX_FirstPayTemplete.h"
#include "QX_GVMgr.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PayTemplete.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_VipConfig.h"
#include "kite/base/ObjectArray.h"
#include "kite/services/SettingsStore.h"

namespace {

// A text read from the buffer: true when the field was there (an empty text
// counts as read), with its bytes in `out`.
bool readText(QX_MsgBuffer* b, std::string& out) {
    // ReadString gives null both for a missing field and for an empty text, so the read position
    // tells them apart: unmoved means nothing was there and `out` keeps its old value.
    unsigned int before = b->getReadPos();
    char* text = b->ReadString();
    if (text == nullptr) {
        if (b->getReadPos() == before) return false;
        out.clear();
        return true;
    }
    out = text;
    // The returned text is owned here, so it is released once copied.
    std::free(text);
    return true;
}

}  // namespace

QX_RoleData::QX_RoleData()
    : settingCount_(0),
      vipList_(kite::ObjectArray::create()),
      payList_(kite::ObjectArray::create()),
      firstPayList_(kite::ObjectArray::create()) {
    std::memset(settings_, 0, sizeof(settings_));
    // These three do not start at zero. Field 15 of role info replaces the energy, but
    // recvrole_info touches neither maximum, so 15 stands until a setter changes it.
    m_Energy = 200;
    m_PVPTimesMax = 15;
    m_PlunderTimesMax = 15;
    m_WillShowLayer = kSceneTipLayerNone;

    replies_.start();
    initFirstPayTemplete();
    // A failure is only logged and construction goes on; with an empty payList_ the swaps of field
    // 43 match nothing.
    if (!initPayTemplete()) QX_LOG("initPayTemplete failed.");
    loadLevelLimit();
    initVipConfig();
    installAppHooks();
}

// Defined here, where kite::ObjectArray is a complete type; the header only forward-declares it.
QX_RoleData::~QX_RoleData() = default;

void QX_RoleData::installAppHooks() {
    // The hooks read whichever record exists when they are asked.
    QX_AppHooks::setRoleFactsHook([] {
        QX_AppHooks::RoleFacts facts;
        // existing() is used rather than getInstance(), so a query after teardown does not build a
        // new record; it gets default facts instead.
        QX_RoleData* role = existing();
        if (role == nullptr) return facts;
        // The id is kept as an int, so the cast restores large ones: 3000000000 is held as
        // -1294967296 and comes out as 3000000000 again.
        facts.uid = static_cast<unsigned int>(role->getUID());
        facts.name = role->getName();
        facts.level = role->getLevel();
        facts.sex = role->getSex();
        facts.pushNightMute = role->getisPushNightMute();
        facts.energy = role->getEnergy();
        facts.maxEnergy = role->getEnergyMax();
        facts.nextEnergyTime = role->getNextEnergyTime();
        facts.adventure = role->getDiscoveryTimes();
        facts.maxAdventure = role->getDiscoveryTimesMax();
        facts.nextAdventureTime = role->getNextDscvTime();
        return facts;
    });
    QX_AppHooks::setPayListHook([] {
        std::vector<QX_AppHooks::PayEntry> list;
        QX_RoleData* role = existing();
        if (role == nullptr) return list;
        for (kite::Object* o : role->getPayTempleteArray()->items()) {
            // The cast relies on payList_ holding nothing but QX_PayTemplete objects.
            QX_PayTemplete* pay = static_cast<QX_PayTemplete*>(o);
            list.push_back(QX_AppHooks::PayEntry{pay->getID(), pay->getPrice()});
        }
        return list;
    });
    QX_AppHooks::addSessionTeardownPart("QX_RoleData", [] { QX_RoleData::destroyInstance(); });
}

unsigned int QX_RoleData::getCurrency(kmCurrency_Type type) const {
    switch (type) {
        // Bonus gems are left out, unlike in gemsHeld(): 100 gems and 20 bonus gems give 100 here.
        case kmCurrency_Gold: return static_cast<unsigned int>(m_Gold);
        case kmCurrency_Coin: return m_Coin;
        case kmCurrency_Reputation: return m_Reputation;
        case kmCurrency_GoldUsed: return m_GoldUsed;
    }
    return 0;
}

// Saves the outgoing value before overwriting it; in the other order both fields would be equal.
// The first role info with energy 150 leaves m_PreEnergy at the constructor's 200.
void QX_RoleData::setEnergyValue(unsigned short energy) {
    m_PreEnergy = m_Energy;
    m_Energy = energy;
}

void QX_RoleData::setDiscoveryValue(unsigned char times) {
    m_PreDisTimes = m_DiscoveryTimes;
    m_DiscoveryTimes = times;
}

void QX_RoleData::reportGems() {
    QX_DEMgr::getInstance()->setCoinNum(QX_DEMgr::clampAmount(gemsHeld()), "宝石");
}

bool QX_RoleData::sendrole_info() {
    getInstance();
    return QX_Request::send(kRoleInfo);
}

// Fields are told apart by position alone, so the order and width of the reads must match the
// reply. Values applied before a failed read stay applied. Field 40 decides the result: without it
// the answer is false, while 41 to 43 may be absent and the answer is still true.
bool QX_RoleData::recvrole_info(QX_MsgBuffer* b) {
    unsigned int u32 = 0;
    unsigned short u16 = 0;
    unsigned char u8 = 0;
    unsigned long long u64 = 0;
    std::string text;
    QX_RuleFightCounts* ruleFight = QX_RoleFeatureLinks::ruleFight();

    if (b->readU32(&u32)) m_UID = static_cast<int>(u32);                               // 1
    if (readText(b, text)) {                                                           // 2
        name_ = text;
        // Needs name_ already set, since it compares that with the stored user name.
        checkIsNewUser();
    }
    if (b->readU8(&u8)) m_Sex = u8;                                                    // 3
    if (readText(b, text)) description_ = text;                                        // 4
    if (b->readU32(&u32)) m_Clan = static_cast<int>(u32);                              // 5
    if (b->readU16(&u16)) {                                                            // 6
        m_Level = u16;
        QX_DEMgr::getInstance()->setLevel(m_Level);
    }
    if (b->readU64(&u64)) m_EXP = u64;                                                 // 7
    if (b->readU32(&u32)) {                                                            // 8
        m_Coin = u32;
        QX_DEMgr::getInstance()->setCoinNum(QX_DEMgr::clampAmount(m_Coin), "金币");
    }
    if (b->readU32(&u32)) {                                                            // 9
        m_Reputation = u32;
        QX_DEMgr::getInstance()->setCoinNum(QX_DEMgr::clampAmount(m_Reputation), "浆果");
    }
    if (b->readU32(&u32)) {                                                            // 10
        m_Gold = static_cast<int>(u32);
        reportGems();
    }
    if (b->readU32(&u32)) {                                                            // 11
        m_GoldBoune = static_cast<int>(u32);
        // Reported again because the total includes the bonus: starting from zero, 100 gems and a
        // bonus of 20 give a total of 100 at field 10 and 120 here.
        reportGems();
    }
    if (b->readU32(&u32)) m_GoldUsed = u32;                                            // 12
    if (b->readU8(&u8)) m_VipLevel = u8;                                               // 13
    if (b->readU32(&u32)) m_GoldPay = static_cast<int>(u32);                           // 14
    if (b->readU16(&u16)) setEnergyValue(u16);                                         // 15
    if (b->readU16(&u16)) m_EnergyBuyTimes = u16;                                      // 16
    if (b->readU32(&u32)) m_NextEnergyTime = u32;                                      // 17
    if (b->readU8(&u8)) setDiscoveryValue(u8);                                         // 18
    if (b->readU32(&u32)) m_NextDscvTime = u32;                                        // 19
    if (b->readU8(&u8)) m_PVPTimes = u8;                                               // 20
    // The read stands left of the && so that the byte is consumed even when ruleFight is null;
    // swapping the operands would shift every later field. Fields 30 and 34 depend on the same
    // order.
    if (b->readU8(&u8) && ruleFight) ruleFight->setRuleTimes(u8);                      // 21
    if (b->readU8(&u8)) m_RandomPVPTime = u8;                                          // 22
    if (b->readU8(&u8)) m_SinglePVPTime = u8;                                          // 23
    if (b->readU8(&u8)) m_Title = u8;                                                  // 24
    if (b->readU8(&u8)) m_EnCounterFreeNum = u8;                                       // 25
    // Only 1 switches this and the next flag on; a 2 counts as off, whereas field 40 takes any
    // nonzero value as true.
    if (b->readU8(&u8)) m_isPvpPushopen = (u8 == 1);                                   // 26
    if (b->readU8(&u8)) m_isPushNightMute = (u8 == 1);                                 // 27
    if (b->readU16(&u16)) m_DiscoveryBuyTimes = u16;                                   // 28
    if (b->readU16(&u16)) m_PvpBuyTimes = u16;                                         // 29
    if (b->readU16(&u16) && ruleFight) ruleFight->setRuleBuyTimes(u16);                // 30
    if (b->readU16(&u16)) m_CoinBuyTimes = u16;                                        // 31
    if (b->readU8(&u8)) m_WeiboCount = u8;                                             // 32
    if (b->readU32(&u32)) m_NextPvpcvTime = u32;                                       // 33
    if (b->readU32(&u32) && ruleFight) ruleFight->setNextRuleTime(u32);                // 34
    if (b->readU16(&u16)) m_ChallengeGodTimes = u16;                                   // 35
    if (b->readU16(&u16)) m_ChallengePayTimes = u16;                                   // 36
    if (b->readU32(&u32)) m_LastWeiXinShareSec = u32;                                  // 37
    if (b->readU32(&u32)) m_Head = u32;                                                // 38
    if (b->readU32(&u32)) m_PayInfoId = u32;                                           // 39
    if (!b->readU8(&u8)) {                                                             // 40
        QX_LOG("接收训练师信息错误");
        return false;
    }
    m_PveHasFailed = (u8 != 0);
    // Read only to move past them, as field 43 follows directly.
    b->readU8(&u8);    // 41, dropped
    b->readU32(&u32);  // 42, dropped
    unsigned short n = 0;
    if (b->readU16(&n)) {  // 43: the server's order of the pay items, by gem amount
        for (unsigned int i = 0; i < n; ++i) {
            unsigned short gold = 0;
            if (!b->readU16(&gold)) break;
            // Moves the item with this gem amount to place i. With amounts 60, 300, 980 in the
            // list and 980, 60 sent, the first pass gives 980, 300, 60 and the second 980, 60,
            // 300. An amount that matches no item leaves place i as it is, and the bound on i
            // stops swaps when the server sends more amounts than there are items.
            for (unsigned int j = 0; j < payList_->count(); ++j) {
                QX_PayTemplete* pay = static_cast<QX_PayTemplete*>(payList_->objectAtIndex(j));
                if (pay->getGold() == gold && i < payList_->count()) payList_->exchangeObjectAtIndex(j, i);
            }
        }
    }
    // Reached by every reply that carries field 40, even when the item order is absent or cut
    // short.
    QX_GVMgr::getInstance()->sendCreatRole();
    return true;
}

void QX_RoleData::checkIsNewUser() {
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    // Roles are told apart by name alone. A different name resets the stored switches and battle
    // positions, then becomes the remembered one; the same name keeps what the player chose.
    if (store->stringForKey("UserName") != name_) {
        store->setBoolForKey("musicOff", false);
        store->setBoolForKey("soundOff", false);
        store->setBoolForKey("adventure", true);
        store->setBoolForKey("LockScreen", true);
        store->setFloatForKey("posofbattle", 10.0f);
        store->setFloatForKey("posofbattle2", 10.0f);
        store->setStringForKey("UserName", name_);
        store->flush();
    }
    // From here on the steps run for known and new names alike. The store keeps "off" flags while
    // the audio setters take "open", hence the negation.
    QX_Audio::getInstance()->setBackGrondOpen(!store->boolForKey("musicOff"));
    QX_Audio::getInstance()->setEffectsoundOpen(!store->boolForKey("soundOff"));
    OCandCppHelper::setLockSceen(store->boolForKey("LockScreen"));
    OCandCppHelper::removeAllMessage();
}
