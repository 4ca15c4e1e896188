// The probe: a small shared library beside the development game library
// (libqxgame_dev.so), for the tests that load that library into a Java VM. It
// is loaded after the game library and reads the running game's state through
// it (the same process, the same instance); the game library the application
// ships (libqxgame.so) exports only its JNI entry points.
#include <cstring>
#include <string>

#include "QX_GuardedText.h"
#include "QX_JniEntries.h"

#define QX_LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))

QX_LIBRARY_EXPORT const char* qx_library_name() { return "qxgame"; }

// Scene changes seen after rendered frames.
QX_LIBRARY_EXPORT unsigned long long qx_library_scene_changes() { return qxplatform::sceneChangeCount(); }

// The running scene's class name, cut to fit `out` (always terminated); its full length.
QX_LIBRARY_EXPORT int qx_library_running_scene(char* out, int size) {
    std::string name = qxplatform::runningSceneName();
    if (out && size > 0) {
        size_t n = name.size() < static_cast<size_t>(size - 1) ? name.size() : static_cast<size_t>(size - 1);
        std::memcpy(out, name.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(name.size());
}

// The city name the location callback stored, as running scene above.
QX_LIBRARY_EXPORT int qx_library_location_name(char* out, int size) {
    std::string name = NSDataExchange::g_LocationName.get();
    if (out && size > 0) {
        size_t n = name.size() < static_cast<size_t>(size - 1) ? name.size() : static_cast<size_t>(size - 1);
        std::memcpy(out, name.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(name.size());
}

// True once the library's application delegate exists.
QX_LIBRARY_EXPORT int qx_library_has_delegate() { return qxplatform::appDelegate() ? 1 : 0; }
