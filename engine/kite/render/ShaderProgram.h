// A shader program: recorded sources and attribute bindings, and a CPU fragment function.
//
// Rules of the engine: headless there is no GPU, so the sources are recorded,
// never compiled. What a program computes is its fragment function:
// colour = f(vertex colour, texel), all on 0..1 (the vertex colour is the
// sprite's colour with its opacity as alpha). link() succeeds only when a
// fragment function is set (otherwise false and a log line); a program that is
// not linked draws nothing. updateUniforms() is counted, for tests.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

namespace kite {

class ShaderProgram : public Object {
public:
    typedef std::function<Color4F(const Color4F& vertexColor, const Color4F& texel)> FragmentFunction;

    static ShaderProgram* create();
    // A program of the two sources with a fragment function (not yet linked).
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource,
                                 FragmentFunction fragment);
    bool init() { return true; }

    void setSources(const std::string& vertexSource, const std::string& fragmentSource);
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }
    void setFragmentFunction(FragmentFunction fragment);
    bool hasFragmentFunction() const { return static_cast<bool>(fragment_); }

    // Binds an attribute name to an index (a later binding of the name replaces it).
    void addAttribute(const std::string& name, unsigned int index);
    const std::vector<std::pair<std::string, unsigned int>>& attributes() const { return attributes_; }
    // The index bound to a name, or -1.
    int attributeIndex(const std::string& name) const;

    bool link();
    bool isLinked() const { return linked_; }
    void updateUniforms() { ++uniformUpdates_; }
    unsigned int uniformUpdateCount() const { return uniformUpdates_; }

    // The colour of one fragment (the vertex colour times the texel when there is no function).
    Color4F shade(const Color4F& vertexColor, const Color4F& texel) const {
        return fragment_ ? fragment_(vertexColor, texel) : vertexColor * texel;
    }
    // True for the built-in position-texture-colour program (drawn without calling a function).
    bool isPlainTextureColor() const { return plain_; }

private:
    friend class ShaderCache;
    std::string vertexSource_;
    std::string fragmentSource_;
    FragmentFunction fragment_;
    std::vector<std::pair<std::string, unsigned int>> attributes_;
    bool linked_ = false;
    bool plain_ = false;
    unsigned int uniformUpdates_ = 0;
};

}  // namespace kite
