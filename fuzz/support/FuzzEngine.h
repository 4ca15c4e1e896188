// The engine around one fuzz input: a headless director with a running scene,
// as the game has while replies arrive, torn down again after the input.
//
//     const long before = qxfuzz::startEngine();
//     ... the input ...
//     qxfuzz::stopEngine(before);  // aborts when objects made for the input are still alive
#pragma once

#include <cstdio>
#include <cstdlib>

#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"

namespace qxfuzz {

// Starts the engine (640 x 960, declared-layout mode: windows build from their
// declarations); the live-object count before it.
inline long startEngine() {
    static bool quiet = (kite::setLogSilenced(true), true);
    (void)quiet;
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
