// What tests reach inside the game and the platform layer for; the shipped
// library has none of it (the classes only name this one a friend).
#pragma once

#include <string>

namespace qxtest {

class GameTestHooks {
public:
    // The SDK token the game-service manager holds (never log it).
    static std::string sdkToken();
    // Deletes the application delegate native init made and forgets the scene
    // changes seen, so the next native init launches again.
    static void destroyAppDelegate();
};

}  // namespace qxtest
