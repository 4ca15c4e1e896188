// Fighter nodes, damage numbers and the playback of one step on the field.
#include "BattleFixture.h"
#include "QX_NodeDamage.h"
#include "QX_NodeShow.h"
#include "QX_NodeSkill.h"
#include "QX_NodeSkillsRead.h"
#include "QX_SceneGame.h"
#include "kite/base/Log.h"
#include "kite/render/ProgressTimer.h"
#include "recvfight.h"

namespace {

// The id is the position plus 100, so enemy positions give distinct ids without going below zero:
// -1 becomes 99 and 1 becomes 101. The fighter starts at half its hit points, which leaves room
// for both healing and damage.
p_fighter fighter(int8_t position, uint16_t type = 1001, uint64_t hp = 500, uint64_t hpMax = 1000, uint32_t sp = 0) {
    p_fighter f;
    f.id = static_cast<uint64_t>(position + 100);
    f.typeId = type;
    f.position = position;
    f.hp = hp;
    f.hpMax = hpMax;
    f.sp = sp;
    return f;
}

// Counts direct children only, and because of dynamic_cast a subclass of T counts as well.
template <class T>
int countOf(kite::Node* n) {
    int c = 0;
    for (kite::Node* child : n->children()) c += dynamic_cast<T*>(child) != nullptr;
    return c;
}

}  // namespace

TEST_F(BattleTest, HitPointsAndSpiritStayInTheirBounds) {
    // The cases in turn: 900 + 500 stops at the maximum of 1000; 100 - 500 stops at 0 where
    // unsigned arithmetic would wrap; a maximum of 0 gives 0 hit points and an empty bar, with no
    // division by zero; and a huge fighter missing a tiny share shows 99, since the percentage is
    // cut down, not rounded up to a full bar.
    struct Case {
        uint64_t hp, hpMax;
        long long change;
        uint64_t hpAfter;
        float bar;
    } cases[] = {{900, 1000, 500, 1000, 100}, {100, 1000, -500, 0, 0}, {5, 0, 10, 0, 0},
                 {1ull << 62, 1ull << 62, -(1ll << 30), (1ull << 62) - (1ull << 30), 99}};
    for (const Case& k : cases) {
        p_fighter f = fighter(1, 55555, k.hp, k.hpMax);  // no template: the bars work all the same
        QX_NodeShow* n = QX_NodeShow::createQX_NodeShow(&f, 0, nullptr);
        ASSERT_NE(n->getHpBar(), nullptr);
        n->changeBoold(k.change);
        EXPECT_EQ(n->getFighter().hp, k.hpAfter);
        EXPECT_EQ(n->getHpBar()->percentage(), k.bar) << k.hp << " " << k.change;
    }
    // The bar shows the part above the last full hundred, so 150 gives 50, but exactly 100 must
    // show a full bar and not the 0 a plain remainder would give.
    const std::pair<long long, float> sp[] = {{0, 0}, {99, 99}, {100, 100}, {150, 50}};
    for (auto [value, bar] : sp) EXPECT_EQ(QX_NodeShow::spPercentOf(value), bar) << value;
    p_fighter f = fighter(1, 1001, 500, 1000, 10);
    QX_NodeShow* n = QX_NodeShow::createQX_NodeShow(&f, 0, nullptr);
    // 10 - 50 would be -40, which the unsigned field cannot hold, so the result is held at 0.
    n->changeSp(-50);
    EXPECT_EQ(n->getFighter().sp, 0u) << "no anger from below zero";
    EXPECT_EQ(n->getSpBar()->percentage(), 0);
    // Death hides the card and stops the return to the idle timeline. setShowCard() then undoes
    // this: the card is visible again and the node is back on "idle".
    n->whenDead();
    EXPECT_FALSE(n->getCardVisible()->isVisible());
    EXPECT_FALSE(n->returnsToIdle());
    n->setShowCard();
    EXPECT_TRUE(n->getCardVisible()->isVisible());
    EXPECT_EQ(n->getTimelineName(), "idle");
}

// The first frame is the sign and the rest are the digits, most significant first. Losses use the
// m frames and gains the p frames, while a critical loss takes the c set, with cm as its sign.
TEST_F(BattleTest, DamageNumbersSpellTheChangeInFrames) {
    EXPECT_EQ(QX_NodeDamage::frameNamesOf(-120, false), (std::vector<std::string>{"mm.png", "m1.png", "m2.png", "m0.png"}));
    EXPECT_EQ(QX_NodeDamage::frameNamesOf(35, false), (std::vector<std::string>{"pp.png", "p3.png", "p5.png"}));
    EXPECT_EQ(QX_NodeDamage::frameNamesOf(-7, true), (std::vector<std::string>{"cm.png", "c7.png"}));
    // The critical flag changes the timeline of a gain but not its frames: the sign is still pp.
    // Three children are the sign and the two digits of 35.
    QX_NodeDamage* heal = QX_NodeDamage::create(35, true);
    EXPECT_EQ(heal->getFrameNames()[0], "pp.png");
    EXPECT_EQ(heal->getTimelines()->runningSequenceName(), "crit");
    EXPECT_EQ(heal->getHolder()->childCount(), 3u);
}

class BattleFieldTest : public BattleTest {
protected:
    // Builds a record without actions, makes the layer from it and adds it to the running scene.
    // The scene then keeps the layer, so the returned pointer is good until the layer is removed.
    QX_SceneGame* field(std::vector<p_fighter> fighters, const char* tag = "000000", int type = 1) {
        recvfight* r = recvfight::create();
        r->fighters = std::move(fighters);
        r->bossTag = tag;
        r->setFightType(type);
        QX_SceneGame* layer = QX_SceneGame::create(r);
        scene()->addChild(layer);
        return layer;
    }
    // Builds a step directly, without the wire. Mind the order of the last arguments: hit points,
    // flags, spirit, while the Step of the record tests puts spirit before hit points.
    static p_action stepOf(int8_t unit, uint8_t id, std::vector<int8_t> targets, int32_t hp, uint8_t flags = 0,
                           int8_t sp = 0) {
        p_action a;
        a.unit = unit;
        a.actionId = id;
        // The template is looked up here because no reader runs to fill it in. An id missing from
        // the table leaves whatever getActionByID returns for it.
        a.action = QX_ActionData::getInstance()->getActionByID(id);
        // At most seven targets are copied, the same number the record reader keeps.
        for (size_t i = 0; i < targets.size() && i < 7; ++i) a.targets[i] = targets[i];
        a.hpChange = hp;
        a.flags = flags;
        a.spChange = sp;
        return a;
    }
};

TEST_F(BattleFieldTest, TheFieldPlacesArmiesAndAnswersOnlyForSlots) {
    // Positions 0 and 9 have no slot and must not disturb the other fighters. The last digit of
    // the tag "000001" marks the sixth enemy place, so the fighter at -6 becomes the boss.
    QX_SceneGame* layer = field({fighter(1), fighter(-2), fighter(-6, 1001, 700), fighter(0), fighter(9)}, "000001", 5);
    EXPECT_EQ(layer->tag(), 199);
    // The lookup takes an index from zero and a side, 1 for own and 0 for enemy. Position 1 is
    // therefore (0, 1), and position -6 is (5, 0).
    EXPECT_NE(layer->getActorByindexAndType(0, 1), nullptr);
    EXPECT_NE(layer->getActorByindexAndType(1, 0), nullptr);
    EXPECT_TRUE(layer->getActorByindexAndType(5, 0)->getBoss());
    EXPECT_EQ(layer->getActorByindexAndType(6, 0), nullptr);
    EXPECT_EQ(layer->getActorByindexAndType(-1, 1), nullptr);
    EXPECT_EQ(layer->getBossDamage(), 1200u);
    kite::Point p;
    // Move points exist for 7 on both sides, while 0 and 8 are refused. Callers need to check the
    // result before they use the point.
    EXPECT_TRUE(layer->getMoveNodePt(7, &p));
    EXPECT_TRUE(layer->getMoveNodePt(-7, &p));
    kite::LogCapture log;
    EXPECT_FALSE(layer->getMoveNodePt(0, &p));
    EXPECT_FALSE(layer->getMoveNodePt(8, &p));
    EXPECT_EQ(layer->getSlotNode(-9), nullptr);
    EXPECT_TRUE(log.has("battle: position -9 has no slot"));
}

TEST_F(BattleFieldTest, StepsDieStunNumberAndTurn) {
    QX_SceneGame* layer = field({fighter(1), fighter(-1), fighter(-2)});
    QX_NodeShow* own = layer->getActorByindexAndType(0, 1);
    QX_NodeShow* enemy = layer->getActorByindexAndType(0, 0);
    // Death and stun together: the death, no stun.
    p_action dead = stepOf(-1, 3, {1}, -100, p_action::kFlagDeath | p_action::kFlagStun);
    // The change applies to the acting unit, not to its target. 500 - 100 would leave 400, but the
    // death flag brings the hit points to 0 whatever the change says.
    enemy->startAction(&dead);
    EXPECT_TRUE(enemy->getActionMgr()->isDead());
    EXPECT_EQ(enemy->parent()->childByTag(QX_ActionMgr::kStunTag), nullptr);
    // The body's tag is the fighter's position plus a base, and it hangs under the slot, the
    // parent of the fighter node.
    EXPECT_NE(enemy->parent()->childByTag(-1 + QX_ActionMgr::kBodyTagBase), nullptr) << "the body lies in the slot";
    EXPECT_EQ(enemy->getFighter().hp, 0u);
    // A 0 change and template 1 show no number; a change does.
    const int numbers = countOf<QX_NodeDamage>(layer);
    p_action none = stepOf(1, 1, {-2}, 0), one = stepOf(1, 1, {-2}, -50), hit = stepOf(1, 3, {-2}, -50);
    own->startAction(&none);
    own->startAction(&one);
    EXPECT_EQ(countOf<QX_NodeDamage>(layer), numbers);
    EXPECT_EQ(own->getFighter().hp, 500u) << "template 1 changes nothing";
    own->startAction(&hit);
    EXPECT_EQ(countOf<QX_NodeDamage>(layer), numbers + 1);
    EXPECT_EQ(own->getFighter().hp, 450u);
    // Seven targets: six effects, each on its target's slot.
    const int effects = countOf<QX_NodeSkill>(layer);
    // All seven targets name the same slot, so the limit of six is on effects and not on different
    // targets.
    p_action wide = stepOf(1, 10, {-2, -2, -2, -2, -2, -2, -2}, 0);
    own->startAction(&wide);
    EXPECT_EQ(countOf<QX_NodeSkill>(layer), effects + 6);
    EXPECT_EQ(own->getTimelineName(), "rush");
    EXPECT_TRUE(own->hasMovePoint()) << "it moves to the first occupied enemy slot";
    // The turn: atan2(dx, dy).
    EXPECT_FLOAT_EQ(QX_ActionMgr::turnAngle({0, 0}, {0, 10}), 0);
    EXPECT_FLOAT_EQ(QX_ActionMgr::turnAngle({0, 0}, {10, 0}), 90);
    EXPECT_FLOAT_EQ(QX_ActionMgr::turnAngle({0, 0}, {0, -10}), 180);
    // An enemy with an empty flip name plays the action's name.
    QX_NodeShow* other = layer->getActorByindexAndType(1, 0);
    p_action plain = stepOf(-2, 3, {1}, 0);
    other->startAction(&plain);
    EXPECT_EQ(other->getTimelineName(), "area");
}

TEST_F(BattleFieldTest, TheSpecialEffectHoldsTheStageForItsTime) {
    QX_SceneGame* layer = field({fighter(1), fighter(-1)});
    layer->unscheduleAll();  // the field alone: its empty record would end the fight while the effect holds it
    // Touch is switched on first, so that the effect turning it off and its return afterwards can
    // both be seen.
    layer->setTouch(true);
    QX_NodeShow* own = layer->getActorByindexAndType(0, 1);
    // Fixes the draw that decides whether the special effect plays. Action 2 has a rate of 100, so
    // even a draw of 99 must let it play.
    kite::Random::injectSequence({99});
    p_action a = stepOf(1, 2, {-1}, 30);
    own->startAction(&a);
    EXPECT_TRUE(layer->isPlaybackPaused());
    EXPECT_FALSE(layer->isTouchOn());
    EXPECT_EQ(own->getFighter().hp, 500u) << "nothing plays before it ends";
    advance(1.6f);
    EXPECT_FALSE(layer->isPlaybackPaused());
    EXPECT_TRUE(layer->isTouchOn());
    // The step's +30 is applied when the effect ends, which takes 500 to 530.
    EXPECT_EQ(own->getFighter().hp, 530u);
}

TEST_F(BattleFieldTest, TheMustKillBanner) {
    struct Case {
        uint16_t type;
        bool banner;
    } cases[] = {{10030, false}, {1235, false}, {1240, false}, {1230, true}};
    for (const Case& k : cases) {
        QX_SceneGame* layer = field({fighter(1, k.type), fighter(-1)});
        QX_NodeShow* own = layer->getActorByindexAndType(0, 1);
        // The arguments after the target are +40 hit points, no flags and -100 spirit. The step is
        // the same in each case, so the fighter's type alone decides about the banner.
        p_action a = stepOf(1, 3, {-1}, 40, 0, -100);
        own->startAction(&a);
        EXPECT_EQ(countOf<QX_NodeSkillsRead>(layer), k.banner ? 1 : 0) << k.type;
        // The delay is the extra time the field grants the banner. Where no banner shows it must
        // stay 0, or playback would wait for nothing.
        EXPECT_FLOAT_EQ(layer->getDelay(), k.banner ? 1.0f : 0.0f) << k.type;
        EXPECT_EQ(own->getFighter().hp, k.banner ? 500u : 540u) << "the step plays at once without a banner";
        // After 0.6 seconds the banner has gone and the held step has played, so both kinds of
        // case end at 540.
        advance(0.6f);
        EXPECT_EQ(own->getFighter().hp, 540u) << k.type;
        EXPECT_EQ(countOf<QX_NodeSkillsRead>(layer), 0);
        // The fixture's scene is shared by the cases, so each field leaves before the next one is
        // added.
        layer->removeFromParent();
    }
}

// Both blocks remove the layer while a delayed call is still waiting, then let time run past the
// moment it was due. The first block has no expectation of its own: it passes if nothing touches
// the destroyed nodes.
TEST_F(BattleFieldTest, CallbacksOfAGoneFieldDoNothing) {
    {   // The layer goes mid-banner.
        QX_SceneGame* layer = field({fighter(1, 1230), fighter(-1)});
        p_action a = stepOf(1, 3, {-1}, 40, 0, -100);
        layer->getActorByindexAndType(0, 1)->startAction(&a);
        layer->removeFromParent();
        advance(1.0f);
    }
    {   // The layer goes mid-special-effect, the fighter's action manager held on.
        QX_SceneGame* layer = field({fighter(1), fighter(-1)});
        kite::Random::injectSequence({0});
        p_action a = stepOf(1, 2, {-1}, 30);
        // Holding a reference keeps the manager alive after its fighter has gone. Its pointer back
        // to the node must then be null, and goPlay() has to check it.
        kite::RefPtr<QX_ActionMgr> mgr(layer->getActorByindexAndType(0, 1)->getActionMgr());
        layer->getActorByindexAndType(0, 1)->startAction(&a);
        layer->removeFromParent();
        advance(2.0f);
        EXPECT_EQ(mgr->getNode(), nullptr);
        mgr->goPlay();  // nothing to play on
    }
}

TEST_F(BattleTest, TheLayoutCacheReadsAFileOnce) {
    dirs_->writeResource("res/eff_node_probe.ccbi",
                         "<?xml version=\"1.0\"?><layout><node kind=\"Node\"><node kind=\"Sprite\"/></node></layout>");
    QX_NodeSkill* first = QX_ActionMgr::createEffect("res/eff_node_probe");
    ASSERT_NE(first->getContent(), nullptr);
    // With the file deleted, the second effect can get its content only from the cache. It also
    // asks with the extension while the first left it out, so the cache size of 1 shows that both
    // spellings share an entry.
    std::remove((dirs_->root() + "/res/eff_node_probe.ccbi").c_str());
    QX_NodeSkill* second = QX_ActionMgr::createEffect("res/eff_node_probe.ccbi");
    EXPECT_NE(second->getContent(), nullptr) << "built from the cache";
    EXPECT_EQ(QX_ActionMgr::cacheSize(), 1u);
    kite::LogCapture log;
    // A missing layout still gives an effect node, just with no content. The failure is
    // remembered, which is why asking again adds no second log line.
    EXPECT_EQ(QX_ActionMgr::createEffect("res/none")->getContent(), nullptr);
    QX_ActionMgr::createEffect("res/none");
    EXPECT_EQ(log.lines().size(), 1u) << "one line a name";
}

TEST_F(BattleTest, TheActionTableKeepsItsNamesInsideTheResources) {
    QX_Action* area = QX_ActionData::getInstance()->getActionByID(3);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->getEffects().size(), 3u);
    // The third effect stays in the list with an empty name and an empty sound instead of being
    // removed, so the effects keep their indices.
    EXPECT_EQ(area->getEffects()[2].name, "");
    EXPECT_EQ(area->getEffects()[2].sound, "");
    ASSERT_NE(QX_ActionData::getInstance()->getActionByID(2)->getSpecialEffect(), nullptr);
    EXPECT_EQ(QX_ActionData::getInstance()->getActionByID(2)->getSpecialEffect()->rate, 100) << "the last one stands";
}
