/*
 * Starts the game and carries it through pauses by driving the engine's shared director, sound
 * player and settings store. onLaunch sets the director up before a scene runs and ends in
 * goLogin, which by then finds an empty scene running and replaces it. The setting
 * "isGameInitOver" ties launch to pausing: launch clears it, and onEnterBackground saves nothing
 * while it is false.
 */
#include "AppDelegate.h"

#include "NSDebugSpace.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"
#include "kite/services/Clock.h"
#include "kite/services/FileSystem.h"
#include "kite/services/Random.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"

AppDelegate::AppDelegate(kite::View* view) : view_(view) {}

AppDelegate::~AppDelegate() = default;

// The cast gives null when the running application is of another type, as well as when there is
// none.
AppDelegate* AppDelegate::current() { return dynamic_cast<AppDelegate*>(kite::Application::current()); }

kite::Size AppDelegate::designSizeFor(const kite::Size& frame) {
    // The height test keeps a zero height out of the division. A 1080 x 1920 frame gives exactly
    // 0.5625 and takes the tall size; 640 x 960 gives about 0.667 and takes the short one.
    if (frame.height > 0 && frame.width / frame.height <= 0.5625f) return kite::Size(640, 1136);
    return kite::Size(640, 960);
}

bool AppDelegate::onLaunch() {
    // Click sounds must not depend on which is made first, a button or the audio front end.
    QX_Audio::installHooks();
    kite::Director* director = kite::Director::getInstance();
    if (view_) director->setView(view_.get());
    director->setShowStats(false);
    director->setFrameInterval(1.0f / 60.0f);
    kite::Random::seed(static_cast<unsigned long>(kite::Clock::nowSeconds()));
    kite::FileSystem::getInstance()->addSearchPath("texture");
    // Asks the director instead of view_, so a launch without a handed-over view still sizes the
    // one the director has, if there is one.
    if (kite::View* view = director->view())
        view->setDesignResolution(designSizeFor(view->frameSize()), kite::FitPolicy::ShowAll);
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    settings->setBoolForKey("isGameInitOver", false);
    settings->setBoolForKey("ischeckedupdate", false);
    kite::Random::seed(static_cast<unsigned long>(kite::Clock::nowSeconds()));
    NSDebugSpace::beginDebugCode();
    NSDebugSpace::endDebugCode();
    director->runFirstScene(kite::Scene::create());
    QX_AppHooks::launchGame();
    goLogin();
    return true;
}

void AppDelegate::goLogin() {
    QX_LOG("goLogin");
    // The temporary string behind c_str() lives until playBackGround returns, and no longer.
    QX_Audio::getInstance()->playBackGround(QX_GameInfo::GetConfigValue("BGM.xml", 7, "filepath").c_str(), true, 0.0f);
    kite::Director* director = kite::Director::getInstance();
    kite::Scene* scene = QX_AppHooks::makeLoginScene();
    if (director->runningScene()) director->replaceScene(scene);
    else director->runFirstScene(scene);
}

void AppDelegate::onEnterBackground() {
    kite::Director::getInstance()->stopLoop();
    kite::SoundPlayer::getInstance()->pauseBackgroundMusic();
    kite::SoundPlayer::getInstance()->pauseAllEffects();
    if (kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", false)) {
        QX_LOG("background: the event manager saves its events");
        QX_AppHooks::saveOnBackground();
    }
}

void AppDelegate::onEnterForeground() {
    kite::Director::getInstance()->startLoop();
    if (QX_Audio::getInstance()->getBackGroundOpen()) kite::SoundPlayer::getInstance()->resumeBackgroundMusic();
    if (QX_Audio::getInstance()->getEffectsoundOpen()) kite::SoundPlayer::getInstance()->resumeAllEffects();
}
