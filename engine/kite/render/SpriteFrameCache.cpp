#include "kite/render/SpriteFrameCache.h"

#include <vector>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"
#include "kite/render/FrameSheet.h"
#include "kite/render/TextureCache.h"
#include "kite/scene/Director.h"
#include "kite/services/FileSystem.h"

namespace kite {

SpriteFrameCache::SpriteFrameCache() {
    purger_ = Director::getInstance()->addPurger([] {
        if (SpriteFrameCache* c = existing()) c->removeUnusedSpriteFrames();
        // Textures the dropped frames held may be unused now.
        TextureCache::getInstance()->removeUnusedTextures();
    });
}

SpriteFrameCache::~SpriteFrameCache() {
    if (purger_ >= 0)
        if (Director* d = Director::existing()) d->removePurger(purger_);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    std::vector<unsigned char> bytes;
    if (!FileSystem::getInstance()->fileData(sheet, bytes)) {
        log("SpriteFrameCache: frame sheet %s not found", sheet.c_str());
        return false;
    }
    FrameSheet parsed;
    if (!parsed.parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), sheet)) return false;
    Texture* texture = TextureCache::getInstance()->addImage(parsed.textureFile());
    if (!texture) log("SpriteFrameCache: %s: frames kept by name without a picture", sheet.c_str());
    std::set<std::string>& names = sheets_[sheet];
    for (const FrameSheetEntry& e : parsed.entries()) {
        SpriteFrame* f = SpriteFrame::create(texture, e.rect, e.rotated, e.offset, e.sourceSize);
        f->setName(e.name);
        frames_[e.name] = f;
        names.insert(e.name);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return;
    for (const std::string& n : it->second) frames_.erase(n);
    sheets_.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    if (frame->name().empty()) frame->setName(name);
    frames_[name] = frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->retainCount() == 1)
            it = frames_.erase(it);
        else
            ++it;
    }
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace kite
