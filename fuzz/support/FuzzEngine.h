// The engine around one fuzz input: a headless director with a running scene,
// as the game has while replies arrive, torn down again after the input.
//
//     const long before = qxfuzz::startEngine();
//     ... the input ...
//     qxfuzz::stopEngine(before);  // aborts when objects made for the input are still alive
#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <string>

#include "FuzzFolder.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace qxfuzz {

// Once per process: the resource root is the test fixtures' (the sample tables
// every subsystem adds there; no layout files, so windows build from their
// declarations) and the writable directory a temporary one, removed at exit.
inline void useOwnFolders() {
    static std::string writable;
    if (!writable.empty()) return;
    writable = makeOwnFolder("qx_fuzz_writable_");
    if (writable.empty()) {
        std::perror("fuzz: no temporary writable directory");
        std::abort();
    }
    setenv("QX_WRITABLE_DIR", writable.c_str(), 1);
    setenv("QX_RESOURCE_ROOT", QX_TEST_FIXTURES "/config", 1);
}

// Starts the engine (640 x 960, declared-layout mode); the live-object count before it.
inline long startEngine() {
    static bool quiet = (kite::setLogSilenced(true), true);
    (void)quiet;
    useOwnFolders();
    kite::AutoreleasePool::drain();
    const long before = kite::Object::liveCount();
    kite::HeadlessScreen::start();
    kite::AutoreleasePool::drain();
    kite::LayoutReader::setDeclaredLayoutMode(true);
    return before;
}

inline void stepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        kite::Director::getInstance()->step(1.0f / 60.0f);
        kite::AutoreleasePool::drain();
    }
}

// Resets every singleton; aborts when objects made since startEngine are still alive.
inline void stopEngine(long before) {
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
    const long left = kite::Object::liveCount() - before;
    if (left != 0) {
        std::fprintf(stderr, "fuzz: %ld objects made for the input are still alive\n", left);
        std::abort();
    }
}

}  // namespace qxfuzz
