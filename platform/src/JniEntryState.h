// The state behind the JNI entry points (platform-internal; the test support
// reads it to start each case from a fresh launch).
#pragma once

class AppDelegate;

namespace qxplatform {

struct EntryState {
    AppDelegate* delegate = nullptr;     // made by the first native init
    const void* lastScene = nullptr;     // the running scene after the last rendered frame
    unsigned long long sceneChanges = 0;
};

EntryState& entryState();

}  // namespace qxplatform
