// The feature interface of the trainer road (function type 406): a chain of up
// to 20 stages, each followed by a reward box, played one at a time; the server
// keeps the progress, the resets that start the road over and, at times, an
// extra stage ("神秘关卡").
//
// The road state comes from 14102 (asked for while the loading scene runs and
// each time the main window opens) and follows the other replies. Status: 0
// the current stage is not beaten, 1 beaten and its box waits, 2 its box taken.
// The current stage is position current id - 101.
//
// Replies (all requests carry no payload):
//  - 14102 {u8 resets, u8 current id, u8 status, u8 extra id}: stored.
//  - 14104 {u8 code}: 0 starts over (status 0, current 101, extra 0, one reset
//    used, never below 0) with "成功"; 1 "次数不足".
//  - 14106 {u8 code; 0: u8 beaten, u8 extra id, fight block}: a beaten stage
//    sets status 1; 1 "未激活", 2 "已经通关".
//  - 14108 {u8 code; 0: u8 done, fight block}: done clears the extra id;
//    1 "未激活".
//  - 14110 {u8 code; ...}: 0 moves to the next stage with status 0 (the main
//    window reads the rewards); 1 "未激活", 2 "已领取".
// The fight block: u16 record flag, the fight record when it is not 0, u16
// reward flag, the item-and-pet reward block when it is not 0. With a record
// the battle scene is pushed (fight type 12, the stage's name against the
// player's, the rewards in the result); without one there is nothing to play,
// so only the rewards, when there are any, are shown in the reward popup.
#pragma once

#include <string>

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_ResWindow;
class SResultData;
class recvfight;
namespace kite {
class ObjectArray;
}

class QX_FunctionTrainerRoad : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionTrainerRoad> {
public:
    static constexpr int kFunctionType = 406;
    static constexpr const char* kName = "QX_FunctionTrainerRoad";
    static constexpr int kFightType = 12;
    static constexpr int kFirstStageId = 101;
    static constexpr QX_RequestIds kRoadInfo{14101, 14102};
    static constexpr QX_RequestIds kRoadReset{14103, 14104};
    static constexpr QX_RequestIds kRoadFight{14105, 14106};
    static constexpr QX_RequestIds kRoadFightExt{14107, 14108};
    static constexpr QX_RequestIds kRoadBox{14109, 14110};

    QX_FunctionTrainerRoad();

    // The station banner, typed 406; null when it cannot be built.
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The main window bound to this interface, then 14101; null when it cannot be built.
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    bool send_road_info();
    bool send_road_reset();
    // The stage's name is kept for the result's plate.
    bool send_road_fight(const std::string& name);
    bool send_road_fight_ext(const std::string& name);
    bool send_road_box();

    unsigned char getResetTimes() const { return resetTimes_; }
    unsigned char getCurID() const { return curId_; }
    int getStatus() const { return status_; }
    unsigned char getExtID() const { return extId_; }
    const std::string& getFightName() const { return fightName_; }

    // Reads a fight block at the cursor: the battle scene with its result, or
    // the rewards alone in the popup when the block has no record.
    void readFightBlock(QX_MsgBuffer* buffer);
    // The result record of a block (null when the block is cut before its
    // record flag); `record` gets the fight, or null when the block has none.
    SResultData* readFightResult(QX_MsgBuffer* buffer, kite::RefPtr<recvfight>& record) const;
    // The reward popup over `host` (the running scene at z 4 when none): the
    // small one below 4 rewards, the large one from 4, nothing for none.
    static void showRewards(kite::ObjectArray* rewards, QX_ResWindow* host);
    // The reward bundle at the cursor as reward values (null when cut before its counts).
    static kite::ObjectArray* readRewardBundle(QX_MsgBuffer* buffer);

private:
    void recvRoadInfo(QX_MsgBuffer* buffer);
    void recvRoadReset(QX_MsgBuffer* buffer);
    void recvRoadFight(QX_MsgBuffer* buffer);
    void recvRoadFightExt(QX_MsgBuffer* buffer);
    void recvRoadBox(QX_MsgBuffer* buffer);

    unsigned char resetTimes_ = 0;
    unsigned char curId_ = 0;
    int status_ = 0;
    unsigned char extId_ = 0;
    std::string fightName_;
    QX_ReplyRegistration replies_{this, &QX_FunctionTrainerRoad::onMsgRecv,
                                  {kRoadInfo.replyId, kRoadReset.replyId, kRoadFight.replyId, kRoadFightExt.replyId,
                                   kRoadBox.replyId}};
};
