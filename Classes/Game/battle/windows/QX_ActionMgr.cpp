/*
 * Plays one step of a fight record on one fighter in stages: an optional banner, an optional
 * special effect, then the step's templates and its changes to hit points and spirit.
 * playKillTheAnimation leads to playKillAnimation, directly or through onBannerEnd, and that leads
 * to goPlay, directly or through onSpecialEnd. inFlight_ marks a stage still waiting for its
 * callback; takeInFlight clears it and hands the step back, so a late callback plays nothing.
 * dying_ and dead_ decide whether a template still plays and whether an effect stays behind as a
 * body.
 */
#include "QX_ActionMgr.h"

#include <cmath>
#include <set>

#include "QX_ActionData.h"
#include "QX_Audio.h"
#include "QX_Log.h"
#include "QX_NodeDamage.h"
#include "QX_NodeShow.h"
#include "QX_NodeSkill.h"
#include "QX_NodeSkillsRead.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RenderLayer.h"
#include "QX_SceneGame.h"
#include "QX_SkillData.h"
#include "QX_SkillMgr.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/MoveToAction.h"
#include "kite/actions/RemoveSelfAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/actions/ShowAction.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Director.h"
#include "kite/services/Random.h"

QX_ActionMgr::QX_ActionMgr(QX_NodeShow* node, QX_SceneGame* layer) : node_(node), layer_(layer) {
    // Half the window on both axes: 960 by 640 gives (480, 320). It is used as a world point and
    // converted into the cover's parent space each time a cover is placed.
    const kite::Size win = kite::Director::getInstance()->winSize();
    centre_ = kite::Point(win.width / 2, win.height / 2);
}

QX_NodeShow* QX_ActionMgr::getNode() const { return node_.get(); }

// The step is copied, so the caller's record need not outlive a banner or special effect. Null
// leaves the old copy in place, but getList then answers null.
void QX_ActionMgr::setList(const p_action* action) {
    hasAction_ = action != nullptr;
    if (action) action_ = *action;
}

// ---- The shared layout cache

std::map<std::string, QX_ActionMgr::CacheEntry>& QX_ActionMgr::cache() {
    static std::map<std::string, CacheEntry> entries;
    return entries;
}

size_t QX_ActionMgr::cacheSize() { return cache().size(); }
void QX_ActionMgr::clearCacheForTests() { cache().clear(); }

kite::Node* QX_ActionMgr::readCachedLayout(const std::string& file, kite::Object* owner) {
    // The key carries the extension, so "res/a" and "res/a.ccbi" share one entry. The size test
    // must come first: for a shorter name size() - 5 would wrap round and compare would throw.
    std::string name = file;
    if (name.size() < 5 || name.compare(name.size() - 5, 5, ".ccbi") != 0) name += ".ccbi";
    auto it = cache().find(name);
    if (it == cache().end()) {
        CacheEntry e;
        kite::LayoutDocument doc;
        std::string resolved;
        if (kite::LayoutReader::findDocument(name, &doc, &resolved)) {
            e.doc = std::make_shared<const kite::LayoutDocument>(std::move(doc));
        } else {
            QX_LOG("battle effect: the layout %s cannot be read", name.c_str());
        }
        e.name = name;
        it = cache().emplace(name, std::move(e)).first;
    }
    // Only the parsed document is shared; each call builds its own nodes and binds them to its own
    // owner. An owner that is null or no LayoutMemberAssigner leaves the reader without an
    // assigner.
    if (!it->second.doc) return nullptr;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create(nullptr, dynamic_cast<kite::LayoutMemberAssigner*>(owner)));
    return reader ? reader->readNodeGraphFromDocument(*it->second.doc, owner, name) : nullptr;
}

QX_NodeSkill* QX_ActionMgr::createEffect(const std::string& file, kite::Object* owner) {
    QX_NodeSkill* holder = QX_NodeSkill::create();
    if (holder) holder->setContent(readCachedLayout(file, owner));
    return holder;
}

float QX_ActionMgr::turnAngle(const kite::Point& from, const kite::Point& to) {
    // x comes before y, so the angle grows clockwise from up: from (0, 0) the point (100, 100)
    // gives 45 and (-100, 0) gives -90.
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * 180.0 / M_PI);
}

void QX_ActionMgr::turnSprites(kite::Node* node, float degrees) {
    if (node == nullptr) return;
    for (kite::Node* child : node->children()) {
        // The search stops at a sprite. Its children turn with it, so going further down would add
        // the angle to them twice.
        if (dynamic_cast<kite::Sprite*>(child)) child->setRotation(child->rotation() + degrees);
        else turnSprites(child, degrees);
    }
}

// Reached while playKillAnimation reads the special layout with this manager as owner. The node is
// claimed even when it is no sprite; only a sprite gets the picture. loadingCover_ carries it back
// to playKillAnimation.
bool QX_ActionMgr::onAssignMember(kite::Object*, const char* memberName, kite::Node* node) {
    if (std::string(memberName ? memberName : "") != "mpcover") return false;
    // A darkened full-screen picture with the acting pet's card where the fighter stands.
    QX_NodeShow* n = node_.get();
    if (auto* sprite = dynamic_cast<kite::Sprite*>(node)) {
        if (n && !n->getFilaeName().empty())
            QX_RenderLayer::setFileAndPos(sprite, n->getFilaeName().c_str(), n->getWorldPlace(),
                                          kCoverCardScale * n->scale());
    }
    loadingCover_ = node;
    return true;
}

// ---- Starting a step

void QX_ActionMgr::playKillTheAnimation(const p_action* action) {
    setList(action);
    QX_NodeShow* n = node_.get();
    QX_SceneGame* layer = layer_.get();
    if (!hasAction_ || n == nullptr) return;
    const unsigned short type = n->getFighter().typeId;
    // Only a step that spends spirit can show the banner, and only for a template id up to 9999
    // that ends in 0: 1230 qualifies, 1231 and 10000 do not.
    if (action_.spChange < 0 && type <= 9999 && type % 10 == 0 && layer) {
        // The banner needs the pet and its second skill; without them the step plays on at once.
        QX_PetTemplate* pet = QX_PetMgr::getInstance()->getPetTemplateByID(type);
        QX_SkillData* skill = pet ? QX_SkillMgr::getInstance()->getSkillDataByID(pet->getSkillIDByIndex(1)) : nullptr;
        if (skill) {
            layer->actionAddDelayTime(kBannerSeconds);
            QX_NodeSkillsRead* banner = QX_NodeSkillsRead::create();
            if (banner) {
                banner->setCardTid(type, n->getFighter().rank, skill->getSkillName());
                banner->setCallBack(this, KITE_CALL(QX_ActionMgr::onBannerEnd));
                layer->addChild(banner, kTopZ);
                banner_ = banner;
                // The flag and the layer's note are set before play(), because onBannerEnd drops
                // the step when inFlight_ is false.
                inFlight_ = true;
                layer->noteInFlight(this);
                banner->play();
                return;
            }
        } else {
            QX_LOG("battle: no must-kill banner for type %u (no template or skill)", type);
        }
    }
    playKillAnimation();
}

void QX_ActionMgr::onBannerEnd() {
    banner_.reset();
    if (!inFlight_) return;  // settled by the end of the fight
    playKillAnimation();
}

bool QX_ActionMgr::takeInFlight(p_action* out) {
    kite::RefPtr<QX_ActionMgr> hold(this);  // called directly by the battle; its fighter node owns this manager
    // Read before the flag is cleared. `out` is written only when a step was in flight, so the
    // caller must test the result before using it.
    const bool was = inFlight_ && hasAction_;
    inFlight_ = false;
    if (kite::Node* banner = banner_.get()) {
        // Detached before the removal, so the banner cannot call onBannerEnd for a step the caller
        // has taken over.
        if (auto* b = dynamic_cast<QX_NodeSkillsRead*>(banner)) b->setCallBack(nullptr, nullptr);
        banner->removeFromParent();
    }
    if (kite::Node* special = special_.get()) {
        // Cancels the delayed call that would otherwise run onSpecialEnd.
        special->stopAllActions();
        special->removeFromParent();
    }
    banner_.reset();
    special_.reset();
    cover_.reset();
    if (was && out) *out = action_;
    return was;
}

void QX_ActionMgr::playKillAnimation() {
    QX_SceneGame* layer = layer_.get();
    // The banner stage is over; the flag is raised again below only if a special effect starts.
    inFlight_ = false;
    if (layer && layer->isOver()) return;  // the end of the fight has applied the step
    const QX_Action::SpecialEffect* special =
        hasAction_ && action_.action ? action_.action->getSpecialEffect() : nullptr;
    // The rate is a percentage: with 30, the rolls 0 to 29 show the special effect and 30 to 99 go
    // straight to goPlay.
    if (special == nullptr || layer == nullptr || node_.get() == nullptr ||
        kite::Random::nextInt() % 100 >= special->rate) {
        goPlay();
        return;
    }
    // Cleared before the read, so a layout without a cover does not pick up the one from an
    // earlier special effect.
    loadingCover_.reset();
    QX_NodeSkill* node = createEffect("res/" + special->name, this);
    layer->addChild(node, kTopZ);
    // Touch and playback stop together and onSpecialEnd restores them together, before goPlay. If
    // the fight ends in between, onSpecialEnd restores neither.
    layer->setTouch(false);
    layer->pausePlayback();
    special_ = node;
    inFlight_ = true;
    layer->noteInFlight(this);
    if (kite::Node* cover = loadingCover_.get()) {
        cover->setVisible(true);
        if (kite::Node* p = cover->parent()) cover->setPosition(p->toNodeSpace(centre_));
        cover_ = cover;
    }
    // The delayed function holds both weakly: it must not keep a removed fighter's manager or the
    // effect node alive, and it does nothing once either is gone.
    kite::WeakRef<QX_ActionMgr> self(this);
    kite::WeakRef<kite::Node> holder(node);
    node->runAction(kite::SequenceAction::create({kite::DelayAction::create(special->time),
                                                  kite::CallAction::create([self, holder] {
                                                      QX_ActionMgr* m = self.get();
                                                      kite::Node* h = holder.get();
                                                      if (m && h) m->onSpecialEnd(h);
                                                  })}));
}

void QX_ActionMgr::onSpecialEnd(kite::Node* special) {
    kite::RefPtr<QX_ActionMgr> hold(this);  // the call action runs a function, which keeps nothing alive
    special_.reset();
    cover_.reset();
    // Removed before the test below, so the effect leaves the screen even when the fight is
    // already over.
    special->removeFromParent();
    QX_SceneGame* layer = layer_.get();
    if (!inFlight_ || (layer && layer->isOver())) return;  // the fight is over: touch stays off
    inFlight_ = false;
    if (layer) {
        layer->setTouch(true);
        layer->resumePlayback();
    }
    goPlay();
}

// ---- Consequences

void QX_ActionMgr::goPlay() {
    QX_NodeShow* n = node_.get();
    QX_SceneGame* layer = layer_.get();
    if (n == nullptr || layer == nullptr || !hasAction_) return;
    kite::RefPtr<QX_NodeShow> holdNode(n);
    kite::RefPtr<QX_ActionMgr> hold(this);  // called directly (the battle, the steps above); the node owns this manager
    // A copy, so the rest of the method works on one step even if setList replaces action_ while
    // the templates play. It also keeps the template alive.
    const p_action a = action_;
    QX_Action* t = a.action.get();
    if (t) AttackactionOver(t);
    QX_ActionData* table = QX_ActionData::getInstance();
    if (a.has(p_action::kFlagHit7)) AttackactionOver(table->getActionByID(QX_Action::kHit7));
    if (a.has(p_action::kFlagStun)) AttackactionOver(table->getActionByID(QX_Action::kStun));
    if (a.has(p_action::kFlagHit8)) AttackactionOver(table->getActionByID(QX_Action::kHit8));
    if (a.has(p_action::kFlagDeath)) {
        // The order matters. dying_ makes playEffect leave the death effect as a body, while dead_
        // would make AttackactionOver return at once, so it is set only after the death template
        // has played.
        dying_ = true;
        AttackactionOver(table->getActionByID(QX_Action::kDeath));
        dead_ = true;
    }
    const int id = a.actionId;
    if (a.has(p_action::kFlagStun) && !dead_ && id != QX_Action::kUnstun) addReelEffct();
    // With kNoNumber the hit points stay unchanged too, not just the number hidden.
    if (id != QX_Action::kNoNumber && a.hpChange != 0) {
        n->changeBoold(a.hpChange);
        if (QX_NodeDamage* number = QX_NodeDamage::create(a.hpChange, a.has(p_action::kFlagCritical))) {
            kite::Node* at = n->getDamageNode() ? n->getDamageNode() : n;
            number->setPosition(layer->toNodeSpace(at->toWorldSpace(kite::Point())));
            if (n->getBoss()) number->setScale(kDamageBossScale);
            layer->addChild(number, kDamageZ);
        }
    }
    if (id == QX_Action::kUnstun) delReelEffect();
    if (a.spChange != 0) {
        n->changeSp(a.spChange);
        // Spirit is read after the change: 100 or more adds the anger effect to a living fighter,
        // 99 or less removes it.
        if (n->getFighter().sp > 99 && !dead_) addAngryEffct();
        else if (n->getFighter().sp <= 99) delAngryffect();
    }
    // Runs even when the death template is missing from the table or has no effects, so the
    // fighter still ends up dead on screen. It also clears marks added earlier in this step.
    if (dead_) {
        n->whenDead();
        delReelEffect();
        delAngryffect();
    }
}

bool QX_ActionMgr::slotPoint(int position, kite::Point* out) const {
    QX_SceneGame* layer = layer_.get();
    if (layer == nullptr) return false;
    kite::Node* slot = layer->getSlotNode(position);
    if (slot == nullptr) return false;
    *out = layer->toNodeSpace(slot->toWorldSpace(kite::Point()));
    return true;
}

kite::Point QX_ActionMgr::startPoint() const {
    QX_NodeShow* n = node_.get();
    QX_SceneGame* layer = layer_.get();
    if (n == nullptr || layer == nullptr) return kite::Point();
    kite::Node* slot = n->parent();
    // Both points are in the slot's space, so one conversion serves either. Effects therefore
    // start where the fighter moves to, not where it stood.
    const kite::Point local = n->hasMovePoint() ? n->getMovePoint() : n->position();
    return slot ? layer->toNodeSpace(slot->toWorldSpace(local)) : local;
}

void QX_ActionMgr::computeMovePoint(QX_Action* t) {
    QX_NodeShow* n = node_.get();
    QX_SceneGame* layer = layer_.get();
    if (n == nullptr || layer == nullptr) return;
    // Cleared first, so that an early return leaves no move point from an earlier step for
    // startPoint to use.
    n->setMovePoint(kite::Point(), false);
    const p_action* a = n->getCurrentAction();
    if (t == nullptr || !t->moves() || a == nullptr || a->targetCount() == 0) return;
    const int target = a->targets[0];
    const int sign = target < 0 ? -1 : 1;
    int position = 0;
    switch (t->getMoveType()) {
        case 1: position = target; break;
        case 2:
        case 3:
            // Takes the lowest occupied slot on the first target's side: for target -5 with enemy
            // slots 1 and 2 empty and 3 filled, position becomes -3. With no actor found it stays
            // 0 and there is no move.
            for (int slot = 1; slot <= 6 && position == 0; ++slot)
                if (layer->getActorByindexAndType(slot - 1, sign > 0 ? 1 : 0)) position = sign * slot;
            break;
        case 7: position = sign * 7; break;
        default: return;
    }
    kite::Point world;
    if (position == 0 || !layer->getMoveNodePt(position, &world)) return;
    // The fighter is a child of its slot, so the world point is converted into that slot's space.
    if (kite::Node* slot = n->parent()) n->setMovePoint(slot->toNodeSpace(world), true);
}

void QX_ActionMgr::AttackactionOver(QX_Action* t) {
    QX_NodeShow* n = node_.get();
    QX_SceneGame* layer = layer_.get();
    if (n == nullptr || layer == nullptr || t == nullptr) return;
    kite::RefPtr<QX_Action> holdTemplate(t);
    const int position = n->getFighter().position;
    // Revival must clear both flags before the dead_ test below, or a dead fighter could never
    // play it.
    if (t->getActionID() == QX_Action::kRevival) {
        dead_ = false;
        dying_ = false;
        layer->removeChildByTag(position + kBodyTagBase);  // kept as laid out: the body sits in the slot node
        n->setDetailShow(n->isDetailShow());
    }
    if (dead_) return;
    // Only the step's own template moves; the extra hit templates play in place.
    const p_action* current = n->getCurrentAction();
    if (current && current->action.get() == t) computeMovePoint(t);
    else n->setMovePoint(kite::Point(), false);
    n->callAnimationByName(t->timelineFor(n->isEnemy()).c_str());

    const kite::Point start = startPoint();
    kite::Point own;
    // A position without a slot falls back to the start point, so a type 0 effect then stays where
    // it begins.
    if (!slotPoint(position, &own)) own = start;
    const int side = n->isEnemy() ? 1 : 0;
    for (const QX_Action::Effect& e : t->getEffects()) {
        if (!e.sound.empty()) QX_Audio::getInstance()->playEffect(e.sound.c_str(), false);
        switch (e.type) {
            case 0: playEffect(e, start, own, e.turnMove != 0); break;
            case 1:
            case 2: {
                // Types 1 and 2 play one copy per target, at most kMaxEffectTargets. Type 1 always
                // turns towards the target, type 2 only when turnMove is set.
                const int count = current ? current->targetCount() : 0;
                for (int i = 0; i < count && i < kMaxEffectTargets; ++i) {
                    kite::Point to;
                    if (!slotPoint(current->targets[i], &to)) {
                        QX_LOG("battle effect: target %d has no slot", current->targets[i]);
                        continue;
                    }
                    playEffect(e, start, to, e.type == 1 || e.turnMove != 0);
                }
                break;
            }
            // Type 3 goes to the centre of the other side and type 4 to the centre of the
            // fighter's own side, where 0 is the player's and 1 the enemy's.
            case 3: playEffect(e, start, layer->getCenterByType(side == 0 ? 1 : 0), e.turnMove != 0); break;
            case 4: playEffect(e, start, layer->getCenterByType(side), e.turnMove != 0); break;
            default: break;
        }
    }
}

void QX_ActionMgr::playEffect(const QX_Action::Effect& e, const kite::Point& start, const kite::Point& destination,
                              bool turn) {
    QX_NodeShow* n = node_.get();
    QX_SceneGame* layer = layer_.get();
    if (n == nullptr || layer == nullptr || e.name.empty()) return;
    QX_NodeSkill* effect = createEffect("res/" + e.name);
    effect->setPosition(start);
    effect->setVisible(false);
    layer->addChild(effect, kEffectZ);
    if (kite::Node* cover = cover_.get()) {
        if (kite::Node* p = cover->parent()) cover->setPosition(p->toNodeSpace(centre_));
        cover->setVisible(true);
    }
    if (e.flipType != 0 && n->isEnemy()) effect->setRotation(180);
    if (turn) turnSprites(effect, turnAngle(start, destination));
    if (n->getBoss()) effect->setScale(effect->scale() * kEffectBossScale);
    const int position = n->getFighter().position;
    // Folder and extension are normalised, so "battle/eff_node_dead" matches kDeadEffect.
    std::string name = e.name;
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (name.size() < 5 || name.compare(name.size() - 5, 5, ".ccbi") != 0) name += ".ccbi";
    if (dying_ || name == kDeadEffect) {
        n->whenDead();
        delReelEffect();
        delAngryffect();
        if (kite::Node* slot = n->parent()) {
            // Removing the effect from the layer could release its last reference, so it is held
            // until the slot owns it. The tag tells the sides apart: position 3 gives 1003, -3
            // gives 997.
            kite::RefPtr<QX_NodeSkill> hold(effect);
            effect->removeFromParent();
            effect->setTag(position + kBodyTagBase);
            effect->setPosition(n->position());
            effect->setVisible(true);
            slot->addChild(effect, kEffectZ, position + kBodyTagBase);
        }
    } else {
        // The effect stays hidden for startTime, then shows, travels to the destination in `time`
        // and removes itself.
        effect->runAction(kite::SequenceAction::create({kite::DelayAction::create(e.startTime), kite::ShowAction::create(),
                                                        kite::MoveToAction::create(e.time, destination),
                                                        kite::RemoveSelfAction::create()}));
    }
    // Takes away the body that the death branch put in the slot, then brings back the card and, at
    // 100 spirit or more, the anger effect.
    if (name == kRebornEffect) {
        if (kite::Node* slot = n->parent()) slot->removeChildByTag(position + kBodyTagBase);
        n->setShowCard();
        if (n->getFighter().sp > 99) addAngryEffct();
    }
}

// ---- Stun and anger

void QX_ActionMgr::addReelEffct() {
    QX_NodeShow* n = node_.get();
    kite::Node* slot = n ? n->parent() : nullptr;
    // The tag keeps it to one stun mark per slot, however many stunning steps follow.
    if (slot == nullptr || slot->childByTag(kStunTag)) return;
    QX_NodeSkill* stun = createEffect(kStunLayout);
    if (n->getBoss()) stun->setScale(stun->scale() * kEffectBossScale);
    stun->setPosition(n->position());
    slot->addChild(stun, kStunZ, kStunTag);
}

void QX_ActionMgr::delReelEffect() {
    QX_NodeShow* n = node_.get();
    if (kite::Node* slot = n ? n->parent() : nullptr) slot->removeChildByTag(kStunTag);
}

void QX_ActionMgr::addAngryEffct() {
    QX_NodeShow* n = node_.get();
    if (n == nullptr) return;
    if (kite::Node* slot = n->parent())
        if (slot->childByTag(kAngerTag)) return;
    QX_NodeSkill* first = createEffect(kAnger1Layout);
    QX_NodeSkill* second = createEffect(kAnger2Layout);
    if (n->getBoss()) first->setScale(first->scale() * kDamageBossScale);
    n->addCapacity(first, second);
}

void QX_ActionMgr::delAngryffect() {
    if (QX_NodeShow* n = node_.get()) n->removeCapacity();
}
