// The battle scene: one layer (layout "res/battle_layer_main.ccbi", tag 199)
// that holds the battle field a fight record plays on. It takes over the
// record (and a chapter battle's reward block) it is built with.
//
// The field: the player's fighters stand in the slot nodes "a1".."a6", the
// enemy's in "b1".."b6", or in "boss1".."boss6" where the record's boss tag
// marks the slot (the fighter is then a boss). Positions 1..6 are the player's
// slots, -1..-6 the enemy's; any other position has no slot, no node and no
// move point (logged). Boss fights (types 4, 5 and 14) count the enemies'
// starting hit points into the boss damage.
//
// The playback: the fighters enter two at a time every 0.2 s, the layout
// plays "ready", the start steps run (the skip button shows, story steps
// before the first fight play), "start" plays, and then one step of the record
// starts after another, each holding the stage for the pause the action-time
// table gives its template type and the next one's. At the end (or on a skip)
// a step still held by its must-kill banner or special effect is applied (the
// banner or effect goes without playing it, and touch stays off), then the
// rest of the record is applied at once, and 1.0 s later the result window
// of the fight type opens at z 20 (a demo fight goes back to role creation; a
// type without a window closes the scene). Speed-up runs the fight at double
// speed from the moment the layer enters until the result window opens.
//
// A step whose unit has no fighter is skipped; a story step without a plot
// passes. Each way out of the battle pops the scene once, and only while the
// battle is the running scene (leaveBattle). The result window is handed this
// battle and leaves only it.
#pragma once

#include <string>
#include <vector>

#include "QX_ActionTimeTable.h"
#include "QX_Hook.h"
#include "QX_NodeShow.h"
#include "SResultData.h"
#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"
#include "p_result_ranking.h"
#include "p_reward.h"
#include "recvfight.h"

namespace kite {
class Menu;
class MenuItem;
class Scene;
class Sprite;
class Touch;
class TtfLabel;
}  // namespace kite
class QX_LayerResultBase;

class QX_SceneGame : public kite::Layer, public kite::DeclaredLayout<QX_SceneGame> {
public:
    using kite::Layer::init;
    static constexpr const char* kLayoutFile = "res/battle_layer_main.ccbi";
    static constexpr int kLayerTag = 199;
    static constexpr int kFighterZ = 2;
    static constexpr int kSlots = 6;

    static constexpr int kResultZ = 20;
    static constexpr int kPlotZ = 100;
    static constexpr int kReplayUnset = 255;
    static constexpr float kEnterInterval = 0.2f;
    static constexpr float kOverPause = 1.0f;
    static constexpr float kDelayOverSeconds = 2.0f;
    static constexpr float kPlotHold = 1.0e8f;
    static constexpr float kFastScale = 2.0f;

    // The demo fight's entry: a scene holding the battle layer (null for a null record).
    static kite::Scene* scene(recvfight* record);
    // Arena duel: the opponent's name and level from the result, the player's from the role record.
    static kite::Scene* scene(recvfight* record, p_result_ranking* ranking, const char* background);
    // Race replays: the attacker on the opponent's plate, the defender on the player's.
    static kite::Scene* scene(recvfight* record, const char* attacker, const char* defender, const char* background);
    // Stored replays: names as above, and how to ask for the fight again.
    static kite::Scene* scene(recvfight* record, const char* attacker, const char* defender,
                              unsigned long long replayId, unsigned char table, unsigned char replayKind);
    // Rule fight, melee battlefield, trainer road: the result record is retained.
    static kite::Scene* sceneWithReward(recvfight* record, SResultData* result);
    // Coin-change event: the two amounts of its result window.
    static kite::Scene* sceneChangeCoin(recvfight* record, int first, int second, const char* background);
    // World boss, king, trainer trove, friend fight: the two reward amounts.
    static kite::Scene* scene(recvfight* record, int first, int second);
    // Chapter battle and tower: the stage level plate shows "%d" from level 1 on.
    static kite::Scene* scene(recvfight* record, p_reward* block, unsigned short dungeonLevel, const char* background,
                              bool firstFailure);
    static QX_SceneGame* create(recvfight* record);
    static const kite::LayoutDeclaration& declaration();
    ~QX_SceneGame() override;

    // The fight reader's chapter battle scene (QX_NetStructFight::chapterBattleScene): the scene above.
    static void installFightHooks();
    // After the demo fight: role creation in place of every scene of the stack.
    // The login road supplies it.
    static QX_Hook<void()> openRoleCreation;

    virtual bool getFirstFailed() const { return firstFailed_; }
    virtual void setFirstFailed(bool v) { firstFailed_ = v; }
    virtual unsigned long long getReplayID() const { return replayId_; }
    virtual void setReplayID(unsigned long long id) { replayId_ = id; }
    virtual unsigned char getTable() const { return table_; }
    virtual void setTable(unsigned char table) { table_ = table; }
    virtual unsigned char getReplayType() const { return replayKind_; }
    virtual void setReplayType(unsigned char kind) { replayKind_ = kind; }
    virtual bool init(recvfight* record);
    // The skip button.
    virtual void onMainMenuClick(kite::Object* sender);
    // Opens the result window of the fight type.
    virtual void delayOver(float dt);
    virtual bool getIsDelayOver() const { return delayOver_; }
    virtual void setIsDelayOver(bool v) { delayOver_ = v; }
    void onSpeedUpClick(kite::Object* sender);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;

    // ---- The playback
    // The steps after the entrance (and after a story step's pause).
    void showStart();
    // Every frame while the fight plays.
    void tickAniamtion(float dt);
    // Starts the current step and sets the pause before the next.
    void LoadOneFight();
    // The end of the fight (also the skip): the rest applied, the result window 1.0 s later.
    void onMainOver();
    // A story plot's end: the next step follows on the next frame.
    void onPlotEnd();
    // Asks for the fight again by the replay kind (after popping the scene).
    void rePlay();
    const char* getAttackName() const;
    const char* getDefenceName() const;

    // Ends the battle: the main music loops, its scene pops, unused pictures
    // are dropped. Once per battle, and only while its scene is the running
    // one; false (logged) otherwise, a null battle too.
    static bool leaveBattle(QX_SceneGame* battle);
    // The battle layer of the running scene (null when none).
    static QX_SceneGame* runningBattle();

    // The fighter node of slot index + 1: side 1 or more the player's, else the enemy's (null outside 0..5).
    QX_NodeShow* getActorByindexAndType(int index, int side) const;
    // The node of a position (null when it has none).
    QX_NodeShow* getActorByPosition(int position) const;
    // The world position of a position's move point (1..7 the player's, -1..-7 the enemy's); false otherwise.
    bool getMoveNodePt(int position, kite::Point* out) const;
    // The slot node a position's fighter stands in (null for a position without a slot).
    kite::Node* getSlotNode(int position) const;
    // (half the window width, the centre y of the player's side for side 0, else the enemy's), layer space.
    kite::Point getCenterByType(int side) const;
    // A fighter's step waits for its banner or special effect; the end of the fight settles it first.
    void noteInFlight(QX_ActionMgr* mgr);
    void actionAddDelayTime(float seconds) { delay_ += seconds; }
    float getDelay() const { return delay_; }
    void setDelay(float seconds) { delay_ = seconds; }
    // The layer's touch and the buttons' menu.
    void setTouch(bool on);
    bool isTouchOn() const { return touchOn_; }
    // The per-frame playback stops and goes on (a special effect holds the stage).
    void pausePlayback() { playbackPaused_ = true; }
    void resumePlayback() { playbackPaused_ = false; }
    bool isPlaybackPaused() const { return playbackPaused_; }
    void setBattleBackground(const char* name);

    recvfight* getRecord() const { return record_.get(); }
    p_result_ranking* getRanking() const { return ranking_.get(); }
    SResultData* getResultData() const { return result_.get(); }
    int getFirstAmount() const { return first_; }
    int getSecondAmount() const { return second_; }
    int getCoinAmount() const { return coinSecond_; }
    size_t getCurrentAction() const { return current_; }
    float getElapsed() const { return elapsed_; }
    bool isOver() const { return over_; }
    bool isStarted() const { return started_; }
    bool isPlaying() const;
    bool isSpeedUpShown() const { return speedShown_; }
    float pauseBetween(int first, int second) const { return delays_.delay(first, second); }
    kite::Node* getSkipNode() const { return m_pNodeJump; }
    kite::Node* getHintNode(bool more) const { return more ? moreshow : morehide; }
    kite::Node* getPlotHolder() const { return m_pNodeTop; }
    kite::Node* getOwnPlate() const { return m_pNodeRole; }
    kite::Node* getOtherPlate() const { return m_pNodeOtherRole; }
    kite::TtfLabel* getOtherLevelLabel() const { return m_pOtherRoleLevel; }
    kite::TtfLabel* getOwnLevelLabel() const { return m_pRoleLevel; }
    // Whether "speedup<role id>" is on and the VIP level above 1.
    static bool speedUpWanted();
    p_reward* getRewardBlock() const { return block_.get(); }
    // The enemies' starting hit points, less what they keep at the end (never below 0).
    unsigned long long getBossDamage() const { return bossDamage_; }
    unsigned short getDungeonLevel() const { return dungeonLevel_; }
    kite::Node* getDungeonPlate() const { return m_pNodeDungeon; }
    kite::TtfLabel* getDungeonLevelLabel() const { return m_pLabelDungeonLevel; }
    kite::Sprite* getBackground() const { return battle_bg; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

    // Shows a cached frame on the sprite; a missing frame leaves the sprite as it
    // was and is logged once per name.
    static void showFrameOrLog(kite::Sprite* sprite, const char* frame);

private:
    explicit QX_SceneGame(recvfight* record);
    void loadArmies();
    kite::Node* memberSlot(char side, int slot) const;
    kite::Node* movePoint(int index) const;  // "m1".."m14"
    void showPlates(const char* attacker, const char* defender);
    void enterTick(float dt);
    void enter(QX_NodeShow* node);
    void playTimeline(const char* name);
    void onTimelineEnd(const std::string& name);
    void onStartEnd();
    void startPlayback();
    void installTimelineCallback();
    void settleInFlight();
    void applyRest();
    // Applies a step's amounts at once; a death or revival shows.
    void applyAtOnce(const p_action& a);
    void showSpeedUp(bool on);
    void setDelayOverTick(float dt);
    void setTimeScale(float scale);
    QX_LayerResultBase* resultWindow();
    static kite::Scene* wrap(QX_SceneGame* layer);

#define QX_BATTLE_SLOTS(X) X(1) X(2) X(3) X(4) X(5) X(6)
#define QX_BATTLE_SLOT_FIELDS(i) kite::Node* a##i = nullptr; kite::Node* b##i = nullptr; kite::Node* boss##i = nullptr;
    QX_BATTLE_SLOTS(QX_BATTLE_SLOT_FIELDS)
#undef QX_BATTLE_SLOT_FIELDS
#define QX_BATTLE_MOVES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14)
#define QX_BATTLE_MOVE_FIELDS(i) kite::Node* m##i = nullptr;
    QX_BATTLE_MOVES(QX_BATTLE_MOVE_FIELDS)
#undef QX_BATTLE_MOVE_FIELDS
    kite::Node* MoveNodes = nullptr;
    kite::Node* m_pNodeTop = nullptr;
    kite::Sprite* battle_bg = nullptr;
    kite::Node* m_pNodeJump = nullptr;
    kite::Menu* m_pMenu = nullptr;
    kite::MenuItem* m_pMenuSpeedUp = nullptr;
    kite::Node* morehide = nullptr;
    kite::Node* moreshow = nullptr;
    kite::Node* m_pNodeRole = nullptr;
    kite::TtfLabel* m_pRoleName = nullptr;
    kite::TtfLabel* m_pRoleLevel = nullptr;
    kite::Node* m_pNodeOtherRole = nullptr;
    kite::TtfLabel* m_pOtherRoleName = nullptr;
    kite::TtfLabel* m_pOtherRoleLevel = nullptr;
    kite::Node* m_pNodeDungeon = nullptr;
    kite::TtfLabel* m_pLabelDungeonLevel = nullptr;

    kite::RefPtr<recvfight> record_;
    kite::RefPtr<p_reward> block_;
    kite::RefPtr<p_result_ranking> ranking_;
    kite::RefPtr<SResultData> result_;
    kite::WeakRef<kite::Object> replayTarget_;
    kite::CallHandler replayHandler_ = nullptr;
    QX_ActionTimeTable delays_;
    size_t current_ = 0;
    float elapsed_ = 0;
    int enterOwn_ = 1, enterEnemy_ = 1;
    bool over_ = false;
    bool started_ = false;
    bool delayOver_ = false;
    bool pendingStart_ = false;
    bool resultShown_ = false;
    bool scaled_ = false;
    bool left_ = false;
    bool speedShown_ = false;
    int first_ = 0, second_ = 0, coinSecond_ = 0;
    unsigned long long replayId_ = 0;
    unsigned char table_ = 0;
    unsigned char replayKind_ = kReplayUnset;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::RefPtr<QX_NodeShow> own_[kSlots];
    kite::RefPtr<QX_NodeShow> enemy_[kSlots];
    std::vector<kite::WeakRef<QX_ActionMgr>> inFlight_;  // in the order their steps started
    float ownCentreY_ = 0, enemyCentreY_ = 0;
    float delay_ = 0;
    bool touchOn_ = false;
    bool playbackPaused_ = false;
    bool firstFailed_ = false;
    unsigned short dungeonLevel_ = 0;
    unsigned long long bossDamage_ = 0;
};
