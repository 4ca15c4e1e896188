// The application's entry and lifecycle: native init and launch, the login
// screens, background and foreground, and the Java callbacks posted to the
// main thread (called from other threads through the entries' work functions).
#include <algorithm>
#include <thread>

#include "AppDelegate.h"
#include "BridgeFixture.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_GVMgr.h"
#include "kite/base/Log.h"
#include "kite/base/StringObject.h"
#include "kite/scene/Application.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"

namespace {

// Replaces the login scene with a plain one and records each scene that is asked for. The length
// of the list therefore tells how often the login background was requested, separately from
// whether it has entered.
class AppLifecycleTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        QX_AppHooks::setLoginSceneFactory([this] {
            kite::Scene* s = kite::Scene::create();
            loginScenes_.push_back(s);
            return s;
        });
    }
    kite::Director* director() { return kite::Director::getInstance(); }
    // Moves the director on by one frame of fixed length. Posted calls run in a frame, so a step
    // between two checks separates what was posted from what was done.
    void frame() { director()->step(1.0f / 60); }
    // Runs an entry on another thread, as the Java side's threads do.
    template <typename F>
    static void fromJavaThread(F f) {
        // Joining before returning means the entry has finished posting when the caller goes on.
        // The checks that follow can then read shared state without a race, and anything already
        // changed was changed on the other thread.
        std::thread t(f);
        t.join();
    }

    std::vector<kite::Scene*> loginScenes_;  // not retained: compare only
};

TEST_F(AppLifecycleTest, NativeInitLaunchesOnceWithTheDesignSizeOfTheSurface) {
    // The design width is 640 throughout and the height follows the ratio of width to height. 720
    // / 1280 and 1080 / 1920 are 0.5625 and get 1136, while 640 / 1136 is about 0.5634 and already
    // gets 960, as do the wider 0.6 and 0.75. The limit lies between those two close values.
    struct Case {
        int w, h;
        float designH;
    } cases[] = {{720, 1280, 1136}, {768, 1024, 960}, {640, 1136, 960} /* 0.5634 */, {1080, 1920, 1136}, {600, 1000, 960}};
    for (const Case& c : cases) {
        // A second init in the same process is refused, so each size needs a full reset, with new
        // directories and a new Java bridge, before it can launch.
        reset();
        dirs_.reset(new qxtest::TempDirs());
        kite::FakeJavaBridge::installNew();
        ASSERT_TRUE(qxplatform::nativeInit(c.w, c.h)) << c.w << "x" << c.h;
        kite::View* view = director()->view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->frameSize().width, c.w);
        EXPECT_EQ(view->designSize().width, 640) << c.w << "x" << c.h;
        EXPECT_EQ(view->designSize().height, c.designH) << c.w << "x" << c.h;
    }
    // A surface without a size must give the 960 height and not depend on dividing zero by zero.
    EXPECT_EQ(AppDelegate::designSizeFor(kite::Size(0, 0)).height, 960);
}

TEST_F(AppLifecycleTest, LaunchWritesItsSettingsAndShowsTheLoginBackgroundWithTheLoginMusic) {
    writeMusicTable();
    // Set to true beforehand so that launch has something to overwrite. The reads further down
    // also pass true as the default, so a missing key could not pass for a stored false.
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    kite::LogCapture log;
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    kite::SettingsStore* s = kite::SettingsStore::getInstance();
    EXPECT_EQ(s->stringForKey("PACKEAGE"), "com/quenor/common/");
    EXPECT_FALSE(s->boolForKey("isGameInitOver", true));
    EXPECT_TRUE(s->hasKey("ischeckedupdate"));
    EXPECT_FALSE(s->boolForKey("ischeckedupdate", true));
    const auto& paths = kite::FileSystem::getInstance()->searchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "texture/"), paths.end());
    EXPECT_FLOAT_EQ(director()->frameInterval(), 1.0f / 60);
    EXPECT_FALSE(director()->showsStats());
    EXPECT_TRUE(log.has("goLogin"));
    EXPECT_EQ(music(), std::vector<std::string>{"music/login.mp3 loop"});
    // The empty scene runs first; the login background takes over on the first frame.
    ASSERT_EQ(loginScenes_.size(), 1u);
    // Launch has already asked for the login scene, but replacing a scene takes effect in the next
    // frame, so another one is still running here.
    EXPECT_NE(director()->runningScene(), loginScenes_[0]);
    frame();
    EXPECT_EQ(director()->runningScene(), loginScenes_[0]);
    EXPECT_EQ(qxplatform::sceneChangeCount(), 0u);  // counted by the renderer's frames only
    // frame() steps the director directly and leaves the counter alone. nativeRender() is the
    // renderer's way in, and it notices here that the running scene has changed.
    qxplatform::nativeRender();
    EXPECT_EQ(qxplatform::sceneChangeCount(), 1u);
    EXPECT_EQ(qxplatform::runningSceneName(), "kite::Scene");
}

TEST_F(AppLifecycleTest, TheLoginMusicGoesThroughTheAudioFrontEndByDefault) {
    writeMusicTable();
    ASSERT_TRUE(qxplatform::nativeInit(768, 1024));
    // The track has to be known at both levels: the front end remembers its name and that it
    // loops, and the sound player underneath is the one holding it.
    EXPECT_EQ(QX_Audio::getInstance()->currentMusic(), "music/login.mp3");
    EXPECT_TRUE(QX_Audio::getInstance()->currentMusicLoops());
    EXPECT_EQ(kite::SoundPlayer::getInstance()->currentMusic(), "music/login.mp3");
}

TEST_F(AppLifecycleTest, ASecondNativeInitOnlyRefreshesThePackagePath) {
    writeMusicTable();
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    AppDelegate* first = qxplatform::appDelegate();
    frame();
    kite::Scene* login = director()->runningScene();
    // A wrong value is planted so that the refresh by the refused second call can be seen.
    kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "stale/");
    // The refused call returns false and leaves the rest alone: same delegate, same scene, no
    // second request for the login scene, no second start of the music. The view also keeps its
    // width of 720 though 1080 was passed.
    EXPECT_FALSE(qxplatform::nativeInit(1080, 1920));
    EXPECT_EQ(qxplatform::appDelegate(), first);
    EXPECT_EQ(kite::Application::current(), first);
    EXPECT_EQ(kite::SettingsStore::getInstance()->stringForKey("PACKEAGE"), "com/quenor/common/");
    frame();
    EXPECT_EQ(director()->runningScene(), login);
    EXPECT_EQ(loginScenes_.size(), 1u);
    EXPECT_EQ(music().size(), 1u);
    EXPECT_EQ(director()->view()->frameSize().width, 720);
}

TEST_F(AppLifecycleTest, VideoCallbacksShowTheLoginBackgroundAfreshOnALaterFrame) {
    writeMusicTable();
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    frame();
    // The first round uses the callback for the start of a video and the second the one for its
    // end. Both must lead to the same result, also when the login background is already showing.
    for (int round = 0; round < 2; ++round) {
        kite::Scene* before = director()->runningScene();
        // The lists grow over the rounds, so each round compares with the lengths it started from.
        size_t scenes = loginScenes_.size();
        size_t tracks = music().size();
        fromJavaThread(round == 0 ? qxplatform::onPlayVideo : qxplatform::onFinishVideo);
        EXPECT_EQ(loginScenes_.size(), scenes) << "nothing runs on the Java thread";
        frame();  // the posted call runs: the new scene is asked for
        ASSERT_EQ(loginScenes_.size(), scenes + 1);
        ASSERT_EQ(music().size(), tracks + 1);
        EXPECT_EQ(music().back(), "music/login.mp3 loop");
        frame();  // and it enters
        EXPECT_NE(director()->runningScene(), before);
        EXPECT_EQ(director()->runningScene(), loginScenes_.back());
    }
}

TEST_F(AppLifecycleTest, CallbacksBeforeAnySceneAreDroppedAndTheCityNameIsStoredAtOnce) {
    // The entry must not create the director itself, since it can be called from a Java thread
    // before launch. The null check below proves that it looks without creating.
    qxplatform::onPlayVideo();  // no director yet: dropped here
    EXPECT_EQ(kite::Director::existing(), nullptr);
    // Creates the director, but no scene. The logout can now be posted, and the lack of a scene is
    // noticed when the frame runs it; no Java call goes out.
    director();
    qxplatform::onGoLogout();  // a director without a scene: dropped at the frame
    frame();
    EXPECT_TRUE(java_->calls().empty());

    // No frame runs before the check: the city name is stored on the calling thread, unlike the
    // callbacks that are posted.
    fromJavaThread([] { qxplatform::onCityName("上海"); });
    EXPECT_EQ(NSDataExchange::g_LocationName.get(), "上海");
    // An empty name replaces the stored one and is not ignored.
    qxplatform::onCityName("");
    EXPECT_TRUE(NSDataExchange::g_LocationName.empty());
}

TEST_F(AppLifecycleTest, SdkCallbacksRunOnTheMainThreadInALaterFrame) {
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    frame();
    kite::Scene* scene = director()->runningScene();
    // onRemoveLoading finds the indicator by its tag on the running scene, so a bare node with
    // that tag is enough.
    scene->addChild(kite::Node::create(), 20, 654321);  // the waiting indicator
    // Four calls are posted in a row from one thread, and a single frame runs them. The two
    // payment callbacks have no expectation of their own; they just must not stop the removal
    // before them or the logout after them.
    fromJavaThread([] {
        qxplatform::onRemoveLoading();
        qxplatform::onPayFail();
        qxplatform::onPayCancel();
        qxplatform::onGoLogout();
    });
    // Nothing ran on the Java thread: the scene graph and the SDK are untouched.
    EXPECT_NE(scene->childByTag(654321), nullptr);
    EXPECT_TRUE(java_->callsTo("com/quenor/common/GVSDKManager", "logout").empty());
    frame();
    EXPECT_EQ(scene->childByTag(654321), nullptr);
    EXPECT_EQ(java_->callsTo("com/quenor/common/GVSDKManager", "logout").size(), 1u);
}

TEST_F(AppLifecycleTest, ATokenWhileTheHomeSceneRunsEndsTheGameOnALaterFrame) {
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    frame();
    kite::Scene* home = kite::Scene::create();
    // A child with tag 101 is what makes this plain scene count as the home scene here.
    home->addChild(kite::Node::create(), 0, 101);
    director()->replaceScene(home);
    frame();
    ASSERT_EQ(director()->runningScene(), home);
    int teardowns = 0;
    QX_AppHooks::setSessionTeardownHook([&teardowns] { ++teardowns; });
    // Creates the socket so that there is something to end. Without it the later isAlive() check
    // would pass with no teardown at all.
    QX_ClientSocket::getInstance();
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);

    kite::LogCapture log;
    fromJavaThread([] { qxplatform::onSdkLogin("sdk-token-value"); });
    EXPECT_EQ(teardowns, 0);
    // "sdk-token-value" has 15 characters. The log may give the length, while the last check of
    // this case makes sure the token itself is not written there.
    EXPECT_TRUE(log.hasFragment("15 bytes"));
    // The first frame runs the posted login, which tears the session down and asks for the login
    // scene; the second lets that scene enter.
    frame();
    frame();
    EXPECT_EQ(teardowns, 1);
    EXPECT_FALSE(QX_ClientSocket::isAlive());
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", true));
    EXPECT_EQ(director()->runningScene(), loginScenes_.back());
    // The token arrived before the teardown and has to survive it, because the login that follows
    // needs it.
    EXPECT_EQ(qxtest::GameTestHooks::sdkToken(), "sdk-token-value");
    EXPECT_FALSE(log.hasFragment("sdk-token-value"));
}

TEST_F(AppLifecycleTest, CallsPostedBeforeALogoutFindTheNewManager) {
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    frame();
    // Gives the current manager a login, so that hasLogin() being false at the end shows that a
    // new manager has taken its place.
    QX_GVMgr::getInstance()->login(kite::StringObject::create("tok"));
    // The logout deletes the manager while two more calls wait behind it in the queue. Each call
    // therefore has to fetch the manager when it runs; a pointer taken at posting time would
    // dangle.
    fromJavaThread([] {
        qxplatform::onGoLogout();  // deletes the manager when it runs
        qxplatform::onRemoveLoading();
        qxplatform::onPayFail();
    });
    frame();
    frame();
    EXPECT_EQ(java_->callsTo("com/quenor/common/GVSDKManager", "logout").size(), 1u);
    EXPECT_FALSE(QX_GVMgr::getInstance()->hasLogin());
}

TEST_F(AppLifecycleTest, BackgroundAndForeground) {
    ASSERT_TRUE(qxplatform::nativeInit(720, 1280));
    frame();
    kite::SoundPlayer* sound = kite::SoundPlayer::getInstance();
    // Music and effect are started on the sound player itself, past the audio front end, so the
    // switches tested below do not keep them from starting.
    sound->playBackgroundMusic("bgm/login.mp3", true);
    unsigned int effect = sound->playEffect("sound/click.mp3");
    kite::SettingsStore* s = kite::SettingsStore::getInstance();

    // The three results depend on separate switches: saving follows initOver, the music returns
    // unless musicOff is set, and the effects return unless soundOff is set. The last case also
    // shows that muted sound does not hold back the music.
    struct Case {
        const char* what;
        bool initOver, musicOff, soundOff;
        bool saves, musicBack, effectsBack;
    } cases[] = {
        {"before the end of loading", false, false, false, false, true, true},
        {"after loading", true, false, false, true, true, true},
        {"music off", true, true, false, true, false, true},
        {"sound off", false, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        s->setBoolForKey("isGameInitOver", c.initOver);
        s->setBoolForKey("musicOff", c.musicOff);
        s->setBoolForKey("soundOff", c.soundOff);
        QX_Audio::destroy();  // the audio front end reads its switches when made
        kite::LogCapture log;
        // Pausing stops the loop, the music and the effects whatever the switches say; they matter
        // only for what comes back on resume.
        qxplatform::nativeOnPause();
        EXPECT_FALSE(director()->isLoopRunning()) << c.what;
        EXPECT_EQ(sound->musicState(), kite::SoundPlayer::MusicState::Paused) << c.what;
        EXPECT_TRUE(sound->findEffect(effect)->paused) << c.what;
        EXPECT_EQ(log.hasFragment("the event manager saves its events"), c.saves) << c.what;
        // A step while the loop is stopped must not count as a frame, so the count is taken before
        // it and compared after.
        unsigned long long frames = director()->frameCount();
        frame();
        EXPECT_EQ(director()->frameCount(), frames) << c.what;

        qxplatform::nativeOnResume();
        EXPECT_TRUE(director()->isLoopRunning()) << c.what;
        EXPECT_EQ(sound->musicState() == kite::SoundPlayer::MusicState::Playing, c.musicBack) << c.what;
        EXPECT_EQ(!sound->findEffect(effect)->paused, c.effectsBack) << c.what;
        // A case with a switch off leaves its sound paused. Resuming both here lets the next case
        // start with everything playing.
        sound->resumeBackgroundMusic();
        sound->resumeAllEffects();
    }
}

}  // namespace
