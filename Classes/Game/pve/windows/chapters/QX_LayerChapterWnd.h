// The chapter window (layout "res/gui_main_chapterlist.ccbi"): the chapter's
// stages in a table, the first at the top, each a QX_NodeDungeonUnit; the
// energy line with the time to the next point; close, rank and perfect-box
// buttons. It accepts only a chapter interface.
//
// A fight: the pre-fight story of a stage never passed (when the energy is not
// 0) first, then the waiting layer (20 s) and 10206. Reply 10207 reads the
// fight (which pushes the battle scene), applies its outcome to the chapter's
// state and queues, in order: the after-fight story of a first clear, the
// perfect-clear panel (unless claimed), once per window the "战报" box, the
// unlock tips of a level gained; a one-shot action shows the first once this
// window runs again after the battle scene it pushed has closed. Queued popups
// keep this window weakly: one whose window is gone only closes.
//
// A sweep: the waiting layer (15 s), 10215 registered for this request only
// and 10214 sent. Reply 10215 ends the registration (so does the window's
// end), applies the tries used and, on success, opens the sweep window over
// the running scene with the blocks read whole. The rank button opens the
// chapter rank board over the running scene.
#pragma once

#include <vector>

#include "QX_ChapterInterface.h"
#include "QX_DungeonData.h"
#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class ObjectArray;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerChapterWnd : public QX_FunctionMainWnd,
                           public kite::DeclaredLayout<QX_LayerChapterWnd>,
                           public kite::TableViewDataSource {
public:
    static constexpr const char* kLayout = "res/gui_main_chapterlist.ccbi";
    static constexpr QX_RequestIds kPerfectReward{10208, 10209};
    static constexpr QX_RequestIds kSweep{10214, 10215};
    static constexpr float kSweepWaitSeconds = 15.0f;
    static constexpr int kPopupZ = 5;  // the sweep window and the rank board
    static constexpr const char* kSweepDataText = "无法进行扫荡，数据有误";
    static constexpr float kFightWaitSeconds = 20.0f;
    static constexpr float kClaimWaitSeconds = 15.0f;
    static constexpr const char* kReportTitle = "战报";
    static constexpr const char* kModalKey = "QX_LayerChapterWnd";
    static constexpr const char* kChallengeKey = "battle_challenge";

    // The context of the fight last asked for.
    struct FightContext {
        int level = 0;
        long long experience = 0;  // 64-bit, as the fight reader takes it
        int energy = 0;
        int discoveryTimes = 0;
        unsigned short stage = 0;
        int bestScore = 0;
    };
    // The role before the sweep last asked for.
    struct SweepContext {
        int level = 0;
        int discoveryTimes = 0;
        int energy = 0;
    };

    QX_LayerChapterWnd();
    ~QX_LayerChapterWnd() override;
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onEnter() override;
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void initConfigure();
    QX_DungeonInfo* getDungeonInfoById(unsigned short dungeonId) const;
    QX_DungeonData* queryDungeonDataById(unsigned short dungeonId) const;
    void updateDungeonData(QX_DungeonData* stage);
    bool hasPassed() const;
    void tick(float dt) override;
    void checkLevelUp();

    void onBattleClicked(QX_DungeonData* stage);
    void requestBattle();
    void sendbattle_challenge(unsigned char type, unsigned short dungeonId);
    bool playPlot(unsigned short dungeonId, int condition);
    kite::Node* tryCreateStoryPlayer(unsigned short dungeonId, int condition, kite::CallHandler end);
    void recvbattle_challenge(QX_MsgBuffer* buffer);
    void onNextClick(kite::Object* sender);

    // The sweep of a stage (the sender); anything else is logged and nothing is sent.
    void onSweepClicked(kite::Object* sender);
    // One battle's block (without its present flag) into `block`; false when cut.
    bool onSetReward(p_reward* block, QX_MsgBuffer* buffer);
    void recvbattle_dungeon_raids(QX_MsgBuffer* buffer);
    bool isSweepPending() const { return sweepReplies_.isStarted(); }
    const SweepContext& sweepContext() const { return sweep_; }

    void onCloseClicked(kite::Object* sender);
    void onPerfectBoxClicked(kite::Object* sender);
    void onRankClicked(kite::Object* sender);
    void onGetRewardClicked();
    void sendbattle_perfect_reward();
    void recvbattlt_perfect_reward(QX_MsgBuffer* buffer);
    void showReward();
    // The panel's list (every record an item) and the claim popup's (type 1 a pet).
    kite::ObjectArray* panelRewards() const;
    kite::ObjectArray* claimRewards() const;
    // 1 not at three stars, 3 claimed, else 2.
    int perfectState() const;

    // Shows the next queued popup, or marks the chapter window's modal state closed.
    static void goMessageShow();

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    QX_ChapterInterface* chapter() const;
    const std::vector<kite::RefPtr<QX_DungeonData>>& stages() const { return stages_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::TtfLabel* getEnergyLabel() const { return m_pTTFEnergy; }
    kite::TtfLabel* getNextEnergyLabel() const { return m_pTTFNextEnergyTime; }
    const FightContext& fightContext() const { return context_; }
    bool isRewardClaimed() const { return rewardClaimed_; }
    bool isChapterComplete() const { return complete_; }
    unsigned short getCurrentDungeon() const { return currentDungeon_; }

private:
    void takeContext(QX_DungeonData* stage);
    void onStoryEnd();
    void onQueuedStoryEnd();
    void showQueued();

    kite::RefPtr<kite::TableView> table_;
    kite::Size cellSize_;
    std::vector<kite::RefPtr<QX_DungeonData>> stages_;
    int rememberedLevel_ = 0;
    FightContext context_;
    SweepContext sweep_;
    unsigned short currentDungeon_ = 0;
    bool rewardClaimed_ = false;
    bool complete_ = false;
    bool boxShown_ = false;
    bool popupsAfterBattle_ = false;  // the after-fight popups wait for the battle scene to close
    kite::Sprite* sp_bg = nullptr;
    kite::TtfLabel* ttf_chaptername = nullptr;
    kite::TtfLabel* ttf_chaptername1 = nullptr;
    kite::Node* node_container = nullptr;
    kite::TtfLabel* m_pTTFNextEnergyTime = nullptr;
    kite::TtfLabel* m_pTTFEnergy = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerChapterWnd::onMsgRecv, {10207, kPerfectReward.replyId}};
    // Only while a sweep request waits for its reply.
    QX_ReplyRegistration sweepReplies_{this, &QX_LayerChapterWnd::onMsgRecv, {kSweep.replyId}};
};
