// The Java bridge on worker threads: a thread it attached is detached when it
// exits, and the classes cached at load are found from any thread. Against the
// embedded JVM (skipped where there is none, and under AddressSanitizer).
#include <gtest/gtest.h>

#if defined(KITE_HAVE_JNI)

#include <atomic>
#include <thread>

#include "EmbeddedJvm.h"
#include "kite/services/JniBridge.h"

namespace {

const char kHelper[] = "com/example/Helper";

std::atomic<int> g_envAtExit{0};

// Made before the bridge's own thread-exit record, so it runs after it: it sees what the thread exits with.
struct ExitProbe {
    bool armed = false;
    ~ExitProbe() {
        if (!armed) return;
        JNIEnv* e = nullptr;
        g_envAtExit = qx_jni::vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
    }
};
thread_local ExitProbe t_probe;

class JniThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qx_jni::vm()) GTEST_SKIP() << "no embedded JVM here";
        kite::JniBridge::onLoad(qx_jni::vm(), {kHelper, "com/example/NoSuchClass"});
    }
    void TearDown() override { kite::JavaBridge::install(nullptr); }
};

TEST_F(JniThreadsTest, AWorkerThreadIsDetachedWhenItExitsAndFindsTheCachedClasses) {
    auto* bridge = dynamic_cast<kite::JniBridge*>(kite::JavaBridge::get());
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->hasCachedClass(kHelper));
    EXPECT_FALSE(bridge->hasCachedClass("com/example/NoSuchClass")) << "a missing class is left out";
    g_envAtExit = JNI_OK;
    bool found = false;
    std::thread worker([&] {
        t_probe.armed = true;  // constructed first, destroyed last
        found = kite::JavaBridge::get()->hasStaticMethod(kHelper, "isOn", "()Z");
    });
    worker.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(g_envAtExit.load(), JNI_EDETACHED) << "the worker thread exited attached";
}

}  // namespace

#endif  // KITE_HAVE_JNI
