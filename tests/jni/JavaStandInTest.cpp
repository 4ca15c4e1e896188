// The bridges against a real Java VM and the project's Java stand-in classes
// (platform/java). Two directions:
//  - native to Java: the game code linked into this test calls the stand-in
//    classes through the real JNI bridge; the stand-in records each call with
//    its arguments and the Java thread it ran on;
//  - Java to native: a game library is loaded into the VM as the activity
//    loads it (JNI_OnLoad), the renderer's native init launches it, and the
//    stand-in's SDK threads call the library's JNI entries; the work shows up
//    only once the renderer has drawn a later frame, on the main thread. The
//    shipped library (CTest "jni") and the development one with its probe
//    (CTest "jni_dev") each run in a process of their own.
// Skipped under AddressSanitizer and where no JDK or stand-in jar is found.
#include <gtest/gtest.h>

#if defined(KITE_HAVE_JNI)

#include <cstdlib>
#include <dlfcn.h>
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
#include "kite/base/Singletons.h"
#include "kite/services/JniBridge.h"
#include "kite/services/SettingsStore.h"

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

// ---- Java to native, through a game library loaded into the VM. A process
// loads one game library: the shipped one (ShippedLibraryTest, CTest "jni"),
// which the test can only see through its JNI entries and the Java side, or
// the development one with the probe beside it, which reads the running game's
// state (DevelopmentLibraryTest, CTest "jni_dev").

typedef unsigned long long (*CountFn)();
typedef int (*TextFn)(char*, int);
typedef int (*FlagFn)();

class GameLibraryTest : public ::testing::Test {
protected:
    // Loads the library into the VM as the activity does; false when it cannot
    // be loaded here or this process loaded another game library before.
    static bool load(const char* path) {
        if (!loaded_.empty()) return loaded_ == path && game_ != nullptr;
        loaded_ = path;
        if (!qx_jni::hasStandIn()) return false;
        // The library writes its settings into a folder of its own.
        char tmpl[] = "/tmp/qx_lib_XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        writable_ = std::string(tmpl) + "/";
        setenv("QX_WRITABLE_DIR", writable_.c_str(), 1);
        if (!qx_jni::callStaticVoid(kStandIn, "loadLibrary", "(Ljava/lang/String;)V", path, "")) return false;
        game_ = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
        if (!game_) return false;
        JNIEnv* e = qx_jni::env();
        jclass cls = e->FindClass("com/quenor/kite/KiteRenderer");
        if (!cls) {
            e->ExceptionClear();
            game_ = nullptr;
            return false;
        }
        renderer_ = reinterpret_cast<jclass>(e->NewGlobalRef(cls));
        e->DeleteLocalRef(cls);
        return true;
    }
    static bool loaded(const char* path) { return loaded_ == path && game_ != nullptr && renderer_ != nullptr; }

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

    static std::string loaded_;  // the game library this process loaded (or tried to)
    static std::string writable_;
    static void* game_;  // the game library as the Java side loaded it
    static jclass renderer_;
};

std::string GameLibraryTest::loaded_;
std::string GameLibraryTest::writable_;
void* GameLibraryTest::game_ = nullptr;
jclass GameLibraryTest::renderer_ = nullptr;

// The names a watch or a test reaches in the development library.
const char* const kProbeNames[] = {"qx_library_name", "qx_library_scene_changes", "qx_library_running_scene",
                                   "qx_library_location_name", "qx_library_has_delegate"};

class ShippedLibraryTest : public GameLibraryTest {
protected:
    static void SetUpTestSuite() {
#if defined(QX_GAME_LIBRARY)
        load(QX_GAME_LIBRARY);
#endif
    }
    void SetUp() override {
#if defined(QX_GAME_LIBRARY)
        if (loaded(QX_GAME_LIBRARY)) return;
#endif
        GTEST_SKIP() << "the shipped game library is not loaded in this process";
    }
    // Native init once, then two frames: the login screens run.
    static void launchOnce() {
        if (launched_) return;
        launched_ = true;
        renderer("nativeInit", 720, 1280);
        frames(2);
    }
    static bool launched_;
};

bool ShippedLibraryTest::launched_ = false;

TEST_F(ShippedLibraryTest, ExportsItsJniEntriesAndNothingOfTheGameOrTheTests) {
    for (const char* entry : {"JNI_OnLoad", "Java_com_quenor_kite_KiteRenderer_nativeInit",
                              "Java_com_quenor_kite_KiteRenderer_nativeRender", "Java_com_quenor_common_GVSDKManager_login",
                              "Java_com_quenor_common_LocationHelper_SetCityName"})
        EXPECT_NE(dlsym(game_, entry), nullptr) << entry;
    for (const char* name : kProbeNames) EXPECT_EQ(dlsym(game_, name), nullptr) << name;
    // The core's and the game's own functions, the socket watch and the source-type override.
    for (const char* name : {"_ZN11AppDelegate7currentEv", "_ZN15QX_ClientSocket12watchTrafficEbtPN4kite6ObjectE",
                             "_ZN13QX_SourceType7currentEv", "_ZN6qxtest17ClientSocketProbe8setTraceESt8functionIFvbtPN4kite6ObjectEEE"})
        EXPECT_EQ(dlsym(game_, name), nullptr) << name;
}

TEST_F(ShippedLibraryTest, SdkCallbacksOfTheLaunchedGameRunOnTheMainThreadOnALaterFrame) {
    launchOnce();
    takeCalls();
    fire("goLogout");
    // Only the Java thread's own record: the library's work waits for a frame.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"fired.goLogout()@sdk-callback"});
    frames(1);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"GVSDKManager.logout()@main"});
    // A later surface launches nothing more: callbacks still run on the next frame.
    renderer("nativeInit", 1080, 1920);
    fire("goLogout");
    frames(1);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"fired.goLogout()@sdk-callback", "GVSDKManager.logout()@main"}));
}

TEST_F(ShippedLibraryTest, PauseStopsTheFramesWorkAndResumeStartsItAgain) {
    launchOnce();
    takeCalls();
    renderer("nativeOnPause");
    fire("goLogout");
    frames(3);  // the loop is stopped: nothing runs
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"fired.goLogout()@sdk-callback"});
    renderer("nativeOnResume");
    frames(2);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"GVSDKManager.logout()@main"});
    // The other callbacks are taken without trouble.
    fire("payFail");
    fire("payCancel");
    fire("removeLoading");
    fire("SetCityName", "深圳");
    frames(2);
    takeCalls();
}

class DevelopmentLibraryTest : public GameLibraryTest {
protected:
    static void SetUpTestSuite() {
#if defined(QX_GAME_DEV_LIBRARY)
        if (!load(QX_GAME_DEV_LIBRARY)) return;
        // The probe beside the game library reads the game the Java side loaded.
        lib_ = dlopen(QX_GAME_PROBE_LIBRARY, RTLD_NOW);
        if (!lib_) return;
        changes_ = reinterpret_cast<CountFn>(dlsym(lib_, "qx_library_scene_changes"));
        city_ = reinterpret_cast<TextFn>(dlsym(lib_, "qx_library_location_name"));
        hasDelegate_ = reinterpret_cast<FlagFn>(dlsym(lib_, "qx_library_has_delegate"));
#endif
    }
    void SetUp() override {
#if defined(QX_GAME_DEV_LIBRARY)
        if (loaded(QX_GAME_DEV_LIBRARY) && changes_ && city_ && hasDelegate_) return;
#endif
        GTEST_SKIP() << "the development game library and its probe are not loaded in this process";
    }
    static void launchOnce() {
        if (hasDelegate_()) return;
        renderer("nativeInit", 720, 1280);
        frames(2);
    }

    static void* lib_;  // the probe beside it
    static CountFn changes_;
    static TextFn city_;
    static FlagFn hasDelegate_;
};

void* DevelopmentLibraryTest::lib_ = nullptr;
CountFn DevelopmentLibraryTest::changes_ = nullptr;
TextFn DevelopmentLibraryTest::city_ = nullptr;
FlagFn DevelopmentLibraryTest::hasDelegate_ = nullptr;

TEST_F(DevelopmentLibraryTest, TheGameLibraryExportsItsEntriesAndNoWatchFunctions) {
    EXPECT_NE(dlsym(game_, "Java_com_quenor_kite_KiteRenderer_nativeInit"), nullptr);
    for (const char* name : kProbeNames) {
        EXPECT_EQ(dlsym(game_, name), nullptr) << name;
        EXPECT_NE(dlsym(lib_, name), nullptr) << name;
    }
}

TEST_F(DevelopmentLibraryTest, NativeInitLaunchesOnceAndShowsTheLoginScreens) {
    launchOnce();
    EXPECT_EQ(hasDelegate_(), 1);
    unsigned long long seen = changes_();
    EXPECT_GE(seen, 1u);
    // A later surface: no second delegate, no restart of the login.
    renderer("nativeInit", 1080, 1920);
    frames(3);
    EXPECT_EQ(changes_(), seen);
}

TEST_F(DevelopmentLibraryTest, SdkCallbacksRunOnTheMainThreadOnALaterFrame) {
    launchOnce();
    takeCalls();
    fire("goLogout");
    // Only the Java thread's own record: the library's work waits for a frame.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"fired.goLogout()@sdk-callback"});
    frames(1);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"GVSDKManager.logout()@main"});
}

TEST_F(DevelopmentLibraryTest, TheTokenAndTheVideoShowTheLoginBackgroundAfreshOnLaterFrames) {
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

TEST_F(DevelopmentLibraryTest, TheCityNameIsStoredAtOnceOnTheJavaThread) {
    launchOnce();
    fire("SetCityName", "深圳");
    char name[64];
    EXPECT_EQ(city_(name, sizeof name), static_cast<int>(std::string("深圳").size()));
    EXPECT_EQ(std::string(name), "深圳");
    takeCalls();
}

TEST_F(DevelopmentLibraryTest, PauseAndResumeReachTheLifecycleHooks) {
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
