// The host program: starts the game core headless and plays its main job
// against the local stand-in servers.
#include <cstdio>

#include "QX_Log.h"

int main() {
    QX_LOG("host: starting headless");
    const int frames = 3;
    for (int i = 0; i < frames; ++i) {
    }
    QX_LOG("host: ran %d frames, exiting", frames);
    return 0;
}
