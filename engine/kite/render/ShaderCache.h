// The shader cache: programs by key.
//
// It holds the built-in "ShaderPositionTextureColor" (colour = vertex colour x
// texel, attributes "a_position" 0, "a_color" 1, "a_texCoord" 2), every
// sprite's default program, made when the cache is first asked for it.
#pragma once

#include <map>
#include <string>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"
#include "kite/render/ShaderProgram.h"

namespace kite {

extern const char* const kShaderPositionTextureColor;

class ShaderCache : public Singleton<ShaderCache> {
public:
    // The program under a key, or null (the built-in key always has one).
    ShaderProgram* programForKey(const std::string& key);
    // Puts a program under a key (a null program or an empty key is ignored).
    void addProgram(ShaderProgram* program, const std::string& key);
    void removeProgram(const std::string& key);
    // The built-in position-texture-colour program.
    ShaderProgram* positionTextureColor() { return programForKey(kShaderPositionTextureColor); }

private:
    friend class Singleton<ShaderCache>;
    ShaderCache() = default;
    std::map<std::string, RefPtr<ShaderProgram>> programs_;
};

}  // namespace kite
