/*
 * Splits text, makes touch blockers, turns a sprite into a progress bar and swaps pictures by
 * frame name. The picture helpers look the name up in the sprite frame cache and leave the node as
 * it was when a pointer is null or the frame is not cached. The only state kept here is the source
 * type override, two file-level variables that tests set and clear.
 */
#include "NSGameHelper.h"

#include "kite/ui/SpriteMenuItem.h"

#include "kite/render/SpriteFrameCache.h"

#include "QX_LayerUnTouchable.h"
#include "kite/base/Singletons.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/Sprite.h"

namespace NSGameHelper {

std::vector<std::string> splitEx(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t from = 0;
    while (true) {
        size_t at = text.find(separator, from);
        if (at == std::string::npos) {
            // With "," as the separator, "a,,b," gives "a", "" and "b": after the last separator
            // from equals the text size, so no empty last piece is added.
            if (from < text.size()) pieces.push_back(text.substr(from));
            break;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    return pieces;
}

QX_LayerUnTouchable* createDisableTouchLayer() { return QX_LayerUnTouchable::create(); }

}  // namespace NSGameHelper

namespace {
// A flag of its own marks the override, so 0 can be an overriding value too.
bool g_srcTypeOverridden = false;
int g_srcTypeOverride = 0;
}  // namespace

namespace NSGameHelper {

int getSrcType() { return g_srcTypeOverridden ? g_srcTypeOverride : kBuildSrcType; }

void setSrcTypeForTests(int type) {
    kite::Singletons::registerReset("NSGameHelper.srcType", [] { NSGameHelper::clearSrcTypeForTests(); });
    g_srcTypeOverridden = true;
    g_srcTypeOverride = type;
}

void clearSrcTypeForTests() {
    g_srcTypeOverridden = false;
    g_srcTypeOverride = 0;
}

kite::ProgressTimer* makeProgressBar(kite::Sprite* sprite) {
    if (sprite == nullptr || sprite->parent() == nullptr) return nullptr;
    // Removing the sprite drops its parent's reference; this one keeps it alive until the bar has
    // been made from it.
    kite::RefPtr<kite::Sprite> hold(sprite);
    kite::Node* parent = sprite->parent();
    const kite::Point place = sprite->position();
    const float scaleX = sprite->scaleX();
    const float scaleY = sprite->scaleY();
    const int z = sprite->zOrder();
    sprite->removeFromParent(true);
    // The saved place goes to the bar, so the sprite inside it must not carry the offset a second
    // time.
    sprite->setPosition(0, 0);
    kite::ProgressTimer* bar = kite::ProgressTimer::create(sprite);
    if (bar == nullptr) return nullptr;
    bar->setType(kite::ProgressTimerType::Bar);
    bar->setScaleX(scaleX);
    bar->setScaleY(scaleY);
    // Midpoint x 0 pins the fill to the left edge, and the change rate (1, 0) lets only the width
    // follow the percentage.
    bar->setMidpoint(kite::Point(0, 1));
    bar->setBarChangeRate(kite::Point(1, 0));
    bar->setPosition(place);
    parent->addChild(bar, z);
    return bar;
}

void setSpriteFrameWithFrameCache(kite::Sprite* sprite, const char* frameName) {
    if (sprite == nullptr || frameName == nullptr) return;
    kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (frame) sprite->setDisplayFrame(frame);
}

void setMenuItemImage4AllState(kite::MenuItem* item, const char* frameName) {
    // A null item and an item of another class both end as null here and are left alone.
    kite::SpriteMenuItem* images = dynamic_cast<kite::SpriteMenuItem*>(item);
    if (images == nullptr || frameName == nullptr) return;
    kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (frame == nullptr) return;
    images->setNormalSpriteFrame(frame);
    images->setSelectedSpriteFrame(frame);
    images->setDisabledSpriteFrame(frame);
}

}  // namespace NSGameHelper
