// The core runtime (Classes/Common): the application, the socket client, tables, bridges, sound.
//
// The application delegate: launch, background and foreground hooks, and the
// way to the login screens.
//
// Launch (true): the engine gets the view handed over at creation (frame
// statistics off, 1/60 s frames); the random source is seeded with the time;
// the search path "texture" is added; the design size is 640 x 960 points, or
// 640 x 1136 when frame width / height is 0.5625 or less, shown whole;
// "isGameInitOver" and "ischeckedupdate" are written false; the developer
// hooks run; an empty scene runs; the game's part of launch runs
// (QX_AppHooks::launchGame: its settings defaults and its hooks), then
// goLogin(). It creates no manager: each is a singleton built on first use.
//
// Background: the frame loop stops, music and effects pause, and the game
// saves what it keeps (QX_AppHooks::saveOnBackground: the event manager's
// events) once the loading scene has finished ("isGameInitOver"). Foreground: the frame loop restarts; music and effects
// resume only where the audio switches are on. The reminder hooks of
// OCandCppHelper are not driven from here.
#pragma once

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/scene/Application.h"

namespace kite {
class View;
}

class AppDelegate : public kite::Application {
public:
    explicit AppDelegate(kite::View* view);
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    // Plays the login music (entry 7 of BGM.xml) and shows the login
    // background scene in place of the running one (or as the first).
    void goLogin();

    // The design size for a frame.
    static kite::Size designSizeFor(const kite::Size& frame);
    // The application delegate made last, or null.
    static AppDelegate* current();

private:
    kite::RefPtr<kite::View> view_;
};
