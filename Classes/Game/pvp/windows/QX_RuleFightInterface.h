// Folder pvp/windows: the PvP scenes, feature interfaces and entrances.
//
// The feature interface of the rule fight (function type 405).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_RuleFightCounts.h"
#include "QX_RuleFightReplay.h"
#include "RuleFightInfo.h"
#include "kite/base/Object.h"

class QX_RuleFightInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_RuleFightInterface>, public QX_RuleFightCounts,
                              public QX_RuleFightReplay {
public:
    static constexpr int kFunctionType = QX_RuleFightCounts::kFunctionType;
    static constexpr const char* kName = "QX_RuleFightInterface";

    // Plain stores the player record writes and the feature's windows read.
    void setRuleTimes(unsigned char times) override { ruleTimes_ = times; }
    unsigned char getRuleTimes() const override { return ruleTimes_; }
    void setRuleBuyTimes(unsigned short times) override { ruleBuyTimes_ = times; }
    unsigned short getRuleBuyTimes() const override { return ruleBuyTimes_; }
    void setNextRuleTime(unsigned int time) override { nextRuleTime_ = time; }
    unsigned int getNextRuleTime() const override { return nextRuleTime_; }
    // A rule-fight history played again (11520 {u64 uid, u8 5}); nothing reads its reply yet.
    static bool cs_hist_replay(unsigned long long uid);
    static constexpr unsigned char kHistoryTable = 5;
    void setFightReplayUID(unsigned long long uid) { fightReplayUid_ = uid; }
    unsigned long long getFightReplayUID() const override { return fightReplayUid_; }
    // The histories a stored fight's replay looks up (none held yet).
    RuleFightInfo* getRuleInfo() override { return ruleInfo_.get(); }
    // The opponent of the history being replayed.
    void setReplayRoleID(unsigned int id) { replayRoleId_ = id; }
    unsigned int getReplayRoleID() const { return replayRoleId_; }

private:
    unsigned char ruleTimes_ = 0;
    unsigned short ruleBuyTimes_ = 0;
    unsigned int nextRuleTime_ = 0;
    unsigned long long fightReplayUid_ = 0;
    unsigned int replayRoleId_ = 0;
    kite::RefPtr<RuleFightInfo> ruleInfo_ = kite::RefPtr<RuleFightInfo>::adopt(new RuleFightInfo());
};
