/*
 * Changes the shared state of engine singletons directly, so what one test sets stays for the next
 * until it is overwritten or reset.
 */
#include "kite/testing/EngineTestHooks.h"

#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"

namespace kite {

SpriteFrame* EngineTestHooks::addFrame(const std::string& name, const Size& size) {
    SpriteFrame* f = SpriteFrame::create(nullptr, Rect(0, 0, size.width, size.height));
    SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
    return f;
}

void EngineTestHooks::setNextEffectId(unsigned int id) { SoundPlayer::getInstance()->nextId_ = id; }

// Clears the values in memory as well as the file, so neither copy brings old settings back.
void EngineTestHooks::resetSettings() {
    SettingsStore* s = SettingsStore::getInstance();
    s->values_.clear();
    s->dirty_ = false;
    FileSystem::removeFile(s->filePath());
}

}  // namespace kite
