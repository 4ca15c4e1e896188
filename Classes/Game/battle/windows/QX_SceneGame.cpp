#include "QX_SceneGame.h"

#include "NSDebugSpace.h"
#include "QX_Audio.h"
#include "QX_GameLogin.h"
#include "QX_NetStructFight.h"
#include "QX_SceneRoleCreate.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/scene/Scene.h"

QX_SceneGame::QX_SceneGame(recvfight* record) : record_(record) {}

QX_SceneGame* QX_SceneGame::create(recvfight* record) {
    if (record == nullptr) return nullptr;
    QX_SceneGame* layer = new QX_SceneGame(record);
    if (!layer->init()) {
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

void QX_SceneGame::endDemoFight(float) {
    QX_Audio::getInstance()->stopBackGround();
    QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene());
    kite::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    kite::TextureCache::getInstance()->removeUnusedTextures();
}
