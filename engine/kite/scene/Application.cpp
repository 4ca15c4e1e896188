/*
 * Records the newest application for current() and turns the launch hook's result into an exit
 * code.
 */
#include "kite/scene/Application.h"

#include "kite/base/Log.h"

namespace kite {

namespace {
Application* g_current = nullptr;
}

Application::Application() { g_current = this; }

Application::~Application() {
    // Destroying an older application must not clear the entry of a newer one.
    if (g_current == this) g_current = nullptr;
}

void Application::onEnterBackground() {}
void Application::onEnterForeground() {}

int Application::run() {
    launched_ = onLaunch();
    if (!launched_) {
        log("Application: launch failed");
        return 1;
    }
    return 0;
}

Application* Application::current() { return g_current; }

}  // namespace kite
