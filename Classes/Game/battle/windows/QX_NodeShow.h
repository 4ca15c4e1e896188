// Folder battle/windows: the battle field, its fighter nodes and what plays on them.
//
// One fighter on the battle field (layout "res/card_node_battle_action.ccbi",
// 64 x 96): the pet's card, name, star and rank frames, an hp bar and an sp
// bar over the layout's "blood" and "sp" sprites, two holders of the anger
// effect, and its action manager. It keeps its own copy of the fighter and
// changes it as the fight plays, so the end of the fight reads the final hit
// points from the nodes.
//
// Hit points and spirit change signed: hp stays between 0 and hp max, sp never
// goes below 0; a fighter with hp max 0 shows an empty bar. When a timeline
// ends the node plays "idle" again (in place: "idle" never moves), until it dies.
#pragma once

#include <string>

#include "QX_ActionMgr.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/ProgressTimer.h"
#include "kite/scene/Node.h"
#include "p_action.h"
#include "p_fighter.h"

namespace kite {
class Action;
class Sprite;
class TtfLabel;
}  // namespace kite
class QX_SceneGame;

class QX_NodeShow : public kite::Node, public kite::DeclaredLayout<QX_NodeShow> {
public:
    using kite::Node::init;
    static constexpr const char* kLayoutFile = "res/card_node_battle_action.ccbi";
    static constexpr float kWidth = 64, kHeight = 96;
    static constexpr float kBossScale = 1.2f;
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kEnter = "enter";

    // side 0: the player's, 1: the enemy's. Null for a null fighter.
    static QX_NodeShow* createQX_NodeShow(const p_fighter* fighter, int side, QX_SceneGame* layer);
    static const kite::LayoutDeclaration& declaration();

    virtual bool init(const p_fighter* fighter, int side, QX_SceneGame* layer);
    virtual QX_ActionMgr* getActionMgr() const { return actionMgr_.get(); }
    virtual void setActionMgr(QX_ActionMgr* mgr);
    // The move of the current action (null without one); the timeline runs after it.
    virtual kite::Action* getStartAction();
    virtual kite::Point getWorldPlace() const { return worldPlace_; }
    virtual void setWorldPlace(const kite::Point& p) { worldPlace_ = p; }

    // Remembers the step and hands it to the action manager.
    void startAction(const p_action* action);
    // Remembers the name and starts it (after the current action's move, when it has one).
    void callAnimationByName(const char* name);
    void changeBoold(long long change);
    void changeSp(long long change);
    void whenDead();
    void setShowCard();
    void setDetailShow(bool show);
    bool isDetailShow() const { return detailShow_; }
    void setBoss(bool boss);
    bool getBoss() const { return boss_; }
    const p_fighter& getFighter() const { return fighter_; }
    int getSide() const { return side_; }
    bool isEnemy() const { return side_ != 0; }
    kite::Node* getDamageNode() const { return damage; }
    void addCapacity(kite::Node* first, kite::Node* second);
    void removeCapacity();
    void setFileName(const std::string& name) { fileName_ = name; }
    const std::string& getFilaeName() const { return fileName_; }

    // The current step (null before the first) and where its move goes.
    const p_action* getCurrentAction() const { return hasAction_ ? &action_ : nullptr; }
    void setMovePoint(const kite::Point& p, bool has) {
        movePoint_ = p;
        hasMovePoint_ = has;
    }
    bool hasMovePoint() const { return hasMovePoint_; }
    const kite::Point& getMovePoint() const { return movePoint_; }
    QX_SceneGame* getLayer() const;

    // Read-back.
    kite::ProgressTimer* getHpBar() const { return hpBar_.get(); }
    kite::ProgressTimer* getSpBar() const { return spBar_.get(); }
    float hpPercent() const { return hpPercent_; }
    float spPercent() const { return spPercent_; }
    const std::string& getTimelineName() const { return timeline_; }
    bool returnsToIdle() const { return returnsToIdle_; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    kite::Node* getCapacityHolder(int i) const { return i == 1 ? m_pNodeCapacity1 : m_pNodeCapacity2; }
    kite::Node* getDetailNode() const { return moreinfo; }
    kite::Node* getCardVisible() const { return cardvisible; }
    kite::Node* getNodeSP() const { return nodeSP; }

    // The bar rules: the integer part of hp x 100 / hp max (0 for hp max 0);
    // sp modulo 100, and 100 for a non-zero multiple of 100.
    static float hpPercentOf(unsigned long long hp, unsigned long long hpMax);
    static float spPercentOf(unsigned long long sp);

private:
    void onTimelineEnd();
    void runTimeline();
    void setHp(float percent);
    void setSpBar(float percent);
    kite::ProgressTimer* barOver(kite::Sprite* sprite);

    kite::Sprite* m_pSpriteFace = nullptr;
    kite::Sprite* blood = nullptr;
    kite::Sprite* sp = nullptr;
    kite::Sprite* m_pCamp = nullptr;
    kite::Node* damage = nullptr;
    kite::TtfLabel* petname = nullptr;
    kite::Node* moreinfo = nullptr;
    kite::Sprite* m_pStarFrame = nullptr;
    kite::Sprite* m_pRankFrame = nullptr;
    kite::Node* cardvisible = nullptr;
    kite::Node* nodeSP = nullptr;
    kite::Sprite* m_pSpriteBed = nullptr;
    kite::Node* m_pNodeCapacity1 = nullptr;
    kite::Node* m_pNodeCapacity2 = nullptr;

    p_fighter fighter_;
    int side_ = 0;
    kite::WeakRef<QX_SceneGame> layer_;
    kite::RefPtr<QX_ActionMgr> actionMgr_;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::RefPtr<kite::ProgressTimer> hpBar_, spBar_;
    float hpPercent_ = 0, spPercent_ = 0;
    p_action action_;
    bool hasAction_ = false;
    kite::Point movePoint_;
    bool hasMovePoint_ = false;
    std::string timeline_;
    bool boss_ = false;
    bool detailShow_ = false;
    bool returnsToIdle_ = true;
    std::string fileName_;
    kite::Point worldPlace_;
};
