// Test fixtures of the engine stand-in, shared by every suite.
//
//  - EngineTest: every case starts and ends from nothing: all singletons are
//    reset (kite::Singletons::resetAll) and the autorelease pool drained before
//    and after it. With setLeakCheck(true), the tear-down also expects that no
//    object made during the case is still alive (kite::Object::liveCount).
//    Unless a case sets its own (TempDirs), the writable directory is the test
//    process's temporary one (made by the test main), and the settings store
//    starts empty in every case.
//  - FramePumpTest: an EngineTest with a headless director: a 640 x 960 view
//    (design 640 x 960, "show all"), a running test scene, frame stepping (and
//    stepping until a condition holds) and touch injection at world or view points.
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "kite/base/Geometry.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace qxtest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Expect at tear-down that every object made during the case is gone.
    void setLeakCheck(bool on) { leakCheck_ = on; }
    // Resets every singleton and drains the pool (as between cases).
    static void resetEngine();
    // Objects alive now, beyond those alive when the case started.
    long liveObjectsSinceStart() const;

private:
    long baseline_ = 0;
    bool leakCheck_ = false;
};

class FramePumpTest : public EngineTest {
protected:
    void SetUp() override;

    kite::Director* director() const { return kite::Director::getInstance(); }
    kite::Scene* scene() const { return director()->runningScene(); }
    static constexpr float kFrame = 1.0f / 60.0f;

    void step(float dt = kFrame) { director()->step(dt); }
    void advance(float seconds, float dt = kFrame) { director()->advance(seconds, dt); }
    void runFrames(int n) { director()->runFrames(n); }
    // Steps frames (`gap` apart, so other threads can fill the reply queue) until
    // the condition holds; false after the time limit.
    bool runFramesUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5),
                        std::chrono::milliseconds gap = std::chrono::milliseconds(1)) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            std::this_thread::sleep_for(gap);
        }
        return true;
    }
    // The same, 2 ms apart, the limit in seconds.
    bool pumpUntil(const std::function<bool()>& condition, double seconds = 10) {
        return runFramesUntil(condition, std::chrono::milliseconds(static_cast<int>(seconds * 1000)),
                              std::chrono::milliseconds(2));
    }

    // Touch injection (world points unless named "InView").
    void touchBegin(const kite::Point& p, int id = 0);
    void touchMove(const kite::Point& p, int id = 0);
    void touchEnd(const kite::Point& p, int id = 0);
    void touchCancel(const kite::Point& p, int id = 0);
    void tap(const kite::Point& p, int id = 0);
    void drag(const kite::Point& from, const kite::Point& to, int steps = 4, int id = 0);
    void tapInView(const kite::Point& p, int id = 0);
    void dragInView(const kite::Point& from, const kite::Point& to, int steps = 4, int id = 0);
};

}  // namespace qxtest
