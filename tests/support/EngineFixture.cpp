/*
 * Brings the engine back to nothing around each case and passes touches on to the touch driver.
 * SetUp resets first and then counts the live objects; TearDown resets again and compares with
 * that count. FramePumpTest adds the headless screen on top.
 */
#include "EngineFixture.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/testing/TouchDriver.h"

namespace qxtest {

namespace {

// Every case starts with an empty settings store in the test process's own
// writable folder (the test main names it through QX_WRITABLE_DIR).
void useProcessWritable() {
    // With the variable unset or empty nothing is deleted. A file that does not exist is fine too,
    // as the result of unlink is ignored.
    const char* dir = std::getenv("QX_WRITABLE_DIR");
    if (dir && *dir) ::unlink((std::string(dir) + "/" + kite::SettingsStore::kFileName).c_str());
}

}  // namespace

void EngineTest::resetEngine() {
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
    // The second drain releases what the reset itself left in the pool.
    kite::AutoreleasePool::drain();
}

void EngineTest::SetUp() {
    resetEngine();
    useProcessWritable();
    // Counted after the reset, so leftovers of an earlier case are not charged to this one.
    baseline_ = kite::Object::liveCount();
}

void EngineTest::TearDown() {
    // Must come before the count, or live singletons would look like leaks.
    resetEngine();
    if (leakCheck_) {
        EXPECT_EQ(kite::Object::liveCount(), baseline_) << "objects made during the case are still alive";
    }
}

long EngineTest::liveObjectsSinceStart() const { return kite::Object::liveCount() - baseline_; }

void FramePumpTest::SetUp() {
    // The screen starts after the base reset, which would otherwise undo it.
    EngineTest::SetUp();
    kite::HeadlessScreen::start();
    kite::AutoreleasePool::drain();
}

void FramePumpTest::touchBegin(const kite::Point& p, int id) { kite::TouchDriver::begin(p, id); }
void FramePumpTest::touchMove(const kite::Point& p, int id) { kite::TouchDriver::move(p, id); }
void FramePumpTest::touchEnd(const kite::Point& p, int id) { kite::TouchDriver::end(p, id); }
void FramePumpTest::touchCancel(const kite::Point& p, int id) { kite::TouchDriver::cancel(p, id); }
void FramePumpTest::tap(const kite::Point& p, int id) { kite::TouchDriver::tap(p, id); }
void FramePumpTest::drag(const kite::Point& from, const kite::Point& to, int steps, int id) {
    kite::TouchDriver::drag(from, to, steps, id);
}
void FramePumpTest::tapInView(const kite::Point& p, int id) { kite::TouchDriver::tapInView(p, id); }
void FramePumpTest::dragInView(const kite::Point& from, const kite::Point& to, int steps, int id) {
    kite::TouchDriver::dragInView(from, to, steps, id);
}

}  // namespace qxtest
