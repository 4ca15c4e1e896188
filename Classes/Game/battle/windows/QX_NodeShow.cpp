/*
 * Draws one fighter of a battle and plays its steps on screen. init copies the fighter, binds the
 * layout, lays progress bars over two of its sprites and creates the action manager. A step enters
 * through startAction, which stores it and passes it to the manager; callAnimationByName then runs
 * a timeline, wrapped in a move out and back if the step has one. Hit points and spirit change on
 * the node's own copy and are pushed to the bars straight away.
 */
#include "QX_NodeShow.h"

#include <cmath>
#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ActionMgr.h"
#include "QX_Log.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SceneGame.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/MoveToAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

namespace {
// Marks the move sequence, so that a new animation can stop it without touching other actions on
// the node.
constexpr int kMoveTag = 0x5e0;
}

const kite::LayoutDeclaration& QX_NodeShow::declaration() {
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<QX_NodeShow>()
                                                 .member("m_pSpriteFace", &QX_NodeShow::m_pSpriteFace)
                                                 .member("blood", &QX_NodeShow::blood)
                                                 .member("sp", &QX_NodeShow::sp)
                                                 .member("m_pCamp", &QX_NodeShow::m_pCamp)
                                                 .member("damage", &QX_NodeShow::damage)
                                                 .member("petname", &QX_NodeShow::petname)
                                                 .member("moreinfo", &QX_NodeShow::moreinfo)
                                                 .member("m_pStarFrame", &QX_NodeShow::m_pStarFrame)
                                                 .member("m_pRankFrame", &QX_NodeShow::m_pRankFrame)
                                                 .member("cardvisible", &QX_NodeShow::cardvisible)
                                                 .member("nodeSP", &QX_NodeShow::nodeSP)
                                                 .member("m_pSpriteBed", &QX_NodeShow::m_pSpriteBed)
                                                 .member("m_pNodeCapacity1", &QX_NodeShow::m_pNodeCapacity1)
                                                 .member("m_pNodeCapacity2", &QX_NodeShow::m_pNodeCapacity2)
                                                 .timeline("idle", 0.5f)
                                                 .timeline("enter", 0.2f)
                                                 .timeline("attack", 0.3f)
                                                 .timeline("hurt", 0.2f)
                                                 .build();
    return d;
}

QX_NodeShow* QX_NodeShow::createQX_NodeShow(const p_fighter* fighter, int side, QX_SceneGame* layer) {
    if (fighter == nullptr) return nullptr;
    return kite::createAutoreleased<QX_NodeShow>(fighter, side, layer);
}

// The product is taken in floating point, so a huge hp cannot wrap when multiplied by 100.
// Rounding is downward: 1 of 300 gives 0 and 299 of 300 gives 99, so 100 appears only at full hit
// points.
float QX_NodeShow::hpPercentOf(unsigned long long hp, unsigned long long hpMax) {
    if (hpMax == 0) return 0;
    return static_cast<float>(std::floor(static_cast<long double>(hp) * 100.0L / static_cast<long double>(hpMax)));
}

float QX_NodeShow::spPercentOf(unsigned long long value) {
    // Keeps a just filled bar from looking empty: 200 gives 100, 250 gives 50, and 0 stays 0.
    if (value != 0 && value % 100 == 0) return 100;
    return static_cast<float>(value % 100);
}

// Replaces a layout sprite by a progress bar with the same frame, colour, placement and z order.
// The sprite is hidden, not removed. A null sprite gives a null bar, which setHp and setSpBar
// accept; their stored percentages are still updated.
kite::ProgressTimer* QX_NodeShow::barOver(kite::Sprite* s) {
    if (s == nullptr) return nullptr;
    kite::Sprite* inner = s->displayFrame() ? kite::Sprite::createWithSpriteFrame(s->displayFrame()) : kite::Sprite::create();
    kite::ProgressTimer* bar = kite::ProgressTimer::create(inner);
    if (bar == nullptr) return nullptr;
    bar->setType(kite::ProgressTimerType::Bar);
    bar->setMidpoint(kite::Point(0, 1));
    bar->setBarChangeRate(kite::Point(1, 0));
    bar->setColor(s->color());
    bar->setPosition(s->position());
    bar->setAnchor(s->anchor());
    bar->setScaleX(s->scaleX());
    bar->setScaleY(s->scaleY());
    bar->setRotation(s->rotation());
    s->setVisible(false);
    if (kite::Node* parent = s->parent()) parent->addChild(bar, s->zOrder());
    return bar;
}

bool QX_NodeShow::init(const p_fighter* fighter, int side, QX_SceneGame* layer) {
    if (!kite::Node::init() || fighter == nullptr) return false;
    fighter_ = *fighter;
    side_ = side;
    layer_ = layer;
    QX_PetTemplate* pet = QX_PetMgr::getInstance()->getPetTemplateByID(fighter_.typeId);

    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root != nullptr) {
        addChild(root, 0);
        timelines_ = reader->timelineManager();
        if (timelines_) {
            timelines_->setRootNode(root);
            timelines_->setCompletionCallback(this, KITE_CALL(QX_NodeShow::onTimelineEnd));
        }
    }
    setContentSize(kite::Size(kWidth, kHeight));
    actionMgr_ = kite::RefPtr<QX_ActionMgr>::adopt(new QX_ActionMgr(this, layer));

    // An unknown pet type is no failure: the node keeps the layout's own pictures and still gets
    // its bars.
    if (pet != nullptr) {
        // Ten ranks make a stage: ranks 0 to 9 give stage 1, rank 25 gives stage 3. The card and
        // the name both follow the stage.
        const int stage = fighter_.rank / 10 + 1;
        fileName_ = pet->getPetCard(stage);
        if (m_pSpriteFace) NSGameHelper::setSpriteFrame(m_pSpriteFace, fileName_.c_str());
        const unsigned char star = pet->getPetStar();
        if (m_pStarFrame) NSGameHelper::setColorByStar(m_pStarFrame, star);
        if (m_pRankFrame) NSGameHelper::setRankFrame(m_pRankFrame, star, fighter_.rank);
        NSGameHelper::setShown(cardvisible, true);
        if (petname) {
            petname->setString(pet->getPetName(stage));
            NSGameHelper::setColorByStar(petname, star);
        }
        if (m_pSpriteBed) {
            char frame[32];
            // The picture number is one below the star: star 3 asks for "bat_bg_02.png".
            std::snprintf(frame, sizeof frame, "bat_bg_0%d.png", static_cast<int>(star) - 1);
            QX_SceneGame::showFrameOrLog(m_pSpriteBed, frame);
        }
    }
    // The bars must exist before the first values are set below, or those values would reach no
    // bar.
    hpBar_ = barOver(blood);
    spBar_ = barOver(sp);
    setHp(hpPercentOf(fighter_.hp, fighter_.hpMax));
    setSpBar(static_cast<float>(fighter_.sp));
    return true;
}

QX_SceneGame* QX_NodeShow::getLayer() const { return layer_.get(); }

void QX_NodeShow::setActionMgr(QX_ActionMgr* mgr) { actionMgr_ = mgr; }

void QX_NodeShow::setHp(float percent) {
    hpPercent_ = percent;
    if (hpBar_) hpBar_->setPercentage(percent);
}

void QX_NodeShow::setSpBar(float percent) {
    spPercent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    if (spBar_) spBar_->setPercentage(percent);
}

void QX_NodeShow::changeBoold(long long change) {
    // Signed: a loss larger than the hit points stops at 0, a gain at hp max.
    unsigned long long hp = fighter_.hp;
    if (change < 0) {
        // Negating the lowest long long would overflow, so 1 is added before the negation and
        // again after it, unsigned: -5 becomes 4, then 5.
        const unsigned long long loss = static_cast<unsigned long long>(-(change + 1)) + 1;
        hp = loss >= hp ? 0 : hp - loss;
    } else {
        const unsigned long long gain = static_cast<unsigned long long>(change);
        // The first test keeps hpMax - gain from wrapping below zero, and comparing this way
        // avoids an overflowing hp + gain. With 80 of 100 and a gain of 30, 80 is above 70, so hp
        // becomes 100.
        hp = gain > fighter_.hpMax || hp > fighter_.hpMax - gain ? fighter_.hpMax : hp + gain;
    }
    // Needed after a loss too, when the copied fighter began with more than its maximum.
    if (hp > fighter_.hpMax) hp = fighter_.hpMax;
    fighter_.hp = hp;
    setHp(hpPercentOf(fighter_.hp, fighter_.hpMax));
}

void QX_NodeShow::changeSp(long long change) {
    // The sum is made in signed 64 bits, so that a negative result can be seen and cut to 0 before
    // it goes back into the unsigned 32-bit field.
    long long v = static_cast<long long>(fighter_.sp) + change;
    if (v < 0) v = 0;
    if (v > 0xffffffffLL) v = 0xffffffffLL;
    fighter_.sp = static_cast<uint32_t>(v);
    setSpBar(spPercentOf(fighter_.sp));
}

void QX_NodeShow::whenDead() {
    setHp(0);
    fighter_.hp = 0;
    NSGameHelper::setShown(moreinfo, false);
    NSGameHelper::setShown(nodeSP, false);
    NSGameHelper::setShown(cardvisible, false);
    // From here onTimelineEnd starts no "idle", so the last timeline played is not replaced.
    // setShowCard turns this back on.
    returnsToIdle_ = false;
}

// Undoes the hiding done by whenDead and resumes "idle". It leaves hit points alone; a revived
// fighter gets them through changeBoold.
void QX_NodeShow::setShowCard() {
    NSGameHelper::setShown(cardvisible, true);
    NSGameHelper::setShown(moreinfo, true);
    NSGameHelper::setShown(nodeSP, true);
    returnsToIdle_ = true;
    callAnimationByName(kIdle);
}

void QX_NodeShow::setDetailShow(bool show) {
    detailShow_ = show;
    // The wish is remembered in any case, but at 0 hit points the panel is left as it is, so a
    // toggle cannot bring back what whenDead hid.
    if (moreinfo && fighter_.hp != 0) moreinfo->setVisible(show);
}

void QX_NodeShow::setBoss(bool boss) {
    boss_ = boss;
    setScale(boss ? kBossScale : 1.0f);
}

void QX_NodeShow::addCapacity(kite::Node* first, kite::Node* second) {
    if (m_pNodeCapacity1) {
        // Emptying the holder first makes a second call replace the effect instead of stacking it;
        // a null argument just clears that holder.
        m_pNodeCapacity1->removeAllChildren();
        if (first) m_pNodeCapacity1->addChild(first);
    }
    if (m_pNodeCapacity2) {
        m_pNodeCapacity2->removeAllChildren();
        if (second) m_pNodeCapacity2->addChild(second);
    }
}

void QX_NodeShow::removeCapacity() {
    if (m_pNodeCapacity1) m_pNodeCapacity1->removeAllChildren();
    if (m_pNodeCapacity2) m_pNodeCapacity2->removeAllChildren();
}

void QX_NodeShow::startAction(const p_action* action) {
    if (action == nullptr) return;
    action_ = *action;
    hasAction_ = true;
    // Forgets the previous step's destination. setMovePoint therefore has to come after this line
    // and before callAnimationByName, or the step plays without its move.
    hasMovePoint_ = false;
    if (actionMgr_) actionMgr_->playKillTheAnimation(&action_);
}

kite::Action* QX_NodeShow::getStartAction() {
    if (!hasAction_ || !action_.action || !action_.action->moves() || !hasMovePoint_) return nullptr;
    return kite::MoveToAction::create(action_.action->getMoveTime(), movePoint_);
}

void QX_NodeShow::runTimeline() {
    if (timelines_ && !timeline_.empty()) timelines_->runSequence(timeline_.c_str());
}

void QX_NodeShow::callAnimationByName(const char* name) {
    timeline_ = name ? name : "";
    // A move still under way from an earlier animation would otherwise compete with the new one
    // for the node's position.
    stopActionByTag(kMoveTag);
    kite::Action* move = timeline_ == kIdle ? nullptr : getStartAction();
    if (move == nullptr) {
        runTimeline();
        return;
    }
    // Move out, the timeline, the stay, and back to the node's own place.
    kite::WeakRef<QX_NodeShow> self(this);
    // position() is read now, before the move starts, and so names the place to return to. With a
    // move time of 0.3 and an action time of 0.5 the whole sequence lasts 1.1 seconds.
    kite::Action* seq = kite::SequenceAction::create(
        {move, kite::CallAction::create([self] {
             if (QX_NodeShow* n = self.get()) n->runTimeline();
         }),
         kite::DelayAction::create(action_.action->getActionTime()),
         kite::MoveToAction::create(action_.action->getMoveTime(), position())});
    seq->setTag(kMoveTag);
    runAction(seq);
}

void QX_NodeShow::onTimelineEnd() {
    if (!returnsToIdle_) return;
    timeline_ = kIdle;
    // Goes straight to runTimeline, because callAnimationByName would stop the tagged sequence and
    // a fighter still staying out or moving back would not get home.
    runTimeline();
}
