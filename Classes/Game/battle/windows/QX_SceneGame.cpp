/*
 * Plays a recorded fight step by step and then opens its result window. The scene factories create
 * the layer, attach the data that window will need and wrap the layer in a scene. init places the
 * fighters and starts the entrance; then come the "ready" timeline, any leading story steps, the
 * "start" timeline and tickAniamtion, which feeds steps to LoadOneFight. A natural end and a skip
 * both pass through onMainOver, which applies what is still unplayed. current_, delay_ and
 * elapsed_ are shared by story and fight steps.
 */
#include "QX_SceneGame.h"

#include <cstdio>
#include <set>

#include "NSDebugSpace.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_Action.h"
#include "QX_Audio.h"
#include "QX_Championship.h"
#include "QX_FunctionMgr.h"
#include "QX_GameInfo.h"
#include "QX_LayerFriendFightResult.h"
#include "QX_LayerResultBase.h"
#include "QX_LayerResultBoss.h"
#include "QX_LayerResultChangeCoin.h"
#include "QX_LayerResultChungGuan.h"
#include "QX_LayerResultCommonFight.h"
#include "QX_LayerResultPVPRanking.h"
#include "QX_LayerResultPve.h"
#include "QX_LayerResultRepLay.h"
#include "QX_LayerResultRoad.h"
#include "QX_LayerTrainerTroveResult.h"
#include "QX_Log.h"
#include "QX_MailData.h"
#include "QX_Message.h"
#include "QX_NetStructFight.h"
#include "QX_NodeShow.h"
#include "QX_RoleData.h"
#include "QX_RuleFightInterface.h"
#include "QX_SynopsisConfig.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/Scheduler.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/SpriteMenuItem.h"

namespace {

// The same three types get QX_LayerResultBoss in resultWindow. For them loadArmies adds up the
// enemies' starting hit points and onMainOver subtracts what is left, so a new type must be added
// in both places.
bool bossDamageType(int type) { return type == 4 || type == 5 || type == 14; }

void playMusic(unsigned short entry, bool loop) {
    QX_Audio::getInstance()->playBackGround(QX_GameInfo::GetConfigValue("BGM.xml", entry, "filepath").c_str(), loop,
                                            0.0f);
}

void purgePictures() {
    // Frames go first: a cached frame holds its texture, which would still count as used if the
    // textures were purged before it.
    kite::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    kite::TextureCache::getInstance()->removeUnusedTextures();
}

std::string speedUpKey() {
    char key[32];
    // The player's id is part of the key, so accounts on one device keep separate switches: id 42
    // uses "speedup42".
    std::snprintf(key, sizeof key, "speedup%d", QX_RoleData::getInstance()->getUID());
    return key;
}

void toast(const char* text) { QX_Message::sharedQX_Message()->showMessage(text); }

}  // namespace

const kite::LayoutDeclaration& QX_SceneGame::declaration() {
    static const kite::LayoutDeclaration d = [] {
        kite::LayoutDeclaration::Builder<QX_SceneGame> b;
// Binds the three nodes of one slot by pasting its number: 3 gives "a3", "b3" and "boss3". The
// layout's node names must follow this pattern.
#define QX_BATTLE_SLOT_MEMBERS(i)                 \
    b.member("a" #i, &QX_SceneGame::a##i);        \
    b.member("b" #i, &QX_SceneGame::b##i);        \
    b.member("boss" #i, &QX_SceneGame::boss##i);
        QX_BATTLE_SLOTS(QX_BATTLE_SLOT_MEMBERS)
#undef QX_BATTLE_SLOT_MEMBERS
#define QX_BATTLE_MOVE_MEMBERS(i) b.member("m" #i, &QX_SceneGame::m##i);
        QX_BATTLE_MOVES(QX_BATTLE_MOVE_MEMBERS)
#undef QX_BATTLE_MOVE_MEMBERS
        b.member("MoveNodes", &QX_SceneGame::MoveNodes)
            .member("m_pNodeTop", &QX_SceneGame::m_pNodeTop)
            .member("battle_bg", &QX_SceneGame::battle_bg)
            .member("m_pNodeJump", &QX_SceneGame::m_pNodeJump)
            .member("m_pMenu", &QX_SceneGame::m_pMenu)
            .member("m_pMenuSpeedUp", &QX_SceneGame::m_pMenuSpeedUp)
            .on("onSpeedUpClick")
            .member("morehide", &QX_SceneGame::morehide)
            .member("moreshow", &QX_SceneGame::moreshow)
            .member("m_pNodeRole", &QX_SceneGame::m_pNodeRole)
            .member("m_pRoleName", &QX_SceneGame::m_pRoleName)
            .member("m_pRoleLevel", &QX_SceneGame::m_pRoleLevel)
            .member("m_pNodeOtherRole", &QX_SceneGame::m_pNodeOtherRole)
            .member("m_pOtherRoleName", &QX_SceneGame::m_pOtherRoleName)
            .member("m_pOtherRoleLevel", &QX_SceneGame::m_pOtherRoleLevel)
            .member("m_pNodeDungeon", &QX_SceneGame::m_pNodeDungeon)
            .member("m_pLabelDungeonLevel", &QX_SceneGame::m_pLabelDungeonLevel)
            .menuHandler("goMainMenu", &QX_SceneGame::onMainMenuClick)
            .menuHandler("onSpeedUpClick", &QX_SceneGame::onSpeedUpClick)
            .timeline("ready", 0.2f)
            .timeline("start", 0.2f);
        return b.build();
    }();
    return d;
}

QX_Hook<void()> QX_SceneGame::openRoleCreation{"QX_SceneGame::openRoleCreation"};

void QX_SceneGame::installFightHooks() {
    QX_NetStructFight::chapterBattleScene.install([](recvfight* record, p_reward* block, unsigned short dungeonLevel,
                                                     const char* background, bool firstFailure) {
        return scene(record, block, dungeonLevel, background, firstFailure);
    });
}

QX_SceneGame::QX_SceneGame(recvfight* record) : record_(record) { delays_.load(); }

QX_SceneGame::~QX_SceneGame() {
    // The time scale belongs to the director's scheduler, not to this layer, so a layer that dies
    // while sped up would leave the rest of the game running fast.
    if (scaled_) setTimeScale(1.0f);
}

QX_SceneGame* QX_SceneGame::create(recvfight* record) {
    // Checked ahead of the constructor; the later code reads record_ without testing it.
    if (record == nullptr) return nullptr;
    QX_SceneGame* layer = new QX_SceneGame(record);
    if (!layer->init(record)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

kite::Scene* QX_SceneGame::wrap(QX_SceneGame* layer) {
    // Takes null so that a factory can pass on a failed create unchecked.
    if (layer == nullptr) return nullptr;
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    s->addChild(layer);
    setTestScene(s, "QX_SceneGame");
    return s;
}

kite::Scene* QX_SceneGame::scene(recvfight* record) { return wrap(create(record)); }

// The attacker's name goes on the other role's plate and the defender's on the player's. Both
// level labels are hidden here, so a caller that wants levels must set them afterwards, as the
// ranking scene does.
void QX_SceneGame::showPlates(const char* attacker, const char* defender) {
    for (kite::Node* n : {m_pNodeRole, m_pNodeOtherRole})
        NSGameHelper::setShown(n, true);
    NSGameHelper::setText(m_pOtherRoleName, attacker);
    NSGameHelper::setText(m_pRoleName, defender);
    for (kite::Node* n : {static_cast<kite::Node*>(m_pRoleLevel), static_cast<kite::Node*>(m_pOtherRoleLevel)})
        NSGameHelper::setShown(n, false);
}

kite::Scene* QX_SceneGame::scene(recvfight* record, p_result_ranking* ranking, const char* background) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->ranking_ = ranking;
    QX_DataPVPRank* target = ranking ? ranking->target.get() : nullptr;
    QX_RoleData* role = QX_RoleData::getInstance();
    layer->showPlates(target ? target->getName().c_str() : "", role->getName());
    if (layer->m_pRoleLevel) {
        layer->m_pRoleLevel->setVisible(true);
        layer->m_pRoleLevel->setString(std::to_string(role->getLevel()).c_str());
    }
    // Without a target the level is 0, which hides the label instead of showing "0".
    const unsigned short level = target ? target->getRoleLevel() : 0;
    if (layer->m_pOtherRoleLevel) {
        layer->m_pOtherRoleLevel->setVisible(level != 0);
        layer->m_pOtherRoleLevel->setString(std::to_string(level).c_str());
    }
    if (background && *background) layer->setBattleBackground(background);
    return wrap(layer);
}

kite::Scene* QX_SceneGame::scene(recvfight* record, const char* attacker, const char* defender,
                                 const char* background) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->showPlates(attacker, defender);
    if (background && *background) layer->setBattleBackground(background);
    return wrap(layer);
}

kite::Scene* QX_SceneGame::scene(recvfight* record, const char* attacker, const char* defender,
                                 unsigned long long replayId, unsigned char table, unsigned char replayKind) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->showPlates(attacker, defender);
    layer->replayId_ = replayId;
    layer->table_ = table;
    layer->replayKind_ = replayKind;
    return wrap(layer);
}

kite::Scene* QX_SceneGame::sceneWithReward(recvfight* record, SResultData* result) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->result_ = result;
    if (result) {
        layer->showPlates(result->attackerName.c_str(), result->defenderName.c_str());
        if (!result->backgroundName.empty()) layer->setBattleBackground(result->backgroundName.c_str());
    }
    return wrap(layer);
}

kite::Scene* QX_SceneGame::sceneChangeCoin(recvfight* record, int first, int second, const char* background) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->first_ = first;
    // Kept apart from second_: resultWindow reads coinSecond_ for type 9 but second_ for boss and
    // friend fights. The factory used must therefore match the record's fight type.
    layer->coinSecond_ = second;
    if (background && *background) layer->setBattleBackground(background);
    return wrap(layer);
}

kite::Scene* QX_SceneGame::scene(recvfight* record, int first, int second) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->first_ = first;
    layer->second_ = second;
    return wrap(layer);
}

kite::Scene* QX_SceneGame::scene(recvfight* record, p_reward* block, unsigned short dungeonLevel,
                                 const char* background, bool firstFailure) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->block_ = block;
    layer->firstFailed_ = firstFailure;
    layer->dungeonLevel_ = dungeonLevel;
    // Level 0 means no dungeon plate; init has hidden it already.
    if (dungeonLevel >= 1) {
        NSGameHelper::setShown(layer->m_pNodeDungeon, true);
        NSGameHelper::setText(layer->m_pLabelDungeonLevel, std::to_string(dungeonLevel).c_str());
    }
    if (background && *background) layer->setBattleBackground(background);
    return wrap(layer);
}

void QX_SceneGame::showFrameOrLog(kite::Sprite* sprite, const char* frame) {
    if (sprite == nullptr || frame == nullptr) return;
    if (kite::SpriteFrame* f = kite::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) {
        sprite->setDisplayFrame(f);
        return;
    }
    // A missing name is logged once in a run, since the same frame may be asked for by many
    // sprites. The sprite keeps the picture it had.
    static std::set<std::string> logged;
    if (logged.insert(frame).second) QX_LOG("battle: no sprite frame %s", frame);
}

bool QX_SceneGame::init(recvfight* record) {
    if (!kite::Layer::init() || record == nullptr) return false;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    if (kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr) {
        addChild(root);
        timelines_ = reader->timelineManager();
        if (timelines_) timelines_->setRootNode(root);
    }
    setTag(kLayerTag);
    for (kite::Node* n : {m_pNodeJump, m_pNodeRole, m_pNodeOtherRole, m_pNodeDungeon})
        NSGameHelper::setShown(n, false);
    replayTarget_ = record->replayTarget();
    replayHandler_ = record->replayHandler();
    over_ = false;
    current_ = 0;
    // Needs the layout to be read already: the slots, the boss slots and the rows' centres all
    // come from its nodes. A fighter without a slot node is left out.
    loadArmies();
    elapsed_ = 0;
    delay_ = 0;
    setTouch(false);
    for (kite::Node* n : {morehide, moreshow})
        NSGameHelper::setShown(n, false);
    schedule(KITE_TICK(QX_SceneGame::enterTick), kEnterInterval);
    playMusic(record->hasBoss() ? 8 : 1, true);
    showSpeedUp(speedUpWanted());
    return true;
}

bool QX_SceneGame::speedUpWanted() {
    // Both conditions count, so a saved switch has no effect while the VIP level is 1 or lower.
    return QX_RoleData::getInstance()->getVipLevel() > 1 && kite::SettingsStore::getInstance()->boolForKey(speedUpKey());
}

void QX_SceneGame::setTimeScale(float scale) {
    // Asks for an existing director rather than creating one, because the destructor can call this
    // when the director is gone.
    if (kite::Director* d = kite::Director::existing()) d->scheduler()->setTimeScale(scale);
    scaled_ = scale != 1.0f;
}

void QX_SceneGame::showSpeedUp(bool on) {
    speedShown_ = on;
    auto* item = dynamic_cast<kite::SpriteMenuItem*>(m_pMenuSpeedUp);
    if (item == nullptr) return;
    auto* normal = dynamic_cast<kite::Sprite*>(item->normalImage());
    // The visible normal image borrows its frame from another state: selected when on, disabled
    // when off. Its own first frame is overwritten, which is why switching off also needs a
    // source.
    auto* from = dynamic_cast<kite::Sprite*>(on ? item->selectedImage() : item->disabledImage());
    if (normal && from && from->displayFrame()) normal->setDisplayFrame(from->displayFrame());
}

void QX_SceneGame::installTimelineCallback() {
    if (!timelines_) return;
    // timelines_ belongs to the layer and stores this function, so a strong capture would be a
    // cycle that keeps both alive. The RefPtr inside holds the layer only while the callback runs.
    kite::WeakRef<QX_SceneGame> self(this);
    timelines_->setCompletionFunction([self](const std::string& name) {
        if (QX_SceneGame* layer = self.get()) {
            kite::RefPtr<QX_SceneGame> hold(layer);
            layer->onTimelineEnd(name);
        }
    });
}

void QX_SceneGame::onEnter() {
    kite::Layer::onEnter();
    // onExit drops the callback and the speed, so both are set up again whenever the scene comes
    // back, unless the fight has ended.
    if (!over_ && !resultShown_) {
        installTimelineCallback();
        if (speedUpWanted()) setTimeScale(kFastScale);
    }
}

void QX_SceneGame::onExit() {
    if (timelines_) timelines_->clearCompletionCallback();
    setTimeScale(1.0f);
    kite::Layer::onExit();
}

bool QX_SceneGame::isPlaying() const { return isScheduled(KITE_TICK(QX_SceneGame::tickAniamtion)); }

// ---- Entrance and start

void QX_SceneGame::enter(QX_NodeShow* node) {
    NSGameHelper::setShown(node->parent(), true);
    node->callAnimationByName(QX_NodeShow::kEnter);
    if (node->getFighter().sp > 99)
        if (QX_ActionMgr* mgr = node->getActionMgr()) mgr->addAngryEffct();
}

void QX_SceneGame::enterTick(float) {
    // Enters one fighter a call and skips empty slots on both sides of it. With slots 2 and 5
    // filled and index 1, the first call enters 2 and stops at 5; the second enters 5 and runs on
    // to kSlots + 1. The second skip lets "ready" start in the same tick as the last entrance.
    auto step = [this](kite::RefPtr<QX_NodeShow>* side, int& index) {
        while (index <= kSlots && !side[index - 1]) ++index;
        if (index <= kSlots) enter(side[index++ - 1].get());
        while (index <= kSlots && !side[index - 1]) ++index;
    };
    step(own_, enterOwn_);
    step(enemy_, enterEnemy_);
    if (enterOwn_ > kSlots && enterEnemy_ > kSlots) {
        unschedule(KITE_TICK(QX_SceneGame::enterTick));
        playTimeline("ready");
    }
}

void QX_SceneGame::playTimeline(const char* name) {
    if (timelines_ && timelines_->hasSequence(name) && timelines_->runSequence(name)) return;
    QX_LOG("battle: the layout has no timeline %s; the fight goes on without it", name);
    // With no timeline there will be no completion callback, so the end is reported here;
    // otherwise the fight would stop at this point.
    onTimelineEnd(name);
}

void QX_SceneGame::onTimelineEnd(const std::string& name) {
    if (name == "ready") showStart();
    else if (name == "start") onStartEnd();
}

void QX_SceneGame::showStart() {
    over_ = false;
    // This method runs again after each leading story step, but the skip button is decided only on
    // the first pass. It stays hidden for a chapter fight whose best score is still negative.
    if (!started_) {
        started_ = true;
        const bool neverPassed = record_->getFightType() == QX_NetStructFight::kChapterFightType && block_ &&
                                 block_->previousBestScore < 0;
        if (m_pNodeJump && !neverPassed) m_pNodeJump->setVisible(true);
    }
    // A record without steps goes straight to its end, with no "start" timeline.
    if (record_->actions.empty()) {
        onMainOver();
        return;
    }
    if (current_ < record_->actions.size()) {
        const int id = record_->actions[current_].actionId;
        // Steps numbered 0 or above 100 at the head of the list play before "start". With ids 101,
        // 0, 7 this branch is taken twice, as LoadOneFight moves current_ on each time; then 7
        // falls through and "start" plays.
        if (id == 0 || id > 100) {
            LoadOneFight();
            elapsed_ = 0;
            // Tells tickAniamtion to come back here after the pause instead of loading the next
            // step.
            pendingStart_ = true;
            startPlayback();
            return;
        }
    }
    delay_ = 0;
    playTimeline("start");
}

void QX_SceneGame::onStartEnd() {
    for (int i = 0; i < kSlots; ++i)
        for (QX_NodeShow* n : {own_[i].get(), enemy_[i].get()})
            if (n) n->setDetailShow(false);
    NSGameHelper::setShown(morehide, true);
    // Touches and the menu are off until now, so the fight cannot be skipped during the entrance.
    setTouch(true);
    startPlayback();
}

void QX_SceneGame::startPlayback() {
    if (!isPlaying()) schedule(KITE_TICK(QX_SceneGame::tickAniamtion));
}

// ---- Playback

void QX_SceneGame::tickAniamtion(float dt) {
    // Returns before the clock advances, so a pause does not use up the current step's delay.
    if (playbackPaused_ || over_) return;
    // Because of the <=, even a delay of 0 costs one tick. With a delay of 0.5 and ticks of 0.2,
    // elapsed_ reaches 0.6 on the third tick and the fourth one goes on.
    if (elapsed_ <= delay_) {
        elapsed_ += dt;
        return;
    }
    if (pendingStart_) {
        // A story step's pause has passed: the start steps again.
        pendingStart_ = false;
        // Stopped first, because showStart may play "start", during which no step may load;
        // startPlayback schedules the tick again.
        unschedule(KITE_TICK(QX_SceneGame::tickAniamtion));
        showStart();
        return;
    }
    if (current_ < record_->actions.size()) {
        LoadOneFight();
        elapsed_ = 0;
        return;
    }
    unschedule(KITE_TICK(QX_SceneGame::tickAniamtion));
    onMainOver();
}

void QX_SceneGame::LoadOneFight() {
    const std::vector<p_action>& actions = record_->actions;
    if (current_ >= actions.size()) return;
    // current_ moves on before the step runs, so a step counts as taken even if it is skipped
    // below. applyRest begins after it; a taken step that is still held back is recovered through
    // inFlight_ instead.
    const size_t index = current_++;
    const p_action& a = actions[index];
    if (a.actionId > 100) {
        kite::Node* plot = QX_SynopsisConfig::getInstance()->createBattlePlotByID(
            a.actionId, this, KITE_CALL(QX_SceneGame::onPlotEnd));
        if (plot && m_pNodeTop) {
            // A long hold that onPlotEnd cuts to 0 when the plot finishes, so that the next ticks
            // go on.
            delay_ = kPlotHold;
            m_pNodeTop->addChild(plot, kPlotZ);
        }
        return;
    }
    QX_NodeShow* actor = getActorByPosition(a.unit);
    if (actor == nullptr) {
        QX_LOG("battle: step %zu names unit %d, which has no fighter; skipped", index, a.unit);
        delay_ = 0;
        return;
    }
    if (index + 1 < actions.size()) {
        const p_action& next = actions[index + 1];
        // The wait depends on the types of this step and the next; a step without an action counts
        // as type 0. Before a step numbered 100 or higher delay_ keeps its value.
        if (next.actionId <= 99) {
            const int a1 = a.action ? a.action->getActionType() : 0;
            const int a2 = next.action ? next.action->getActionType() : 0;
            delay_ = delays_.delay(a1, a2);
        }
    } else {
        delay_ = 0;
    }
    kite::RefPtr<QX_NodeShow> hold(actor);
    actor->startAction(&a);
}

// elapsed_ is normally above 0 by now, so the next tick moves on at once.
void QX_SceneGame::onPlotEnd() { delay_ = 0; }

void QX_SceneGame::noteInFlight(QX_ActionMgr* mgr) {
    if (mgr == nullptr) return;
    bool listed = false;
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        QX_ActionMgr* m = it->get();
        // Drops managers that are gone or done, while keeping the rest in the order they started,
        // which settleInFlight relies on. The manager passed in stays listed once, whatever its
        // own state.
        if (m == nullptr || (m != mgr && !m->isInFlight())) {
            it = inFlight_.erase(it);
            continue;
        }
        listed = listed || m == mgr;
        ++it;
    }
    if (!listed) inFlight_.emplace_back(mgr);
}

void QX_SceneGame::applyAtOnce(const p_action& a) {
    if (a.actionId > 100) return;
    QX_NodeShow* n = getActorByPosition(a.unit);
    if (n == nullptr) return;
    // Applies the amounts without playing the step. The record's order has to be kept because hit
    // points are clamped: from 50 of 100, +80 then -30 ends at 70, but -30 then +80 ends at 100.
    n->changeSp(a.spChange);
    n->changeBoold(a.hpChange);
    if (a.has(p_action::kFlagDeath) || a.actionId == QX_Action::kDeath || a.actionId == QX_Action::kRevival) {
        // The step shows (the death or the revival); its amounts are applied already.
        p_action shown = a;
        shown.hpChange = 0;
        shown.spChange = 0;
        if (QX_ActionMgr* mgr = n->getActionMgr()) {
            kite::RefPtr<QX_ActionMgr> hold(mgr);
            mgr->setList(&shown);
            mgr->goPlay();
        }
    }
}

void QX_SceneGame::settleInFlight() {
    // Steps held by a banner or a special effect started before the rest: they come first.
    std::vector<kite::WeakRef<QX_ActionMgr>> held;
    // The member list is emptied before the walk, so a manager noted while these steps are applied
    // cannot disturb the iteration.
    held.swap(inFlight_);
    for (const kite::WeakRef<QX_ActionMgr>& w : held) {
        kite::RefPtr<QX_ActionMgr> mgr(w.get());
        p_action a;
        if (mgr && mgr->takeInFlight(&a)) applyAtOnce(a);
    }
    // Lifts the pause that a held step may have left behind.
    playbackPaused_ = false;
}

void QX_SceneGame::applyRest() {
    const std::vector<p_action>& actions = record_->actions;
    for (size_t i = current_; i < actions.size(); ++i) applyAtOnce(actions[i]);
    // Marks the steps as used up, so none can be applied a second time.
    current_ = actions.size();
}

void QX_SceneGame::onMainOver() {
    // Reached by the last tick, by a skip and by an empty record; only the first call may settle
    // the steps.
    if (over_) return;
    // Held steps come before the unplayed ones, and both must be applied before the enemies' hit
    // points are added up below.
    settleInFlight();
    applyRest();
    if (bossDamageType(record_->getFightType())) {
        unsigned long long left = 0;
        for (const auto& n : enemy_)
            if (n) left += n->getFighter().hp;
        // bossDamage_ still holds the starting total here: 10000 with 3500 left becomes 6500. If
        // the enemies end with more than that total, the result is 0 instead of an unsigned wrap.
        bossDamage_ = bossDamage_ > left ? bossDamage_ - left : 0;
    }
    for (int i = 0; i < kSlots; ++i)
        for (QX_NodeShow* n : {own_[i].get(), enemy_[i].get()})
            if (kite::Node* slot = n ? n->parent() : nullptr) {
                // Anger and stun effects hang on the slot beside the fighter, so they are removed
                // from there by tag.
                slot->removeChildByTag(QX_ActionMgr::kAngerTag);
                slot->removeChildByTag(QX_ActionMgr::kStunTag);
            }
    if (m_pNodeTop) m_pNodeTop->removeAllChildren();  // a plot on the stage ends with the fight
    pendingStart_ = false;
    stopAllActions();
    // Has to precede the scheduleOnce below, which it would otherwise cancel.
    unscheduleAll();
    if (timelines_) timelines_->clearCompletionCallback();
    over_ = true;
    setTouch(false);
    scheduleOnce(KITE_TICK(QX_SceneGame::delayOver), kOverPause);
}

// ---- The end

QX_LayerResultBase* QX_SceneGame::resultWindow() {
    recvfight* r = record_.get();
    const bool won = r->result != 0;
    // Each window needs what its scene factory stored, such as ranking_, block_, result_ or
    // first_. A type not listed gives null, and delayOver then leaves the battle without a window.
    switch (r->getFightType()) {
        case 1: return QX_LayerResultPve::create(r, block_.get(), firstFailed_);
        case 2: return QX_LayerResultPVPRanking::create(ranking_.get());
        case 4:
        case 5:
        case 14:
            return QX_LayerResultBoss::create(first_, second_, static_cast<char>(r->result), bossDamage_,
                                              r->getFightType());
        case 6: return QX_LayerResultChungGuan::create(r, block_.get());
        case 7: return QX_LayerResultRepLay::create(this);
        case 9: return QX_LayerResultChangeCoin::create(first_, coinSecond_);
        case 11:
            // The opponent's id travels inside result_, so it is filled in before the window is
            // created.
            if (result_) {
                NSGameFunction::CCFunctionInterface* f = nullptr;
                QX_FunctionMgr::getInstance()->queryFunctionByType(QX_RuleFightInterface::kFunctionType, &f);
                if (auto* rule = dynamic_cast<QX_RuleFightInterface*>(f)) result_->opponentRoleId = rule->getReplayRoleID();
            }
            return QX_LayerResultCommonFight::create(result_.get());
        case 12: return QX_LayerResultRoad::create(r, result_.get());
        case 13:
            // Types 11 and 13 share a window class; the type written here marks this case.
            if (result_) result_->type = 13;
            return QX_LayerResultCommonFight::create(result_.get());
        case 15: return QX_LayerTrainerTroveResult::create(won, first_);
        case 16: return QX_LayerFriendFightResult::create(won, first_, second_);
        default: return nullptr;
    }
}

void QX_SceneGame::delayOver(float) {
    if (resultShown_) return;  // one window a fight
    // The scale affects everything on the scheduler, so the result window would run fast as well.
    setTimeScale(1.0f);
    resultShown_ = true;
    const int type = record_->getFightType();
    if (type == recvfight::kDemoFightType) QX_Audio::getInstance()->stopBackGround();
    else playMusic(record_->result == 1 ? 2 : 3, false);
    if (QX_LayerResultBase* window = type == recvfight::kDemoFightType ? nullptr : resultWindow()) {
        window->setBattle(this);
        addChild(window, kResultZ);
    } else if (type == recvfight::kDemoFightType) {
        // Makes a later leaveBattle refuse, since role creation takes over from here.
        left_ = true;
        openRoleCreation();
        purgePictures();
    } else {
        removeAllChildren();
        // leaveBattle purges the pictures itself when it succeeds, so this covers only a refusal.
        if (!leaveBattle(this)) purgePictures();
    }
    scheduleOnce(KITE_TICK(QX_SceneGame::setDelayOverTick), kDelayOverSeconds);
}

void QX_SceneGame::setDelayOverTick(float) { delayOver_ = true; }

QX_SceneGame* QX_SceneGame::runningBattle() {
    kite::Director* d = kite::Director::existing();
    kite::Scene* s = d ? d->runningScene() : nullptr;
    // Looks only among the running scene's direct children, where wrap puts the layer; the cast
    // rejects a different node with the same tag.
    return s ? dynamic_cast<QX_SceneGame*>(s->childByTag(kLayerTag)) : nullptr;
}

bool QX_SceneGame::leaveBattle(QX_SceneGame* layer) {
    kite::Director* d = kite::Director::existing();
    // Popping is allowed once, and only while this battle's scene is the running one; otherwise
    // popScene would remove some other scene.
    if (layer == nullptr || d == nullptr || layer->left_ || layer->parent() == nullptr ||
        layer->parent() != d->runningScene()) {
        QX_LOG("battle: no running battle to leave");
        return false;
    }
    layer->left_ = true;
    if (layer->timelines_) layer->timelines_->clearCompletionCallback();
    playMusic(0, true);
    d->popScene();
    purgePictures();
    return true;
}

// ---- Touches, skip, speed-up

bool QX_SceneGame::touchBegan(kite::Touch*) {
    // After the end the touch is claimed so that touchEnded gets it and can leave. During the
    // fight a tap only flips the detail panels and the two hint nodes.
    if (over_) return true;
    for (int i = 0; i < kSlots; ++i)
        for (QX_NodeShow* n : {own_[i].get(), enemy_[i].get()})
            if (n) n->setDetailShow(!n->isDetailShow());
    const bool more = morehide && morehide->isVisible();
    NSGameHelper::setShown(morehide, !more);
    NSGameHelper::setShown(moreshow, more);
    return false;
}

void QX_SceneGame::touchEnded(kite::Touch*) {
    if (!over_) return;
    const int type = record_->getFightType();
    // For these types the tap counts only after setDelayOverTick, kDelayOverSeconds after the
    // result appeared.
    if ((type == 4 || type == 5 || type == 6) && !delayOver_) return;
    if (timelines_) timelines_->clearCompletionCallback();
    removeAllChildren();
    leaveBattle(this);
    over_ = false;
}

void QX_SceneGame::onMainMenuClick(kite::Object*) {
    if (over_) return;
    QX_RoleData* role = QX_RoleData::getInstance();
    const int vip = role->getVipLevel();
    const int type = record_->getFightType();
    // A chapter fight at VIP 1 or lower needs an earlier best score above 0, and a missing block
    // counts as none. So a level 15 player without VIP cannot skip a new chapter fight but can
    // skip one already scored.
    if (type == QX_NetStructFight::kChapterFightType && vip <= 1 && !(block_ && block_->previousBestScore > 0)) {
        toast("训练师, 当前战况不明, 不能跳过战斗.");
        return;
    }
    if (type == recvfight::kDemoFightType) {
        toast("训练师，无法跳过该战斗");
        return;
    }
    // Either condition is enough: VIP 7 at level 3 passes, and so does level 15 at VIP 0.
    if (vip >= 7 || role->getLevel() >= 15) {
        onMainOver();
        return;
    }
    toast("训练师15级或VIP7级以上才可以跳过战斗！");
}

void QX_SceneGame::onSpeedUpClick(kite::Object*) {
    if (QX_RoleData::getInstance()->getVipLevel() <= 1) {
        toast("主人, 充值成为VIP2就可以加速战斗哦~~~");
        return;
    }
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    const std::string key = speedUpKey();
    store->setBoolForKey(key, !store->boolForKey(key));
    // Read back from the store, so the button and the speed follow what was really saved.
    const bool on = store->boolForKey(key);
    showSpeedUp(on);
    setTimeScale(on ? kFastScale : 1.0f);
}

// ---- Replays

const char* QX_SceneGame::getAttackName() const { return m_pOtherRoleName ? m_pOtherRoleName->string() : ""; }
const char* QX_SceneGame::getDefenceName() const { return m_pRoleName ? m_pRoleName->string() : ""; }

void QX_SceneGame::rePlay() {
    kite::RefPtr<QX_SceneGame> hold(this);  // called by the replay window, not a dispatcher: leaving pops this battle
    const unsigned char kind = replayKind_;
    const unsigned long long id = replayId_;
    const unsigned char table = table_;
    kite::WeakRef<kite::Object> target = replayTarget_;
    const kite::CallHandler handler = replayHandler_;
    // Comes before the new request, because leaveBattle pops only while this scene is the running
    // one.
    leaveBattle(this);
    NSGameFunction::CCFunctionInterface* f = nullptr;
    // Kind 0 replays by the stored id and table, while 3 and 5 take the id from their own function
    // object. Kind 1 just leaves. Other kinds use the callback copied from the record; its target
    // is held weakly and may be gone.
    switch (kind) {
        case 0: QX_MailData::sendhist_replay(id, table); break;
        case 1: break;
        case 3:
            if (QX_FunctionMgr::getInstance()->queryFunctionByType(QX_Championship::kFunctionType, &f))
                if (auto* arena = dynamic_cast<QX_Championship*>(f)) arena->sendpvp_eight_replay(arena->getFightReplayUID());
            break;
        case 5:
            if (QX_FunctionMgr::getInstance()->queryFunctionByType(QX_RuleFightInterface::kFunctionType, &f))
                if (auto* rule = dynamic_cast<QX_RuleFightInterface*>(f)) rule->cs_hist_replay(rule->getFightReplayUID());
            break;
        default:
            if (kite::Object* t = target.get()) {
                if (handler) {
                    kite::RefPtr<kite::Object> holdTarget(t);
                    (t->*handler)();
                    break;
                }
            }
            QX_LOG("battle: replay kind %d has no callback to play the fight again", kind);
            break;
    }
}

kite::Node* QX_SceneGame::memberSlot(char side, int slot) const {
    kite::Node* const own[] = {a1, a2, a3, a4, a5, a6};
    kite::Node* const enemy[] = {b1, b2, b3, b4, b5, b6};
    kite::Node* const boss[] = {boss1, boss2, boss3, boss4, boss5, boss6};
    // Slots count from 1. Any side other than 'a' or 'b' means the boss nodes; getSlotNode passes
    // 's'.
    if (slot < 1 || slot > kSlots) return nullptr;
    return side == 'a' ? own[slot - 1] : side == 'b' ? enemy[slot - 1] : boss[slot - 1];
}

kite::Node* QX_SceneGame::movePoint(int index) const {
    kite::Node* const points[] = {m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14};
    return index >= 1 && index <= 14 ? points[index - 1] : nullptr;
}

kite::Node* QX_SceneGame::getSlotNode(int position) const {
    if (!p_fighter::isSlot(position)) {
        QX_LOG("battle: position %d has no slot", position);
        return nullptr;
    }
    if (position > 0) return memberSlot('a', position);
    // Negative positions are the enemy's: -3 gives b3, or boss3 when the record marks slot 3 as a
    // boss slot.
    return memberSlot(record_ && record_->isBossSlot(-position) ? 's' : 'b', -position);
}

void QX_SceneGame::loadArmies() {
    auto worldY = [this](kite::Node* n) {
        if (n == nullptr) return 0.0f;
        kite::Node* p = n->parent();
        // The slots may have different parents, so their positions are compared by way of world
        // space, in this layer's coordinates.
        const kite::Point world = p ? p->toWorldSpace(n->position()) : n->position();
        return toNodeSpace(world).y;
    };
    // A row's centre is the middle of its slots 2 and 5: heights 200 and 300 give 250. A missing
    // node counts as 0.
    ownCentreY_ = (worldY(a2) + worldY(a5)) / 2;
    enemyCentreY_ = (worldY(b2) + worldY(b5)) / 2;
    const bool countBoss = bossDamageType(record_->getFightType());
    for (const p_fighter& f : record_->fighters) {
        kite::Node* slot = getSlotNode(f.position);
        if (slot == nullptr) continue;
        // Position 4 is own_[3] and -4 is enemy_[3]. The first fighter in the record keeps the
        // place.
        kite::RefPtr<QX_NodeShow>& place = f.position > 0 ? own_[f.position - 1] : enemy_[-f.position - 1];
        if (place) {
            QX_LOG("battle: position %d holds a fighter already, fighter %llu left out", f.position,
                   static_cast<unsigned long long>(f.id));
            continue;
        }
        QX_NodeShow* node = QX_NodeShow::createQX_NodeShow(&f, f.position > 0 ? 0 : 1, this);
        if (node == nullptr) continue;
        place = node;
        if (f.position < 0 && record_->isBossSlot(-f.position)) node->setBoss(true);
        slot->addChild(node, kFighterZ);
        // Hidden until enter shows the slot at the fighter's turn.
        slot->setVisible(false);
        node->setDetailShow(true);
        node->setWorldPlace(slot->toWorldSpace(node->position()));
        if (countBoss && f.position < 0) bossDamage_ += f.hp;
    }
}

QX_NodeShow* QX_SceneGame::getActorByindexAndType(int index, int side) const {
    if (index < 0 || index >= kSlots) return nullptr;
    // Here side 1 or more means the player's own team, the reverse of QX_NodeShow and
    // getCenterByType, where 0 is the player's. The index counts from 0.
    return side >= 1 ? own_[index].get() : enemy_[index].get();
}

QX_NodeShow* QX_SceneGame::getActorByPosition(int position) const {
    if (!p_fighter::isSlot(position)) return nullptr;
    return position > 0 ? own_[position - 1].get() : enemy_[-position - 1].get();
}

bool QX_SceneGame::getMoveNodePt(int position, kite::Point* out) const {
    int index = 0;
    if (position >= 1 && position <= 7) index = position;
    else if (position <= -1 && position >= -7) index = 7 - position;
    kite::Node* n = movePoint(index);
    if (n == nullptr || out == nullptr) {
        QX_LOG("battle: position %d has no move point", position);
        return false;
    }
    kite::Node* p = n->parent();
    *out = p ? p->toWorldSpace(n->position()) : n->position();
    return true;
}

kite::Point QX_SceneGame::getCenterByType(int side) const {
    const kite::Size win = kite::Director::getInstance()->winSize();
    return kite::Point(win.width / 2, side == 0 ? ownCentreY_ : enemyCentreY_);
}

void QX_SceneGame::setTouch(bool on) {
    touchOn_ = on;
    setTouchEnabled(on);
    if (m_pMenu) m_pMenu->setTouchEnabled(on);
}

void QX_SceneGame::setBattleBackground(const char* name) {
    const std::string safe = QX_Action::safeName(name ? name : "", 255, "background");
    // An empty name after the check leaves the present background in place.
    if (battle_bg && !safe.empty()) NSGameHelper::setSpriteFrame(battle_bg, safe.c_str());
}


