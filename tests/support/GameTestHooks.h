// What tests reach inside the game and the platform layer for; the shipped
// library has none of it (and its classes name no test helper a friend).
#pragma once

#include <string>
#include <vector>

#include "QX_SynopsisConfig.h"

namespace qxtest {

class GameTestHooks {
public:
    // The SDK token the game-service manager holds (never log it).
    static std::string sdkToken();
    // Deletes the application delegate native init made and forgets the scene
    // changes seen, so the next native init launches again.
    static void destroyAppDelegate();
    // Gives the story configuration a battle plot of that id (until the singleton ends).
    static void addBattlePlot(int id, QX_SynopsisConfig::PlotMaker maker);
    // Gives a stage story lines for a condition (until the singleton ends).
    static void addStageStory(int dungeonId, int condition, std::vector<std::string> lines);
    // Forgets what the trainer road's windows and the big world map keep for the
    // whole run (the extra stage seen last, the map's offset and level).
    static void resetRunWideValues();
    // Makes the tutorial's current step name a function type (0: none).
    static void setTutorialFunction(int type);
    // Forgets the adventure runner's last jump (the run-wide time every runner window shares).
    static void resetRunnerJumpTime();
    static unsigned int runnerJumpTime();
    // Sets the player record's adventure times as a push of them would (the previous value kept as such).
    static void setAdventureTimes(unsigned char times);
};

}  // namespace qxtest
