// The feature interface of the trainer trove (function type 408): a coin
// dungeon of the big world with a daily number of fights at three
// difficulties, each followed by a cool-down; every fight pays coins.
//
// It asks for its record while the loading scene runs (10217, empty; reply
// 10218 {u16 used, u32 cool-down end}) and registers 10218 and 10220 when it is
// built. The chapter rank board's 10217 is answered under the same 10218 with
// a rank list, which is never six bytes long: only a six-byte 10218 is read.
//
// 10220 (the fight, 10219 {u8 difficulty}): code 0 {u32 cool-down end, u8, u32
// coins, u16, fight record}: one more fight used, the new cool-down, and the
// battle scene (fight type 15) pushed with the coins; codes 1 "次数不足", 2
// "冷却时间中", 3 "等级不足"; other codes show nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_BattleCoinData.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_FunctionTrainerTroveInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionTrainerTroveInterface> {
public:
    static constexpr int kFunctionType = 408;
    static constexpr const char* kName = "QX_FunctionTrainerTroveInterface";
    static constexpr int kFightType = 15;
    static constexpr QX_RequestIds kTroveInfo{10217, 10218};
    static constexpr QX_RequestIds kTroveFight{10219, 10220};

    QX_FunctionTrainerTroveInterface();

    // The station banner, bound, typed 408.
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The trove window, bound; null when it cannot be built.
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    static bool sendBattleCoinInfo();
    // 10219 with the difficulty (1 easy, 2 normal, 3 hard).
    static bool sendBattleCoinFight(unsigned char difficulty);
    void recvBattleCoinFight(QX_MsgBuffer* buffer);

    unsigned short getFightCount() const { return record_->getTimes(); }
    unsigned int getCoolDown() const { return record_->getCoolDown(); }
    QX_BattleCoinData* getRecord() const { return record_.get(); }

private:
    kite::RefPtr<QX_BattleCoinData> record_;
    QX_ReplyRegistration replies_{this, &QX_FunctionTrainerTroveInterface::onMsgRecv, {10218, 10220}};
};
