// Connects the core runtime's application hooks (QX_AppHooks) to the game:
// install() puts every hook the game supplies in place. Launch runs it before
// the first login scene, tests after a singleton reset.
//
// Installed here: the login scene (the login background), the server facts
// (the selected server's id and name), the session teardown (the server list
// is destroyed), the player record's links to the rule-fight and recharge
// features (through the feature registry) and the heart-beat's reconnect scene
// (QX_SceneReconnect with a loading layer).
#pragma once

class QX_GameHooks {
public:
    static void install();
    // What the session teardown destroys (the hook installed by install()).
    static void destroySessionData();
};
