/*
 * Keeps shader programs by key and makes the built-in one on a lookup that finds no entry for its
 * key. Any other unknown key gives null, and nothing is stored for it.
 */
#include "kite/render/ShaderCache.h"

namespace kite {

const char* const kShaderPositionTextureColor = "ShaderPositionTextureColor";

namespace {
ShaderProgram* makePositionTextureColor() {
    ShaderProgram* p = ShaderProgram::create(
        "position-texture-colour vertex program", "colour = vertex colour x texel",
        [](const Color4F& v, const Color4F& t) { return v * t; });
    p->addAttribute("a_position", 0);
    p->addAttribute("a_color", 1);
    p->addAttribute("a_texCoord", 2);
    p->link();
    p->updateUniforms();
    return p;
}
}  // namespace

ShaderProgram* ShaderCache::programForKey(const std::string& key) {
    auto it = programs_.find(key);
    if (it != programs_.end()) return it->second.get();
    if (key == kShaderPositionTextureColor) {
        ShaderProgram* p = makePositionTextureColor();
        // Set after the program is made, because setFragmentFunction(), which create() calls,
        // clears the flag.
        p->plain_ = true;  // drawn as vertex colour x texel without calling the function
        programs_[key] = p;
        return p;
    }
    return nullptr;
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key) {
    if (!program || key.empty()) return;
    // An entry already under the key is replaced, the built-in one included; if that is removed,
    // the next lookup makes a new one.
    programs_[key] = program;
}

void ShaderCache::removeProgram(const std::string& key) { programs_.erase(key); }

}  // namespace kite
