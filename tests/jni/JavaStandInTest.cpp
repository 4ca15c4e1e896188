// The bridges against a real Java VM and the project's Java stand-in classes
// (platform/java). Two directions:
//  - native to Java: the game code linked into this test calls the stand-in
//    classes through the real JNI bridge; the stand-in records each call with
//    its arguments and the Java thread it ran on;
//  - Java to native: the game library is loaded into the VM as the activity
//    loads it (JNI_OnLoad), the renderer's native init launches it, and the
//    stand-in's SDK threads call the library's JNI entries; the work shows up
//    only once the renderer has drawn a later frame, on the main thread.
// Skipped under AddressSanitizer and where no JDK or stand-in jar is found.
#include <gtest/gtest.h>

#if defined(KITE_HAVE_JNI)

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EmbeddedJvm.h"
#include "JavaCppHelper.h"
#include "OCandCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_DEHelpers.h"
#include "QX_DEMgr.h"
#include "QX_GVMgr.h"
#include "TempDirs.h"
#include "kite/services/JniBridge.h"
#include "kite/services/SettingsStore.h"
#include "kite/base/Singletons.h"

namespace {

const char kStandIn[] = "com/quenor/common/StandIn";

// The calls the stand-in recorded since the last look, one per line.
std::vector<std::string> takeCalls() {
    std::string all = qx_jni::callStaticString(kStandIn, "takeCalls", "()Ljava/lang/String;");
    std::vector<std::string> out;
    size_t start = 0;
    while (!all.empty() && start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        out.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void answer(const std::string& key, const std::string& value) {
    qx_jni::callStaticVoid(kStandIn, "answer", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

class JavaStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qx_jni::hasStandIn()) GTEST_SKIP() << "no embedded JVM or Java stand-in here";
        kite::Singletons::resetAll();
        dirs_.reset(new qxtest::TempDirs());
        kite::JniBridge::onLoad(qx_jni::vm());
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        qx_jni::callStaticVoid(kStandIn, "clearAnswers", "()V", "", "");
        takeCalls();
    }
    void TearDown() override {
        kite::Singletons::resetAll();
        dirs_.reset();
    }
    std::unique_ptr<qxtest::TempDirs> dirs_;
};

TEST_F(JavaStandInTest, DeviceCallsReachTheirJavaMethodsWithTheirArgumentsInOrder) {
    answer("JavaToCppHelper.isconnectWIFI", "true");
    answer("JavaToCppHelper.getRam", "3072");
    answer("JavaToCppHelper.getMacAddress", "0a:1b:2c:3d:4e:5f");
    answer("JavaToCppHelper.getVersion", "2.1.0");
    answer("JavaToCppHelper.getDevID", "设备-7");
    answer("JavaToCppHelper.createfile", "true");
    JavaCppHelper* h = JavaCppHelper::getInstance();
    EXPECT_TRUE(h->isconnectWIFI());
    EXPECT_FALSE(h->isconnect3G());
    EXPECT_EQ(h->getMem(), 3072);
    EXPECT_EQ(h->getMacAddress(), "0a:1b:2c:3d:4e:5f");
    EXPECT_EQ(OCandCppHelper::getVervion(), "2.1.0");
    EXPECT_EQ(OCandCppHelper::getProjectID(), "");  // Java answers null
    EXPECT_EQ(OCandCppHelper::getUniString(), "设备-7");
    EXPECT_TRUE(OCandCppHelper::createFileWithPath("patch/res/a.png"));
    OCandCppHelper::goUpdate("http://127.0.0.1:1/new.apk");
    EXPECT_TRUE(OCandCppHelper::setLocalTips("精力已满", 120, "role_energy_full"));
    OCandCppHelper::cancelLocalTips("fight_cm");
    OCandCppHelper::removeAllMessage();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{
                               "JavaToCppHelper.isconnectWIFI()@main",
                               "JavaToCppHelper.isconnect3G()@main",
                               "JavaToCppHelper.getRam()@main",
                               "JavaToCppHelper.getMacAddress()@main",
                               "JavaToCppHelper.getVersion()@main",
                               "JavaToCppHelper.getProjectID()@main",
                               "JavaToCppHelper.getDevID()@main",
                               "JavaToCppHelper.createfile(patch/res)@main",
                               "JavaToCppHelper.update(http://127.0.0.1:1/new.apk)@main",
                               "PushMessageManager.pushMessage(精力已满,120,role_energy_full)@main",
                               "PushMessageManager.cancelMessage(fight_cm)@main",
                               "PushMessageManager.removeAllMessage()@main",
                           }));
}

TEST_F(JavaStandInTest, SdkAndAnalyticsCallsReachTheirJavaSingletons) {
    QX_AppHooks::setRoleFactsHook([] {
        QX_AppHooks::RoleFacts r;
        r.uid = 77;
        r.name = "苏晴";
        r.level = 21;
        return r;
    });
    QX_AppHooks::setServerFactsHook([] {
        QX_AppHooks::ServerFacts s;
        s.id = 5;
        s.name = "五区";
        return s;
    });
    QX_AppHooks::setPayListHook([] { return std::vector<QX_AppHooks::PayEntry>{{6, 30}}; });
    QX_GVMgr* gv = QX_GVMgr::getInstance();
    gv->goLogin();
    gv->setPay("6", 1);
    gv->creatRole();
    gv->sendCreatRole();
    gv->enterGame();
    gv->roleLevelUp();
    QX_DEMgr::getInstance()->setCoinNum(900, "金币");
    QX_DEMgr::getInstance()->gain("a", "b", 1, 2);
    vqBuyItem(1, 21104, 3, 60, "宝石", "商店");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{
                               "GVSDKManager.gologin()@main",
                               "GVSDKManager.pay(30,5,77,1)@main",
                               "GVSDKManager.createRole(77,苏晴,21,5,五区)@main",
                               "GVSDKManager.enterGame(77,苏晴,21,5,五区)@main",
                               "GVSDKManager.roleLevelUp(77,苏晴,21,5,五区)@main",
                               "DataEyeSDKManager.setCoinNum(900,金币)@main",
                               "DataEyeSDKManager.gain(a,b,1,2)@main",
                               "DataEyeSDKManager.buyItem(21104,item,3,60,宝石,商店)@main",
                           }));
}

TEST_F(JavaStandInTest, MissingClassesAreSkippedSilentlyWithNothingPending) {
    kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/absent/");
    EXPECT_FALSE(JavaCppHelper::getInstance()->isconnectWIFI());
    EXPECT_EQ(JavaCppHelper::getInstance()->getMem(), 0);
    EXPECT_EQ(JavaCppHelper::getInstance()->getMacAddress(), "");
    QX_GVMgr::getInstance()->goLogin();
    EXPECT_FALSE(qx_jni::env()->ExceptionCheck());
    EXPECT_TRUE(takeCalls().empty());
}

// ---- Java to native, through the game library loaded into the VM.

typedef unsigned long long (*CountFn)();
typedef int (*TextFn)(char*, int);
typedef int (*FlagFn)();

class LoadedLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
#if defined(QX_GAME_LIBRARY)
        if (!qx_jni::hasStandIn()) return;
        // The library writes its settings into a folder of its own.
        char tmpl[] = "/tmp/qx_lib_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        writable_ = std::string(tmpl) + "/";
        setenv("QX_WRITABLE_DIR", writable_.c_str(), 1);
        if (!qx_jni::callStaticVoid(kStandIn, "loadLibrary", "(Ljava/lang/String;)V", QX_GAME_LIBRARY, ""))
            return;
        // The probe beside the game library reads the game the Java side loaded.
        game_ = dlopen(QX_GAME_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        if (!game_) return;
        lib_ = dlopen(QX_GAME_PROBE_LIBRARY, RTLD_NOW);
        if (!lib_) return;
        changes_ = reinterpret_cast<CountFn>(dlsym(lib_, "qx_library_scene_changes"));
        city_ = reinterpret_cast<TextFn>(dlsym(lib_, "qx_library_location_name"));
        hasDelegate_ = reinterpret_cast<FlagFn>(dlsym(lib_, "qx_library_has_delegate"));
        JNIEnv* e = qx_jni::env();
        jclass cls = e->FindClass("com/quenor/kite/KiteRenderer");
        if (!cls) {
            e->ExceptionClear();
            return;
        }
        renderer_ = reinterpret_cast<jclass>(e->NewGlobalRef(cls));
        e->DeleteLocalRef(cls);
#endif
    }
    void SetUp() override {
        if (!renderer_ || !changes_ || !city_ || !hasDelegate_) GTEST_SKIP() << "the game library is not loaded";
    }

    // Calls one of the renderer's natives on a new renderer object.
    static void renderer(const char* method, int w = -1, int h = -1) {
        JNIEnv* e = qx_jni::env();
        jobject r = e->NewObject(renderer_, e->GetMethodID(renderer_, "<init>", "()V"));
        if (w >= 0) e->CallVoidMethod(r, e->GetMethodID(renderer_, method, "(II)V"), w, h);
        else e->CallVoidMethod(r, e->GetMethodID(renderer_, method, "()V"));
        EXPECT_FALSE(e->ExceptionCheck()) << method;
        e->ExceptionClear();
        e->DeleteLocalRef(r);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) renderer("nativeRender");
    }
    static void fire(const char* which, const std::string& arg = "") {
        EXPECT_TRUE(qx_jni::callStaticVoid(kStandIn, "fire", "(Ljava/lang/String;Ljava/lang/String;)V", which, arg));
    }
    static void launchOnce() {
        if (hasDelegate_()) return;
        renderer("nativeInit", 720, 1280);
        frames(2);
    }

    static std::string writable_;
    static void* game_;  // the game library as the Java side loaded it
    static void* lib_;   // the probe beside it
    static jclass renderer_;
    static CountFn changes_;
    static TextFn city_;
    static FlagFn hasDelegate_;
};

std::string LoadedLibraryTest::writable_;
void* LoadedLibraryTest::game_ = nullptr;
void* LoadedLibraryTest::lib_ = nullptr;
jclass LoadedLibraryTest::renderer_ = nullptr;
CountFn LoadedLibraryTest::changes_ = nullptr;
TextFn LoadedLibraryTest::city_ = nullptr;
FlagFn LoadedLibraryTest::hasDelegate_ = nullptr;

TEST_F(LoadedLibraryTest, TheGameLibraryExportsItsEntriesAndNoWatchFunctions) {
    EXPECT_NE(dlsym(game_, "Java_com_quenor_kite_KiteRenderer_nativeInit"), nullptr);
    for (const char* name : {"qx_library_name", "qx_library_scene_changes", "qx_library_running_scene",
                             "qx_library_location_name", "qx_library_has_delegate"}) {
        EXPECT_EQ(dlsym(game_, name), nullptr) << name;
        EXPECT_NE(dlsym(lib_, name), nullptr) << name;
    }
}

TEST_F(LoadedLibraryTest, NativeInitLaunchesOnceAndShowsTheLoginScreens) {
    launchOnce();
    EXPECT_EQ(hasDelegate_(), 1);
    unsigned long long seen = changes_();
    EXPECT_GE(seen, 1u);
    // A later surface: no second delegate, no restart of the login.
    renderer("nativeInit", 1080, 1920);
    frames(3);
    EXPECT_EQ(changes_(), seen);
}

TEST_F(LoadedLibraryTest, SdkCallbacksRunOnTheMainThreadOnALaterFrame) {
    launchOnce();
    takeCalls();
    fire("goLogout");
    // Only the Java thread's own record: the library's work waits for a frame.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"fired.goLogout()@sdk-callback"});
    frames(1);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"GVSDKManager.logout()@main"});
}

TEST_F(LoadedLibraryTest, TheTokenAndTheVideoShowTheLoginBackgroundAfreshOnLaterFrames) {
    launchOnce();
    // The first login page is the SDK bridge's delegate now: it takes the token itself.
    {
        unsigned long long before = changes_();
        fire("login", "sdk-token-1234");
        frames(2);
        EXPECT_EQ(changes_(), before);
    }
    const char* kinds[] = {"playVideo", "onFinishVideo"};
    for (const char* kind : kinds) {
        unsigned long long before = changes_();
        fire(kind, "sdk-token-1234");
        EXPECT_EQ(changes_(), before) << kind;
        frames(2);
        EXPECT_EQ(changes_(), before + 1) << kind;
    }
    // The other callbacks are taken without trouble.
    fire("payFail");
    fire("payCancel");
    fire("removeLoading");
    frames(2);
    takeCalls();
}

TEST_F(LoadedLibraryTest, TheCityNameIsStoredAtOnceOnTheJavaThread) {
    launchOnce();
    fire("SetCityName", "深圳");
    char name[64];
    EXPECT_EQ(city_(name, sizeof name), static_cast<int>(std::string("深圳").size()));
    EXPECT_EQ(std::string(name), "深圳");
    takeCalls();
}

TEST_F(LoadedLibraryTest, PauseAndResumeReachTheLifecycleHooks) {
    launchOnce();
    renderer("nativeOnPause");
    unsigned long long before = changes_();
    fire("playVideo");
    frames(3);  // the loop is stopped: nothing runs
    EXPECT_EQ(changes_(), before);
    renderer("nativeOnResume");
    frames(2);
    EXPECT_EQ(changes_(), before + 1);
    takeCalls();
}

}  // namespace

#endif  // KITE_HAVE_JNI
