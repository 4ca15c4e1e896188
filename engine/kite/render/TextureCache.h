// The texture cache: one texture per picture file, keyed by the name asked for.
//
// Sizes without decoding: a size registered for the name (tests and fixtures)
// comes first; otherwise the file must resolve through the search paths and
// its PNG header gives the size. Anything else is a missing picture: a logged
// null, remembered (not looked for again) until FileSystem::filesGeneration()
// changes. Textures are held by the cache until removed; removeUnusedTextures()
// drops those nobody else holds.
#pragma once

#include <map>
#include <string>
#include <unordered_set>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"
#include "kite/render/Texture.h"

namespace kite {

class TextureCache : public Singleton<TextureCache> {
public:

    // The texture of a picture file, or null (logged) when it cannot be found or sized.
    Texture* addImage(const std::string& name);
    // A texture already in the cache, or null.
    Texture* textureForKey(const std::string& name) const;
    // Puts a texture in the cache under a name (RGBA pictures made in code).
    void addTexture(const std::string& name, Texture* texture);
    void removeTextureForKey(const std::string& name);
    void removeUnusedTextures();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

    // The fixture registry: the size a picture name has without reading a file.
    void registerImageSize(const std::string& name, const Size& size);
    void clearImageSizes() { sizes_.clear(); }

private:
    friend class Singleton<TextureCache>;
    // The director purges unused entries on request (low memory, scene changes).
    TextureCache();
    ~TextureCache();
    int purger_ = -1;
    std::map<std::string, RefPtr<Texture>> textures_;
    std::map<std::string, Size> sizes_;
    // Names found on no path while the file system had this generation.
    static constexpr size_t kMostMissing = 4096;
    std::unordered_set<std::string> missing_;
    unsigned long long missingGeneration_ = 0;
};

}  // namespace kite
