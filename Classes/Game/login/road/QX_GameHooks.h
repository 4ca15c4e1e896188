// Connects the core runtime's application hooks (QX_AppHooks) to the game:
// install() puts every hook the game supplies in place. Launch runs it before
// the first login scene (through launch(), the game's part of launch, which
// the platform layer sets as QX_AppHooks' launch hook), tests after a
// singleton reset.
//
// Installed here: the login scene (the login background), the server facts
// (the selected server's id and name), the session teardown (the server list
// is destroyed), the player record's links to the rule-fight and recharge
// features (through the feature registry), the heart-beat's reconnect scene
// (QX_SceneReconnect with a loading layer), the meal reminders, what the application saves when it
// goes to the background (the event manager's events), and the services the
// core asks of the game (installServices).
#pragma once

class QX_GameHooks {
public:
    // The game's part of launch: the HTTP settings' defaults, then install().
    static void launch();
    static void install();
    // Only the services the core asks of the game: the message boxes (toast,
    // confirm box, removing the current popup: QX_Message) and the tutorial's
    // state (QX_TutorialMgr: whether it is over, completing its current step).
    static void installServices();
    // The meal reminders of the local notifications: reminder 0 answers the
    // noon window, 1 the evening window, while the event manager holds a start
    // for it (the second of the day in the server's zone).
    static void installMealReminders();
    // What the session teardown destroys (the hook installed by install()).
    static void destroySessionData();
};
