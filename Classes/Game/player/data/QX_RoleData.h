// Folder player/data: the player record, its tables and messages, and the team.
//
// The player record: the role as the game server last reported it.
//
// One process-wide object (getInstance / destroyInstance). Role info (10101 ->
// 10102) fills it while loading; the server's single-field pushes and the
// purchase and payment replies keep it current (one handler, onMsgRecv, for
// the 31 ids of its registration). Made, it also loads the player tables: the
// first-purchase rewards, the pay list, the feature level limits and the VIP
// table.
//
// Rules kept here:
//  - Every field of a reply is applied only when its read succeeds; loops over
//    server counts end at the first failed read.
//  - Static senders call getInstance() first, so the reply handler is
//    registered before the request is framed (a record destroyed by the
//    loading scene is built again before its reply can arrive).
//  - The settings block keeps at most kMaxSettings bytes; the rest of a longer
//    block is read and dropped, and the count is the number kept.
//  - The VIP lookups of an empty VIP table answer 0 with a log line.
//
// The accessors of the property table are virtual, in table order, each
// getter followed by its setter where the property has one; the list below
// makes them all.
#pragma once

#include <string>
#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class SocketResponse;
class QX_VipConfig;
class QX_PayTemplete;
class QX_FirstPayTemplete;
namespace kite {
class ObjectArray;
}

// The page the home scene opens when it is next entered (0: none).
enum kSceneTipLayerType : int { kSceneTipLayerNone = 0 };

// Currencies of getCurrency.
enum kmCurrency_Type : int {
    kmCurrency_Gold = 1,
    kmCurrency_Coin = 2,
    kmCurrency_Reputation = 3,
    kmCurrency_GoldUsed = 4,
};

// Purchase kinds of the daily tries (request 10105, the VIP limits, the prices).
enum kBuyTimesType : int {
    kBuyTimes_Energy = 1,
    kBuyTimes_Discovery = 2,
    kBuyTimes_Pvp = 3,
    kBuyTimes_RuleFight = 4,
    kBuyTimes_Coin = 5,
};

// The property table: GET(type, name) has a getter only, GETSET(type, name)
// a getter and a setter. Table order is virtual slot order.
#define QX_ROLE_PROPERTIES(GET, GETSET)                 \
    GETSET(int, UID)                                    \
    GETSET(unsigned char, Sex)                          \
    GETSET(int, Clan)                                   \
    GET(unsigned short, Level)                          \
    GETSET(unsigned long long, EXP)                     \
    GET(unsigned int, Coin)                             \
    GET(unsigned int, Reputation)                       \
    GET(int, Gold)                                      \
    GET(int, GoldBoune)                                 \
    GETSET(unsigned int, GoldUsed)                      \
    GETSET(unsigned char, VipLevel)                     \
    GETSET(int, GoldPay)                                \
    GET(unsigned short, Energy)                         \
    GET(unsigned short, PreEnergy)                      \
    GETSET(unsigned short, EnergyBuyTimes)              \
    GETSET(unsigned short, DiscoveryBuyTimes)           \
    GETSET(unsigned short, PvpBuyTimes)                 \
    GETSET(unsigned short, CoinBuyTimes)                \
    GETSET(unsigned short, EnergyRecoveryTimes)         \
    GETSET(unsigned short, DiscoveryRecoveryTimes)      \
    GETSET(unsigned short, PvpRecoveryTimes)            \
    GETSET(unsigned short, RuleFightRecoveryTimes)      \
    GETSET(int, CoinRecoveryimes)                       \
    GETSET(unsigned int, NextEnergyTime)                \
    GET(unsigned char, DiscoveryTimes)                  \
    GET(unsigned char, PreDisTimes)                     \
    GETSET(unsigned int, NextDscvTime)                  \
    GETSET(unsigned int, NextPvpcvTime)                 \
    GETSET(unsigned char, PVPTimes)                     \
    GETSET(unsigned char, RandomPVPTime)                \
    GETSET(unsigned char, SinglePVPTime)                \
    GETSET(unsigned short, ChallengeGodTimes)           \
    GETSET(unsigned short, ChallengePayTimes)           \
    GETSET(unsigned short, ChallengeFreeTimes)          \
    GETSET(unsigned char, ChallengePetPos)              \
    GETSET(unsigned short, ChallengeEachPayPrice)       \
    GETSET(unsigned short, EnergyMax)                   \
    GETSET(unsigned char, DiscoveryTimesMax)            \
    GETSET(unsigned char, PVPTimesMax)                  \
    GETSET(unsigned char, PlunderTimesMax)              \
    GETSET(unsigned char, RandomPVPTimeMax)             \
    GETSET(unsigned char, SinglePVPTimeMax)             \
    GETSET(unsigned char, Title)                        \
    GETSET(unsigned int, CurPayID)                      \
    GETSET(unsigned char, EnCounterFreeNum)             \
    GETSET(bool, isBindWeibo)                           \
    GETSET(bool, isInputInviteCode)                     \
    GETSET(unsigned short, InvireNum)                   \
    GETSET(unsigned short, GetFirstPayRewardNum)        \
    GETSET(bool, isPvpPushopen)                         \
    GETSET(bool, isPushNightMute)                       \
    GETSET(unsigned short, RoleAdventureLimit)          \
    GETSET(unsigned short, RoleNormalLimit)             \
    GETSET(unsigned short, CarbonLimit)                 \
    GETSET(unsigned short, RoleRocketTeamLimit)         \
    GETSET(unsigned short, RoleHuaRongLimit)            \
    GETSET(unsigned short, RolePlunderLimit)            \
    GETSET(unsigned short, RolePvpLimit)                \
    GETSET(unsigned short, RoleKingLimit)               \
    GETSET(unsigned short, RoleNanMLimit)               \
    GETSET(unsigned short, RoleChangbanLimit)           \
    GETSET(unsigned short, RoleChallengeGodLimit)       \
    GETSET(unsigned short, RoleAidLimit)                \
    GETSET(unsigned short, RoleOnesLimit)               \
    GETSET(unsigned short, RoleOnesSignLimit)           \
    GETSET(unsigned short, RoleWushuangLimit)           \
    GETSET(unsigned short, RoleAdvanceLimit)            \
    GETSET(unsigned short, RoleChatLimit)               \
    GETSET(unsigned short, RoleSweepLimit)              \
    GETSET(unsigned char, RoleSweepVip)                 \
    GETSET(unsigned char, RoleEmperorLimit)             \
    GETSET(unsigned int, LastWeiXinShareSec)            \
    GETSET(kSceneTipLayerType, WillShowLayer)           \
    GETSET(unsigned char, WeiboCount)                   \
    GETSET(unsigned int, BuyConinValue)                 \
    GETSET(unsigned int, Head)                          \
    GETSET(bool, PveHasFailed)                          \
    GETSET(unsigned int, PayInfoId)

class QX_RoleData : public kite::Object, public kite::Singleton<QX_RoleData> {
public:
    // The requests and the replies they wait for (the registration below takes those the record reads).
    static constexpr QX_RequestIds kRoleInfo{10101, 10102};
    static constexpr QX_RequestIds kBuyEnergy{10105, 10106};
    static constexpr QX_RequestIds kSetting{10124, 10125};
    static constexpr QX_RequestIds kBuyCoinValue{10128, 10129};
    static constexpr QX_RequestIds kRename{10141, 10142};
    static constexpr QX_RequestIds kPushSetting{10150, 10151};
    static constexpr QX_RequestIds kChangeLocation{10159, 0};
    static constexpr QX_RequestIds kToken{10180, 10181};
    static constexpr QX_RequestIds kPayIos{10190, 10191};
    static constexpr QX_RequestIds kPay91{10192, 10193};
    static constexpr QX_RequestIds kInviteInfo{11801, 11802};
    static constexpr int kMaxSettings = 10;
    static constexpr int kReceiptTag = 654322;
    static constexpr int kReceiptZ = 4;

    // True while the record exists.
    static bool isAlive() { return existing() != nullptr; }

#define QX_ROLE_GETTER(T, N) \
    virtual T get##N() const { return m_##N; }
#define QX_ROLE_GETTER_SETTER(T, N)                  \
    virtual T get##N() const { return m_##N; }       \
    virtual void set##N(T value) { m_##N = value; }
    QX_ROLE_PROPERTIES(QX_ROLE_GETTER, QX_ROLE_GETTER_SETTER)
#undef QX_ROLE_GETTER
#undef QX_ROLE_GETTER_SETTER

    const char* getName() const { return name_.c_str(); }
    void setName(const char* name) { name_ = name ? name : ""; }
    const char* getDescription() const { return description_.c_str(); }
    void setDescription(const char* text) { description_ = text ? text : ""; }
    const char* getPendingName() const { return pendingName_.c_str(); }
    const char* getFirstPayDescription() const { return firstPayDescription_.c_str(); }
    const char* getInviteText() const { return inviteText_.c_str(); }
    void setInviteText(const char* text) { inviteText_ = text ? text : ""; }
    // The settings block of reply 10125.
    unsigned short getSettinglength() const { return settingCount_; }
    const unsigned char* getSettings() const { return settings_; }

    // The owned lists (QX_VipConfig, QX_PayTemplete, QX_FirstPayTemplete).
    kite::ObjectArray* getVipConfigArray() const { return vipList_.get(); }
    kite::ObjectArray* getPayTempleteArray() const { return payList_.get(); }
    kite::ObjectArray* getFirstPayArray() const { return firstPayList_.get(); }
    // The record's reply registration (its 31 ids).
    const QX_ReplyRegistration& replies() const { return replies_; }

    // 1 gems, 2 coins, 3 berries, 4 gems used; 0 otherwise.
    unsigned int getCurrency(kmCurrency_Type type) const;

    // ---- Role info
    static bool sendrole_info();
    bool recvrole_info(QX_MsgBuffer* buffer);
    // The per-user settings: defaults for a role other than the last one, then
    // the audio switches, the screen lock and no scheduled notifications.
    void checkIsNewUser();

    // ---- Requests
    static bool sendrole_buy_energy(unsigned char kind);
    static bool sendrole_setting();
    static bool sendrole_buy_coin_value();
    static bool send_role_change_name(const char* name);
    static bool sendrole_push_setting(unsigned char kind, unsigned short value);
    static bool sendrole_change_location();
    static bool sendrole_token(const char* token);
    static bool sendrole_pay_ios(const char* receipt, const char* product);
    static bool sendrole_pay_91(const char* order, unsigned int value, const char* text);
    static bool sendinvite_info();
    static bool sendrole_challengegod_info() { return true; }

    // ---- Replies
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvrolebuy_energy(QX_MsgBuffer* buffer);
    void recvrole_setting(QX_MsgBuffer* buffer);
    void recvrole_change_name(QX_MsgBuffer* buffer);
    void recvrole_push_setting(QX_MsgBuffer* buffer);
    void recvinvite_info(QX_MsgBuffer* buffer);
    void recvchallengegod_info(QX_MsgBuffer* buffer);
    void recvactivate_result(QX_MsgBuffer* buffer);
    // The receipt block of 10196 (and of 10131 / 11958 after their pay mask).
    void recvrole_pay(QX_MsgBuffer* buffer);
    void recvrole_pay_ios(QX_MsgBuffer* buffer);
    // Receipt readers of single app stores that no id dispatches.
    void recvrole_pay_dl(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_dk(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_az(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_mi(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_360(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_wdj(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_uc(QX_MsgBuffer* buffer) { recvrole_pay(buffer); }
    void recvrole_pay_91(QX_MsgBuffer* buffer);
    void recvrole_pay_yyb(QX_MsgBuffer*) {}

    // ---- Purchases (menu and confirm-box callbacks; sender may be null)
    void buyEenergy();
    void goBuyEnergy(kite::Object* sender);
    void goBuyDiscoveryTimes(kite::Object* sender);
    void goBuyPvpTimes(kite::Object* sender);
    void goBuyRuleFight(kite::Object* sender);
    // True when the trade was sent; false when refused here (at most 999 gems, or the day's limit).
    bool goBuyCoin(kite::Object* sender);
    // Opens the recharge shop (the feature of type 104), when there is one.
    void goCharge(kite::Object* sender);
    void goreSendPayOrder(kite::Object*) {}

    // ---- Tables and lookups
    bool initVipConfig();
    bool loadLevelLimit();
    bool initPayTemplete();
    bool initFirstPayTemplete();
    int getNowBuyLimit(kBuyTimesType kind) const;
    int getMoneyDungeonLimit() const;
    int getNeedGoldByTime(int kind) const;
    int getNeedGold() const { return getNeedGoldByTime(kBuyTimes_Energy); }
    int getExpByLevel(int level) const;
    int getLevelByExp(long long exp) const;
    int getExpByExp(long long exp) const;
    static std::string getVipShowName(int vip);
    int getVipLevelUpPay() const;

    // The pay list's file name for the build's source type.
    static const char* payListFile();

protected:
    friend class kite::Singleton<QX_RoleData>;
    QX_RoleData();
    ~QX_RoleData() override;

private:
    void installAppHooks();
    // The VIP row of the record's level (the last row past the end), or null.
    QX_VipConfig* currentVipRow() const;
    // Purchases of the kind made today (kind 4 from the rule-fight feature).
    int buyTimesOf(int kind) const;
    void setEnergyValue(unsigned short energy);
    void setDiscoveryValue(unsigned char times);
    void reportGems();
    // Gems plus bonus gems, without overflow.
    long long gemsHeld() const { return static_cast<long long>(m_Gold) + m_GoldBoune; }
    void readPayOrder(QX_MsgBuffer* buffer);
    // Gems paid and the first-purchase flag of a successful receipt.
    void readReceiptSuccess(QX_MsgBuffer* buffer);
    void confirmCharge(const char* title, const char* text);
    static void disableIfButton(kite::Object* sender);

protected:
    // The property fields (a test's subclass may set them directly).
#define QX_ROLE_FIELD(T, N) T m_##N{};  // zero until role info arrives
    QX_ROLE_PROPERTIES(QX_ROLE_FIELD, QX_ROLE_FIELD)
#undef QX_ROLE_FIELD

private:
    std::string name_;
    std::string description_;
    std::string pendingName_;
    std::string firstPayDescription_;
    std::string inviteText_;
    unsigned short settingCount_;
    unsigned char settings_[kMaxSettings];
    kite::RefPtr<kite::ObjectArray> vipList_;
    kite::RefPtr<kite::ObjectArray> payList_;
    kite::RefPtr<kite::ObjectArray> firstPayList_;
    // Every reply the record reads: the server's pushes and the replies to its requests.
    QX_ReplyRegistration replies_{this, &QX_RoleData::onMsgRecv,
                                  {10107, 10108, 10109, 10110, 10111, 10112, 10113, 10114, 10115, 10116, 10117,
                                   10118, 10119, 10102, 10121, 10106, 10181, 10186, 10191, 10122, 10531, 11802,
                                   10151, 10123, 10125, 12702, 10129, 11958, 10131, 10142, 10196}};
};
