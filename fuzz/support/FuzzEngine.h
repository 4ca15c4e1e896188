// The engine around one fuzz input: a headless director with a running scene,
// as the game has while replies arrive, torn down again after the input.
//
//     const long before = qxfuzz::startEngine();
//     ... the input ...
//     qxfuzz::stopEngine(before);  // aborts when objects made for the input are still alive
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"
#include "kite/services/FileSystem.h"

namespace qxfuzz {

// Once per process: the resource root is the test fixtures' (the sample tables
// every subsystem adds there; no layout files, so windows build from their
// declarations) and the writable directory a temporary one, removed at exit.
inline void useOwnFolders() {
    static std::string writable;
    if (!writable.empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_fuzz_writable_XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        std::perror("fuzz: no temporary writable directory");
        std::abort();
    }
    writable = std::string(buf.data()) + "/";
    setenv("QX_WRITABLE_DIR", writable.c_str(), 1);
    setenv("QX_RESOURCE_ROOT", QX_TEST_FIXTURES "/config", 1);
    std::atexit([] { kite::FileSystem::removeDirectory(writable); });
}

// Starts the engine (640 x 960, declared-layout mode); the live-object count before it.
inline long startEngine() {
    static bool quiet = (kite::setLogSilenced(true), true);
    (void)quiet;
    useOwnFolders();
    kite::AutoreleasePool::drain();
    const long before = kite::Object::liveCount();
    kite::Director* d = kite::Director::getInstance();
    kite::View* view = kite::View::create(kite::Size(640, 960));
    view->setDesignResolution(kite::Size(640, 960));
    d->setView(view);
    d->runFirstScene(kite::Scene::create());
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
