#include "QX_GVMgr.h"

#include "OCandCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_GVLoginListener.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "kite/base/Singletons.h"
#include "kite/base/StringObject.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/JavaBridge.h"
#include "kite/services/SettingsStore.h"

namespace {

const char kRoleSignature[] = "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)V";
// The home scene's home layer.
const int kHomeLayerTag = 101;

bool callSdk(const std::string& method, const std::string& signature, const kite::JavaArgs& args = kite::JavaArgs()) {
    return kite::JavaBridge::get()->callInstanceVoid(QX_GVMgr::sdkClassPath(), method, signature, args);
}

}  // namespace


std::string QX_GVMgr::sdkClassPath() {
    return kite::SettingsStore::getInstance()->stringForKey("PACKEAGE") + "GVSDKManager";
}

void QX_GVMgr::goLogin(const char*) {}

void QX_GVMgr::goLogin() { callSdk("gologin", "()V"); }

void QX_GVMgr::login(kite::StringObject* token) {
    std::string text = token ? token->str() : std::string();
    QX_LOG("QX_GVMgr: SDK login token arrived (%u bytes)", static_cast<unsigned>(text.size()));
    token_ = text;
    if (delegate_.alive()) {
        if (QX_GVLoginListener* page = dynamic_cast<QX_GVLoginListener*>(delegate_.get())) page->onLoginStart(token_.c_str());
        return;
    }
    kite::Director* director = kite::Director::getInstance();
    kite::Scene* running = director->runningScene();
    bool atHome = running && running->childByTag(kHomeLayerTag) != nullptr;
    // This manager lives on: only the session's data is ended.
    backToLogin(!atHome);
    if (QX_GVLoginListener* page = dynamic_cast<QX_GVLoginListener*>(delegate_.get())) page->onLoginStart(token_.c_str());
}

void QX_GVMgr::backToLogin(bool popToRoot) {
    QX_AppHooks::destroySessionData();
    QX_ClientSocket::destroyInstance();
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", false);
    kite::Director* director = kite::Director::getInstance();
    kite::Scene* scene = QX_AppHooks::makeLoginScene();
    if (director->runningScene()) {
        if (popToRoot && director->sceneCount() > 1) director->popToRootScene();
        director->replaceScene(scene);
    } else {
        director->runFirstScene(scene);
    }
}

void QX_GVMgr::goLogout() {
    callSdk("logout", "()V");
    logout();
}

void QX_GVMgr::logout() {
    if (token_.size() < 2) return;
    QX_LOG("QX_GVMgr: logout");
    distroy();
    // `this` is gone: from here on only statics.
    backToLogin(true);
    QX_Audio::getInstance()->playBackGround(QX_GameInfo::GetConfigValue("BGM.xml", 0, "filepath").c_str(), true, 0.0f);
}

void QX_GVMgr::setPay(const char* value, int kind) {
    QX_AppHooks::removeAllMessages();
    int amount = kite::StringObject::create(value ? value : "")->intValue();
    if (kind == 0 || kind == 1) {
        for (const QX_AppHooks::PayEntry& entry : QX_AppHooks::payList()) {
            if (entry.id != amount) continue;
            if (entry.price != 0) amount = entry.price;
            break;
        }
    }
    callSdk("pay", "(IILjava/lang/String;Ljava/lang/String;)V",
            {kite::JavaArg::integer(amount), kite::JavaArg::integer(QX_AppHooks::serverFacts().id),
             kite::JavaArg::string(std::to_string(QX_AppHooks::roleFacts().uid)),
             kite::JavaArg::string(std::to_string(kind))});
}

void QX_GVMgr::onBuyFail() {
    if (!delegate_.alive()) return;
    QX_AppHooks::removeAllMessages();
    QX_AppHooks::showToast("网络错误，下次验证。");
}

void QX_GVMgr::onBuyCancle() {}

void QX_GVMgr::EnterBackGroud() { OCandCppHelper::EnterBackGroud(); }

void QX_GVMgr::EnterFront() { OCandCppHelper::EnterFront(); }

void QX_GVMgr::removeLoading() { QX_AppHooks::removeAllMessages(); }

void QX_GVMgr::reportRole(const char* method) {
    QX_AppHooks::RoleFacts role = QX_AppHooks::roleFacts();
    QX_AppHooks::ServerFacts server = QX_AppHooks::serverFacts();
    callSdk(method, kRoleSignature,
            {kite::JavaArg::string(std::to_string(role.uid)), kite::JavaArg::string(role.name),
             kite::JavaArg::integer(role.level), kite::JavaArg::integer(server.id),
             kite::JavaArg::string(server.name)});
}

void QX_GVMgr::sendCreatRole() {
    if (!roleCreated_) return;
    roleCreated_ = false;
    reportRole("createRole");
}

void QX_GVMgr::enterGame() { reportRole("enterGame"); }

void QX_GVMgr::roleLevelUp() { reportRole("roleLevelUp"); }

void QX_GVMgr::onGuestToNormal() {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    if (scene) scene->onEnter();
}
