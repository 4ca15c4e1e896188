// Links from the core runtime to parts that the game supplies: the login
// screens, the player record and the server list, the message boxes and the
// tutorial. The core never includes the game; it calls it through these.
// Each link is a settable hook with a safe default, so the application runs
// (and its lifecycle is testable) before those parts are connected; the
// subsystem that owns a part installs its hook when it lands.
//
// Defaults:
//  - makeLoginScene: the login scene the game registers at start-up
//    (setGameLoginScene, from QX_GameHooks::install: the login background);
//    a factory set with setLoginSceneFactory takes its place. With neither,
//    an empty scene (logged).
//  - destroySessionData: nothing (the player record and the server list);
//    each part of the session's data adds its own teardown when it is made
//    (addSessionTeardownPart; one per name, run after the teardown hook).
//  - roleFacts / serverFacts: an empty record (uid 0, level 0, no night mute).
//  - payList: empty.
//  - mealEnergyStart: no meal-time energy event.
//  - launchGame: nothing (the game's part of launch: its settings defaults and
//    its hooks; the platform layer sets it before it launches the application).
//  - saveOnBackground: nothing (what the game saves when the application goes
//    to the background once the loading scene has finished).
//  - showToast / showConfirmBox (the game's message-box service): the text is
//    logged and nothing is shown; showConfirmBox gives null.
//  - removeAllMessages (the current popup of the message-box service): nothing.
//  - isTutorialOver: true (no tutorial runs); completeTutorialStep: nothing.
// resetHooks() puts every default back (also the singleton reset of tests).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kite/base/Handler.h"

namespace kite {
class Node;
class Object;
class Scene;
}

class QX_AppHooks {
public:
    // What the SDK bridge and the reminders read of the player record.
    struct RoleFacts {
        unsigned long long uid = 0;
        std::string name;
        int level = 0;
        int sex = 0;
        bool pushNightMute = false;
        int energy = 0;
        int maxEnergy = 0;
        long long nextEnergyTime = 0;  // Unix seconds
        int adventure = 0;
        int maxAdventure = 0;
        long long nextAdventureTime = 0;  // Unix seconds
    };
    // The selected game server of the server list.
    struct ServerFacts {
        int id = 0;
        std::string name;
    };
    // One pay template of the player record's pay list.
    struct PayEntry {
        int id = 0;
        int price = 0;
    };

    typedef std::function<kite::Scene*()> SceneFactory;
    typedef std::function<void()> VoidHook;
    typedef std::function<RoleFacts()> RoleHook;
    typedef std::function<ServerFacts()> ServerHook;
    typedef std::function<std::vector<PayEntry>()> PayListHook;
    // Meal-time energy event `index` (0 noon, 1 evening): its start as seconds
    // after midnight in the server's zone; false when there is no such event.
    typedef std::function<bool(int index, int& startSecondOfDay)> MealHook;
    typedef std::function<void(const std::string& text)> ToastHook;
    // A one-button confirm box (title, text, button caption) whose button calls
    // the target's handler (none when the target is null); the box, or null.
    typedef std::function<kite::Node*(const std::string& title, const std::string& text, const std::string& caption,
                                      kite::Object* target, kite::ObjectHandler handler)>
        ConfirmBoxHook;
    typedef std::function<bool()> FlagHook;

    // The game's login scene (registered once at start-up).
    static void setGameLoginScene(SceneFactory f);
    // Another login scene in the game's place (tests; null: the game's again).
    static void setLoginSceneFactory(SceneFactory f);
    static void setSessionTeardownHook(VoidHook f);
    // A named part of destroySessionData; a part of the same name is replaced.
    static void addSessionTeardownPart(const std::string& name, VoidHook f);
    static void setRoleFactsHook(RoleHook f);
    static void setServerFactsHook(ServerHook f);
    static void setPayListHook(PayListHook f);
    static void setMealEnergyHook(MealHook f);
    static void setGameLaunchHook(VoidHook f);
    static void setBackgroundSaveHook(VoidHook f);
    static void setToastHook(ToastHook f);
    static void setConfirmBoxHook(ConfirmBoxHook f);
    static void setRemoveMessagesHook(VoidHook f);
    static void setTutorialOverHook(FlagHook f);
    static void setTutorialStepHook(VoidHook f);
    static void resetHooks();

    // A new autoreleased login scene (never null).
    static kite::Scene* makeLoginScene();
    // Destroys the player record and the server list.
    static void destroySessionData();
    static RoleFacts roleFacts();
    static ServerFacts serverFacts();
    static std::vector<PayEntry> payList();
    static bool mealEnergyStart(int index, int& startSecondOfDay);
    static void launchGame();
    static void saveOnBackground();
    static void showToast(const std::string& text);
    static kite::Node* showConfirmBox(const std::string& title, const std::string& text, const std::string& caption,
                                      kite::Object* target = nullptr, kite::ObjectHandler handler = nullptr);
    static void removeAllMessages();
    static bool isTutorialOver();
    static void completeTutorialStep();
};
