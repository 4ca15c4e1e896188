// The feature interface of the crystal tower (function type 402): a daily
// climb of boss floors. It owns the tower record, the floor table
// (config/Budokan_dungeon.xml, read when the interface is built) and the kind
// of the last bonus bought, and registers the tower's four replies when it is
// built (before any tower window, which registers the same four and redraws
// from what the interface has already read).
//
// Requests and replies (each reply first removes every message box):
//   11301 {}                -> 11302 the tower record.
//   11303 {u8 kind}         -> 11304 {u8 code; 1: u16 attack, u16 hp}: the
//        bonuses set and the bought kind's count (1 coins, 2 gems) up by one;
//        codes 2-6 show their refusal; others nothing.
//   11305 {}                -> 11306 {u8 code; 1, 2: u16 floor id, u16 floor
//        number, u8 tries, u16, fight record, reward block}: code 2 first
//        zeroes both bonuses and both buy counts; the record plays as fight
//        type 6; codes 3, 4 show their refusal.
//   11307 {}                -> 11308 {u8 code; 0: u16 floor id, ...}: the floor
//        id, and the floor number becomes the highest floor + 1 (the window
//        reads the raid's blocks).
//
// The open state: the stored flag while the server time has not passed the
// change time; after it the inverse, and the record is asked for again. That
// request goes out at most once per 10 s of server time, counted from the
// loading scene's request (which has no limit) or, without one, from the first
// ask (which itself sends nothing).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_BudokanConfig.h"
#include "QX_BudokanData.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_FunctionBudokanInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionBudokanInterface> {
public:
    static constexpr int kFunctionType = 402;
    static constexpr const char* kName = "QX_FunctionBudokanInterface";
    static constexpr int kFightType = 6;
    static constexpr unsigned int kInfoInterval = 10;
    static constexpr QX_RequestIds kTowerInfo{11301, 11302};
    static constexpr QX_RequestIds kTowerBuy{11303, 11304};
    static constexpr QX_RequestIds kTowerFight{11305, 11306};
    static constexpr QX_RequestIds kTowerRaid{11307, 11308};
    static constexpr const char* kLevelText = "训练师, 此功能%d级开放";
    static constexpr const char* kAllPassedText = "你已通关结晶塔, 请明天继续挑战";

    QX_FunctionBudokanInterface();

    // The station banner.
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The tower window, bound; null when it cannot be built.
    QX_ResWindow* createFunctionDialog() override;
    // Sends 11301 without the 10 s limit and starts its interval.
    void onLoadingScene() override;
    // The level gate of type 402, then the floor check, then the window.
    void onEntryClicked(kite::Object* sender) override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // 11301 under the 10 s limit; whether it went out.
    bool sendbudokan_info() const;
    // 11303 with kind 1 (coins) or 2 (gems); the kind is remembered for the reply.
    bool sendbudokan_buy(unsigned char kind);
    bool sendbudokan_fight();
    bool sendbuduokan_raids();

    // Whether the tower is open now (see above; may ask for the record).
    virtual bool getIsOpen() const;
    // Whether the current floor id has no floor in the table.
    bool isAllPassed() const;

    QX_BudokanData* getBudokanData() const { return record_.get(); }
    QX_BudokanConfig* getConfig() const { return config_.get(); }
    unsigned char getLastBuyKind() const { return lastBuyKind_; }

private:
    void recvbudokan_buy(QX_MsgBuffer* buffer);
    void recvbudokan_fight(QX_MsgBuffer* buffer);
    void recvbudokan_raids(QX_MsgBuffer* buffer);
    static unsigned int serverTime();

    kite::RefPtr<QX_BudokanData> record_;
    kite::RefPtr<QX_BudokanConfig> config_;
    unsigned char lastBuyKind_ = 0;
    // The info request's interval: started by the first request or ask.
    mutable bool infoStarted_ = false;
    mutable unsigned int lastInfoTime_ = 0;
    QX_ReplyRegistration replies_{this, &QX_FunctionBudokanInterface::onMsgRecv, {11302, 11304, 11306, 11308}};
};
