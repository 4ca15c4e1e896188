/*
 * Registers the frames of sheets by name and remembers how each sheet's reading came out, so
 * repeated loads are cheap. Three maps work together: frames_ holds the frames, sheets_ the names
 * each sheet brought, and settled_ the outcomes. Whatever takes frames away or puts in one from
 * elsewhere must also clear settled_, or a later load would report success without restoring the
 * sheet's frames.
 */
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
    // The id is kept so that the destructor can take the callback off the director.
    purger_ = Director::getInstance()->addPurger([] {
        // existing() is used so that a purge does not create a cache just to empty it.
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
    // Taken before the lookup it stands for.
    const unsigned long long generation = FileSystem::filesGeneration();
    // Files may have changed since the outcomes were noted, so all of them are dropped, misses
    // included: a sheet missing before may be there now.
    if (generation != settledGeneration_) {
        settled_.clear();
        settledGeneration_ = generation;
    }
    auto known = settled_.find(sheet);
    if (known != settled_.end()) {
        if (known->second == Settled::Missing) log("SpriteFrameCache: frame sheet %s not found", sheet.c_str());
        if (known->second == Settled::Malformed) log("SpriteFrameCache: frame sheet %s is malformed", sheet.c_str());
        return known->second == Settled::Loaded;
    }
    std::vector<unsigned char> bytes;
    if (!FileSystem::getInstance()->fileData(sheet, bytes)) {
        settled_[sheet] = Settled::Missing;
        log("SpriteFrameCache: frame sheet %s not found", sheet.c_str());
        return false;
    }
    FrameSheet parsed;
    if (!parsed.parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), sheet)) {
        // Nothing has been registered yet, so a malformed sheet leaves the frames already in the
        // cache untouched.
        settled_[sheet] = Settled::Malformed;
        return false;
    }
    Texture* texture = TextureCache::getInstance()->addImage(parsed.textureFile());
    if (!texture) log("SpriteFrameCache: %s: frames kept by name without a picture", sheet.c_str());
    std::set<std::string>& names = sheets_[sheet];
    for (const FrameSheetEntry& e : parsed.entries()) {
        SpriteFrame* f = SpriteFrame::create(texture, e.rect, e.rotated, e.offset, e.sourceSize);
        f->setName(e.name);
        // A frame already under this name is replaced, but sprites that hold the old one keep it.
        frames_[e.name] = f;
        names.insert(e.name);
    }
    settled_[sheet] = Settled::Loaded;
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return;
    for (const std::string& n : it->second) frames_.erase(n);
    sheets_.erase(it);
    // Without this the sheet would still count as loaded, and adding it again would return true
    // with its frames absent.
    forgetSettled();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    if (frame->name().empty()) frame->setName(name);
    frames_[name] = frame;
    forgetSettled();  // a sheet read again would put its own frame back under that name
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // Removing an unknown name changes nothing, so the outcomes stay valid.
    if (frames_.erase(name) != 0) forgetSettled();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means that only this map holds the frame.
        if (it->second->retainCount() == 1) {
            // erase() returns the next entry, so the iterator advances only in the other branch.
            it = frames_.erase(it);
            forgetSettled();
        } else
            ++it;
    }
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
    forgetSettled();
}

}  // namespace kite
