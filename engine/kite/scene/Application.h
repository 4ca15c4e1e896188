// The application base: the host calls run(), then the lifecycle hooks.
//
// The game derives from it and overrides the hooks. The base does nothing in
// the background and foreground hooks (the game stops and restarts the frame
// loop there), and tests may call every hook directly.
#pragma once

namespace kite {

// Not a Singleton<T>: the class is abstract, the host (or a test) makes the
// concrete application and owns it; current() only names the one made last.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The launch hook: builds the first scene. False stops the start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground();
    virtual void onEnterForeground();

    // Calls onLaunch(): 0 when it succeeded, 1 when it failed.
    int run();
    bool hasLaunched() const { return launched_; }

    // The application made last (null when none exists).
    static Application* current();

private:
    bool launched_ = false;
};

}  // namespace kite
