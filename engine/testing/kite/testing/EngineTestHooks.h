// What tests reach inside the engine's services for; the shipped library has
// none of it (the services only name this class a friend).
#pragma once

#include <string>

#include "kite/base/Geometry.h"

namespace kite {

class SpriteFrame;

class EngineTestHooks {
public:
    // A frame of that size without a texture, registered under `name` in the frame cache.
    static SpriteFrame* addFrame(const std::string& name, const Size& size);
    // The id the sound player gives the next effect it plays.
    static void setNextEffectId(unsigned int id);
    // Empties the settings store and deletes its file.
    static void resetSettings();
};

}  // namespace kite
