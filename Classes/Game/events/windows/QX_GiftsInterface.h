// The feature interface of the daily gifts (function type 110): three kinds of
// gift (online time, level, login days), each a row of rewards unlocked by a
// threshold. The list is asked for while the loading scene runs (11007 ->
// 11008); the claimable state is judged here (QX_DailyRewrd::getEnable), the
// online time running on the server clock and the level gifts following the
// level push 10107 (read by the player record first).
//
// Kinds are kept one per type in the order the types first arrived; a later
// list merges into them: the kept kind takes the type and value of the fresh
// one and its gift list (the same list object) is emptied and refilled with
// the fresh gifts. The three table sources are made with the first list and
// keep the list objects of the kinds kept then (a kind that list lacks gets a
// source without rows); the login time of the online gifts is set then too.
//
// Its entrance is the gifts hover icon (badge: claimable gifts of the three
// kinds, recounted every 5 s); its window the gift window.
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/ObjectArray.h"

class QX_DailyRewrdInfo;
class QX_GiftLevelDataSource;

// The three kinds of gift: online time, level, login days.
enum EGiftType { kGiftTypeFirst = 1, kGiftTypeSecond = 2, kGiftTypeThird = 3 };

class QX_GiftsInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_GiftsInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 110;
    static constexpr const char* kName = "QX_GiftsInterface";
    static constexpr QX_RequestIds kGiftsInfo{11007, 11008};
    static constexpr QX_RequestIds kGiftGet{11011, 11012};
    static constexpr unsigned short kLevelPush = 10107;

    QX_GiftsInterface();
    ~QX_GiftsInterface() override;

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The gift window bound to this interface and initialised; null when either step fails.
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // The kept kind of that type, or null.
    virtual QX_DailyRewrdInfo* getInfoByType(EGiftType kind) const;
    // The kept kind of a type as read from the wire (any byte), or null.
    QX_DailyRewrdInfo* findKind(unsigned int type) const;
    // 1 the time source, 2 the level source, 3 the login source; null for
    // another type or before the first list.
    QX_GiftLevelDataSource* getDataSourceByType(EGiftType kind) const;
    // 11011 {u8 type, u32 need}; reply 11012 (to the gift window).
    bool cs_daily_reward_get(unsigned char type, unsigned int need) const;

    // The kinds, in first-arrival order.
    kite::ObjectArray* getKinds() const { return kinds_.get(); }
    // The server clock when the first list since this interface was built
    // arrived (0 while unknown: no list yet, or the clock was still 0).
    static unsigned int getLoginTime();

    // The list reply: u16 n x QX_DailyRewrdInfo merged into the kept kinds.
    void sc_daily_reward_list(QX_MsgBuffer* buffer);

private:
    void onLevelPush();

    kite::RefPtr<kite::ObjectArray> kinds_;
    kite::RefPtr<QX_GiftLevelDataSource> levelSource_;
    kite::RefPtr<QX_GiftLevelDataSource> timeSource_;
    kite::RefPtr<QX_GiftLevelDataSource> loginSource_;
    QX_ReplyRegistration replies_{this, &QX_GiftsInterface::onMsgRecv, {kGiftsInfo.replyId, kLevelPush}};
};
