// Reset hooks of the singletons, so that every test case starts from nothing.
//
// Each singleton (of the engine or of the game) registers a hook that destroys
// it; Singletons::resetAll() runs the hooks in the reverse order of their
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

// Registers a reset hook from a source file at start-up.
#define KITE_REGISTER_RESET(name, fn)                                         \
    namespace {                                                              \
    const bool kite_reset_registered_##name = (::kite::Singletons::registerReset(#name, fn), true); \
    }
