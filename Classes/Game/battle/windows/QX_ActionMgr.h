// The player of one fighter's actions: turns one step of the fight record into
// the must-kill banner, the rare special effect, the fighter's timeline and
// move, the effect layouts, the hit points and spirit, death and revival.
//
// It holds its fighter node and the battle layer weakly (the node owns it), so
// a callback that outlives either (the banner's end, the special effect's
// resume, a move) does nothing. Effect layouts are read from file once, into
// one cache that every manager shares for the life of the program; a layout
// that cannot be read is remembered as such (an empty holder, logged once).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "QX_Action.h"
#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/LayoutModel.h"
#include "p_action.h"

namespace kite {
class Node;
}
class QX_NodeShow;
class QX_NodeSkill;
class QX_SceneGame;

class QX_ActionMgr : public kite::Object, public kite::LayoutMemberAssigner {
public:
    static constexpr int kBodyTagBase = 1000;
    static constexpr int kStunTag = 10;
    static constexpr int kAngerTag = 11;
    static constexpr int kStunZ = 6, kEffectZ = 5, kTopZ = 8, kDamageZ = 20;
    static constexpr int kMaxEffectTargets = 6;
    static constexpr float kBannerSeconds = 1.0f;
    static constexpr float kEffectBossScale = 1.5f, kDamageBossScale = 1.2f, kCoverCardScale = 0.9f;
    static constexpr const char* kStunLayout = "res/eff_node_stun.ccbi";
    static constexpr const char* kAnger1Layout = "res/eff_node_capacity_2.ccbi";
    static constexpr const char* kAnger2Layout = "res/eff_node_capacity_1.ccbi";
    static constexpr const char* kDeadEffect = "eff_node_dead.ccbi";
    static constexpr const char* kRebornEffect = "eff_node_reborn.ccbi";

    QX_ActionMgr(QX_NodeShow* node, QX_SceneGame* layer);

    // Starts one step for this fighter.
    void playKillTheAnimation(const p_action* action);
    // The special-effect step, then goPlay.
    void playKillAnimation();
    // The current step's consequences.
    void goPlay();
    // Plays a template on this fighter: timeline, move and effects.
    void AttackactionOver(QX_Action* action);
    void addAngryEffct();
    void delAngryffect();
    void addReelEffct();
    void delReelEffect();

    // A step held by its banner or its special effect is in flight until they end.
    bool isInFlight() const { return inFlight_; }
    // Ends the banner or the special effect of the step in flight without
    // playing the step: true with the step in `out` when one was in flight.
    bool takeInFlight(p_action* out);

    const p_action* getList() const { return hasAction_ ? &action_ : nullptr; }
    void setList(const p_action* action);
    bool isDead() const { return dead_; }
    bool isDying() const { return dying_; }
    QX_NodeShow* getNode() const;

    // The shared cache: a node built from the layout (".ccbi" appended when
    // missing), or null when it cannot be read. `owner` binds its members.
    static kite::Node* readCachedLayout(const std::string& file, kite::Object* owner);
    static size_t cacheSize();
    static void clearCacheForTests();
    // A layout inside a fresh holder (empty when unreadable).
    static QX_NodeSkill* createEffect(const std::string& file, kite::Object* owner = nullptr);
    // The turn towards a destination: atan2(dx, dy) in degrees (0 up, 90 right).
    static float turnAngle(const kite::Point& from, const kite::Point& to);
    // Adds the angle to the rotation of every sprite below the node, at every depth.
    static void turnSprites(kite::Node* node, float degrees);

    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

private:
    struct CacheEntry {
        std::shared_ptr<const kite::LayoutDocument> doc;  // null: unreadable
        std::string name;
    };
    static std::map<std::string, CacheEntry>& cache();

    void onBannerEnd();
    void onSpecialEnd(kite::Node* special);
    void playEffect(const QX_Action::Effect& effect, const kite::Point& start, const kite::Point& destination,
                    bool turn);
    // The actor's move point in the layer's space (its slot when it does not move).
    kite::Point startPoint() const;
    // A position's slot in the layer's space; false for a position without a slot.
    bool slotPoint(int position, kite::Point* out) const;
    void computeMovePoint(QX_Action* action);

    kite::WeakRef<QX_NodeShow> node_;
    kite::WeakRef<QX_SceneGame> layer_;
    p_action action_;
    bool hasAction_ = false;
    bool dead_ = false;
    bool dying_ = false;
    kite::Point centre_;
    kite::WeakRef<kite::Node> cover_;
    kite::WeakRef<kite::Node> loadingCover_;
    kite::WeakRef<kite::Node> banner_;
    kite::WeakRef<kite::Node> special_;
    bool inFlight_ = false;
};
