#include "QX_SceneGame.h"

#include <cstdio>
#include <set>

#include "NSDebugSpace.h"
#include "NSGameHelper.h"
#include "QX_Action.h"
#include "QX_Audio.h"
#include "QX_GameLogin.h"
#include "QX_Log.h"
#include "QX_NodeShow.h"
#include "QX_SceneRoleCreate.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

bool bossDamageType(int type) { return type == 4 || type == 5 || type == 14; }

}  // namespace

const kite::LayoutDeclaration& QX_SceneGame::declaration() {
    static const kite::LayoutDeclaration d = [] {
        kite::LayoutDeclaration::Builder<QX_SceneGame> b;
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

QX_SceneGame::QX_SceneGame(recvfight* record) : record_(record) {}

QX_SceneGame* QX_SceneGame::create(recvfight* record) {
    if (record == nullptr) return nullptr;
    QX_SceneGame* layer = new QX_SceneGame(record);
    if (!layer->init(record)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    if (record->getFightType() == recvfight::kDemoFightType)
        layer->scheduleOnce(KITE_TICK(QX_SceneGame::endDemoFight), 0.0f);
    return layer;
}

kite::Scene* QX_SceneGame::scene(recvfight* record) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    s->addChild(layer);
    setTestScene(s, "QX_SceneGame");
    return s;
}

kite::Scene* QX_SceneGame::scene(recvfight* record, p_reward* block, unsigned short dungeonLevel,
                                 const char* background, bool firstFailure) {
    QX_SceneGame* layer = create(record);
    if (layer == nullptr) return nullptr;
    layer->block_ = block;
    layer->firstFailed_ = firstFailure;
    layer->dungeonLevel_ = dungeonLevel;
    if (dungeonLevel >= 1) {
        if (layer->m_pNodeDungeon) layer->m_pNodeDungeon->setVisible(true);
        if (layer->m_pLabelDungeonLevel) layer->m_pLabelDungeonLevel->setString(std::to_string(dungeonLevel).c_str());
    }
    if (background && *background) layer->setBattleBackground(background);
    kite::Scene* s = kite::Scene::create();
    if (s != nullptr) s->addChild(layer);
    return s;
}

void QX_SceneGame::showFrameOrLog(kite::Sprite* sprite, const char* frame) {
    if (sprite == nullptr || frame == nullptr) return;
    if (kite::SpriteFrame* f = kite::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) {
        sprite->setDisplayFrame(f);
        return;
    }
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
        if (n) n->setVisible(false);
    loadArmies();
    setTouch(false);
    for (kite::Node* n : {morehide, moreshow})
        if (n) n->setVisible(false);
    return true;
}

kite::Node* QX_SceneGame::memberSlot(char side, int slot) const {
    kite::Node* const own[] = {a1, a2, a3, a4, a5, a6};
    kite::Node* const enemy[] = {b1, b2, b3, b4, b5, b6};
    kite::Node* const boss[] = {boss1, boss2, boss3, boss4, boss5, boss6};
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
    return memberSlot(record_ && record_->isBossSlot(-position) ? 's' : 'b', -position);
}

void QX_SceneGame::loadArmies() {
    auto worldY = [this](kite::Node* n) {
        if (n == nullptr) return 0.0f;
        kite::Node* p = n->parent();
        const kite::Point world = p ? p->toWorldSpace(n->position()) : n->position();
        return toNodeSpace(world).y;
    };
    ownCentreY_ = (worldY(a2) + worldY(a5)) / 2;
    enemyCentreY_ = (worldY(b2) + worldY(b5)) / 2;
    const bool countBoss = bossDamageType(record_->getFightType());
    for (const p_fighter& f : record_->fighters) {
        kite::Node* slot = getSlotNode(f.position);
        if (slot == nullptr) continue;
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
        slot->setVisible(false);
        node->setDetailShow(true);
        node->setWorldPlace(slot->toWorldSpace(node->position()));
        if (countBoss && f.position < 0) bossDamage_ += f.hp;
    }
}

QX_NodeShow* QX_SceneGame::getActorByindexAndType(int index, int side) const {
    if (index < 0 || index >= kSlots) return nullptr;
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
    if (battle_bg && !safe.empty()) NSGameHelper::setSpriteFrame(battle_bg, safe.c_str());
}

// The skip and the speed-up act on the playback, which is not built yet.
void QX_SceneGame::onMainMenuClick(kite::Object*) {}
void QX_SceneGame::onSpeedUpClick(kite::Object*) {}

void QX_SceneGame::endDemoFight(float) {
    QX_Audio::getInstance()->stopBackGround();
    QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene());
    kite::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    kite::TextureCache::getInstance()->removeUnusedTextures();
}
