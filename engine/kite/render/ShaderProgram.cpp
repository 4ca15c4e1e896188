/*
 * Records a program's sources, attribute bindings and fragment function, and tracks whether it may
 * be drawn with. The order matters: sources and function come first, then link(), since changing
 * either one unlinks the program again.
 */
#include "kite/render/ShaderProgram.h"

#include "kite/base/Log.h"

namespace kite {

ShaderProgram* ShaderProgram::create() { return createAutoreleased<ShaderProgram>(); }

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource,
                                     FragmentFunction fragment) {
    ShaderProgram* p = create();
    p->setSources(vertexSource, fragmentSource);
    p->setFragmentFunction(std::move(fragment));
    return p;
}

void ShaderProgram::setSources(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    linked_ = false;
}

void ShaderProgram::setFragmentFunction(FragmentFunction fragment) {
    fragment_ = std::move(fragment);
    // A program given another function must be drawn through shade(), so it loses the shortcut
    // that multiplies the two colours directly.
    plain_ = false;
    linked_ = false;
}

void ShaderProgram::addAttribute(const std::string& name, unsigned int index) {
    for (auto& a : attributes_) {
        if (a.first == name) {
            a.second = index;
            return;
        }
    }
    // Only a new name gets here, so each name has one entry and attributeIndex() can stop at the
    // first match.
    attributes_.emplace_back(name, index);
}

int ShaderProgram::attributeIndex(const std::string& name) const {
    for (const auto& a : attributes_)
        if (a.first == name) return static_cast<int>(a.second);
    return -1;
}

bool ShaderProgram::link() {
    if (!fragment_) {
        log("ShaderProgram: link failed: the program has no fragment function");
        linked_ = false;
        return false;
    }
    linked_ = true;
    return true;
}

}  // namespace kite
