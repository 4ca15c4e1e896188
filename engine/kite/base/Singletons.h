// Reset hooks of the singletons, so that every test case starts from nothing.
//
// Each singleton (of the engine or of the game) registers a hook that destroys
// it, from its getInstance() when it is first made (a static initialiser in a
// static library may never be linked in); Singletons::resetAll() runs the hooks in the reverse order of their
// registration, so later layers are torn down before the layers they stand on.
#pragma once

#include <functional>

namespace kite {

class Singletons {
public:
    // Registers a hook once per name; a second registration under a name is ignored.
    static void registerReset(const char* name, std::function<void()> hook);
    static void resetAll();
};

}  // namespace kite
