// The interface of one chapter (made and cached by the chapter configuration).
//
// Its first entry fetches the chapter's stage states (10203, reply 10204, for
// which it registers only while its request is pending); later entries open
// the chapter window at once. The battle info it keeps is changed locally
// after each fight, sweep and reward claim (the operations below, which the
// chapter window calls), so it stays as the server would send it.
//
// A 10204 of another type still opens the chapter window, with an empty
// battle info; the chapter id of a 10204 is stored as sent.
#pragma once

#include <vector>

#include "CCFunctionInterface.h"
#include "QX_BattleInfo.h"
#include "QX_ChapterProgress.h"
#include "QX_DungeonData.h"
#include "QX_ReplyRegistration.h"

class QX_ChapterData;
class QX_ChapterPage;
class p_reward;

class QX_ChapterInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr const char* kNotOpenText = "尚未开启该章节";
    static constexpr float kWaitSeconds = 15.0f;

    QX_ChapterInterface(int type, int chapterId, int pageId);

    bool allowShow() override { return true; }
    // The chapter's page entry (QX_NodeChapterEntry) and the chapter window
    // (QX_LayerChapterWnd); null when they cannot be built.
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    // Locked (above the type's progress chapter, or no progress): nothing. With
    // the battle info: enterChapter. Else the waiting layer (15 s), 10204
    // registered and 10203 sent.
    void onEntryClicked(kite::Object* sender) override;
    void onMsgRecv(kite::Object* node, SocketResponse* response) override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onLoadingScene() override {}
    virtual int getType() const { return type_; }
    virtual int getChapterId() const { return chapterId_; }
    virtual int getPageId() const { return pageId_; }

    bool hasRequestedData() const { return battleInfo_ != nullptr; }
    bool isRequestPending() const { return replies_.isStarted(); }
    // The registry's progress of this chapter's type, or null.
    QX_ChapterProgress* getChapterProgress() const;
    QX_ChapterData* getChapterData() const;
    QX_ChapterPage* getChapterPage() const;
    QX_BattleInfo* getBattleInfo() const { return battleInfo_.get(); }
    // The battle info's star; 0 without one.
    int getChapterStar() const;
    // Below the type's progress chapter.
    bool complated() const;
    // Empties the modal-window queue, then the chapter window as the home's
    // sub-layer and its first queued popup, or the toast "尚未开启该章节" when
    // it cannot be built.
    void enterChapter();
    void recvbattle_info(QX_MsgBuffer* buffer);
    // The first entry's request: the waiting layer (15 s), 10204 registered, 10203 sent.
    void requestBattleInfo();

    // What a fight's outcome asks the chapter window to show.
    struct FightOutcome {
        bool firstClear = false;       // the after-fight story
        bool chapterCleared = false;   // the last stage was just passed
        bool perfectPanel = false;     // the perfect-clear panel
        bool nextChapter = false;      // the next-chapter box
        bool allCleared = false;       // the all-cleared box
    };
    // Reply 10207 of a fight on `dungeonId`: the window's stage list, the reward
    // block (null when the fight was refused) and the reply code. The window
    // tells whether it knows the perfect reward is claimed and keeps `complete`
    // (whether it already knew the chapter was complete; set once here).
    FightOutcome applyFightOutcome(unsigned short dungeonId, const std::vector<kite::RefPtr<QX_DungeonData>>& stages,
                                   p_reward* block, unsigned char code, bool rewardClaimed, bool& complete);
    // Reply 10215, code 1: `times` sweeps of the stage (tries never below 0).
    void applySweepOutcome(unsigned short dungeonId, QX_DungeonData* stage, unsigned char times);
    // Reply 10209, code 1: the perfect reward is claimed.
    void applyPerfectClaim();

private:
    QX_BattleInfo* ensureBattleInfo();

    int type_;
    int chapterId_;
    int pageId_;
    kite::RefPtr<QX_BattleInfo> battleInfo_;
    QX_ReplyRegistration replies_{this, &QX_ChapterInterface::onMsgRecv, {10204}};
};
