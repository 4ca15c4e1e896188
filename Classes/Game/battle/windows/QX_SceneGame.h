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
// Built so far: the field, its lookups, the delay an action adds, the touch
// switch and the pause of the playback. A demo fight (type 10) still ends on
// its first frame the way the battle ends that type (the music stops, back to
// the root scene with role creation in its place, unused pictures dropped);
// other records stand on the field until the playback is built.
#pragma once

#include <string>

#include "QX_NodeShow.h"
#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"
#include "p_reward.h"
#include "recvfight.h"

namespace kite {
class Menu;
class MenuItem;
class Scene;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_SceneGame : public kite::Layer, public kite::DeclaredLayout<QX_SceneGame> {
public:
    using kite::Layer::init;
    static constexpr const char* kLayoutFile = "res/battle_layer_main.ccbi";
    static constexpr int kLayerTag = 199;
    static constexpr int kFighterZ = 2;
    static constexpr int kSlots = 6;

    // The demo fight's entry: a scene holding the battle layer (null for a null record).
    static kite::Scene* scene(recvfight* record);
    // Chapter battle and tower: the stage level plate shows "%d" from level 1 on.
    static kite::Scene* scene(recvfight* record, p_reward* block, unsigned short dungeonLevel, const char* background,
                              bool firstFailure);
    static QX_SceneGame* create(recvfight* record);
    static const kite::LayoutDeclaration& declaration();

    virtual bool getFirstFailed() const { return firstFailed_; }
    virtual void setFirstFailed(bool v) { firstFailed_ = v; }
    virtual bool init(recvfight* record);
    virtual void onMainMenuClick(kite::Object* sender);
    void onSpeedUpClick(kite::Object* sender);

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
    p_reward* getRewardBlock() const { return block_.get(); }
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
    void endDemoFight(float dt);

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
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::RefPtr<QX_NodeShow> own_[kSlots];
    kite::RefPtr<QX_NodeShow> enemy_[kSlots];
    float ownCentreY_ = 0, enemyCentreY_ = 0;
    float delay_ = 0;
    bool touchOn_ = false;
    bool playbackPaused_ = false;
    bool firstFailed_ = false;
    unsigned short dungeonLevel_ = 0;
    unsigned long long bossDamage_ = 0;
};
