/*
 * Hands out one shared texture per requested name. addImage() tries the held textures, then
 * registered sizes, then the remembered misses, and only then the file system and the PNG header;
 * just a success is stored. The cache owns what it returns through its RefPtr, so a caller that
 * keeps a texture past a removal or purge must retain it. Construction registers a purge callback
 * with the Director, and destruction withdraws it.
 */
#include "kite/render/TextureCache.h"

#include <vector>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"
#include "kite/render/PngHeader.h"
#include "kite/scene/Director.h"
#include "kite/services/FileSystem.h"

namespace kite {

TextureCache::TextureCache() {
    // The callback looks the cache up when it runs instead of capturing this, so it holds no
    // pointer that could outlive the cache.
    purger_ = Director::getInstance()->addPurger([] {
        if (TextureCache* c = existing()) c->removeUnusedTextures();
    });
}

TextureCache::~TextureCache() {
    if (purger_ >= 0)
        if (Director* d = Director::existing()) d->removePurger(purger_);
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("TextureCache: empty picture name");
        return nullptr;
    }
    auto it = textures_.find(name);
    // A hit ends here, so a size registered later has no effect until the held texture is removed.
    if (it != textures_.end()) return it->second.get();

    Texture* t = nullptr;
    auto sz = sizes_.find(name);
    if (sz != sizes_.end()) {
        // Fractions are dropped, 10.9 giving 10, and a side below 1 makes the factory return null.
        // The texture's path is then the bare name, not a resolved one.
        t = Texture::createWithFile(name, int(sz->second.width), int(sz->second.height));
    } else {
        // A picture found nowhere stays so while the files and search paths do:
        // it is not looked for on every path again.
        const unsigned long long generation = FileSystem::filesGeneration();
        if (generation != missingGeneration_) {
            missing_.clear();
            missingGeneration_ = generation;
        }
        if (missing_.count(name) != 0) {
            log("TextureCache: picture %s not found", name.c_str());
            return nullptr;
        }
        const std::string path = FileSystem::getInstance()->fullPathForFilename(name);
        if (path.empty()) {
            // A full set is emptied rather than grown; the forgotten names merely cost another
            // search.
            if (missing_.size() >= kMostMissing) missing_.clear();
            missing_.insert(name);
            log("TextureCache: picture %s not found", name.c_str());
            return nullptr;
        }
        int w = 0, h = 0;
        // A file that exists but has no readable size is not remembered as missing, so each
        // request reads it again.
        if (!PngHeader::readFileSize(path, &w, &h)) {
            log("TextureCache: %s is not a PNG picture with a size", path.c_str());
            return nullptr;
        }
        t = Texture::createWithFile(path, w, h);
    }
    if (!t) {
        log("TextureCache: picture %s has no usable size", name.c_str());
        return nullptr;
    }
    // Keyed by the name asked for, so two names that resolve to one file get separate textures.
    textures_[name] = t;
    return t;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& name, Texture* texture) {
    if (!texture || name.empty()) return;
    textures_[name] = texture;
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The cache's own handle is the only reference left.
        if (it->second->retainCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::registerImageSize(const std::string& name, const Size& size) { sizes_[name] = size; }

}  // namespace kite
