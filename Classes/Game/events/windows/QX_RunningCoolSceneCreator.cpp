/*
 * Builds the runner's scenery sprites from the frames of one sheet; init() has to run first,
 * because the factories only look frames up in the cache and do not load the sheet.
 */
#include "QX_RunningCoolSceneCreator.h"

#include <string>

#include "QX_Log.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/services/Random.h"

namespace {

kite::Sprite* piece(const char* frame, float width, float height) {
    kite::Sprite* sprite = nullptr;
    // A missing frame falls through to a blank sprite, so null comes back only when even that
    // cannot be created.
    if (kite::SpriteFrameCache::getInstance()->hasFrame(frame))
        sprite = kite::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) sprite = kite::Sprite::create();
    if (sprite == nullptr) return nullptr;
    sprite->setAnchor(kite::Point(0.0f, 0.0f));
    sprite->setContentSize(kite::Size(width, height));
    return sprite;
}

}  // namespace

bool QX_RunningCoolSceneCreator::init() {
    if (kite::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet)) return true;
    QX_LOG("QX_RunningCoolSceneCreator: the scenery sheet %s cannot be read", kSheet);
    return false;
}

kite::Sprite* QX_RunningCoolSceneCreator::createGrassStep() {
    return piece("running_step.png", kStepWidth, kStepHeight);
}

kite::Sprite* QX_RunningCoolSceneCreator::createGrassLand() {
    return piece("running_grass.png", kGrassWidth, kGrassHeight);
}

kite::Sprite* QX_RunningCoolSceneCreator::createCloud() { return piece("running_cloud.png", kCloudWidth, kCloudHeight); }

kite::Sprite* QX_RunningCoolSceneCreator::craeteVegetation() {
    // A draw of 519 leaves 259 and gives the widest plant, 260; a draw of 520 leaves 0 and gives
    // 1.
    const long width = 1 + kite::Random::nextLong() % kPlantWidthSpan;
    return piece("running_plant.png", static_cast<float>(width), kPlantHeight);
}
