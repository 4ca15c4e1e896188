/*
 * Opens a feature's window from its entrance, offers its unlock tip and reaches the home layer for
 * both features and windows. A click runs from onEntryClicked() through the level gate to
 * createFunctionDialog(), and the window then goes to the home layer's sub layer. The gate and the
 * tip read the same configuration item, found by getFunctionType(), so a type without an item
 * neither opens nor shows a tip. The home helpers look the layer up anew on each call and store
 * nothing.
 */
#include "CCFunctionInterface.h"

#include <cstdio>
#include <string>

#include "QX_BaseHooks.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "QX_FunctionMgr.h"
#include "QX_HomeLayer.h"
#include "QX_Message.h"
#include "QX_ResWindow.h"
#include "QX_TutorialGuide.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace NSGameFunction {

void CCFunctionInterface::onEntryClicked(kite::Object* sender) {
    // Called directly (entrances, the registry, the home layer), not by a
    // dispatcher: showing the window may free the sender's window (the sub
    // layer is replaced).
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<CCFunctionInterface> self(this);  // and no dispatcher keeps this interface for the call
    // The tutorial step is completed before the level gate, so it counts even when the click ends
    // in the locked message.
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->completeOpenStep();
    openPastLevelGate(kLockedText);
}

void CCFunctionInterface::openPastLevelGate(const char* lockedText) {
    QX_FunctionItem* item =
        QX_FunctionConfigure::getInstance()->queryFunctionItemByType(static_cast<unsigned short>(getFunctionType()));
    if (item == nullptr) return;
    // The need level itself is enough: with a need level of 20, a player at 19 gets the message
    // and a player at 20 gets the window.
    if (QX_BaseHooks::roleLevel() < item->getNeedLevel()) {
        char text[128];
        // snprintf() cuts the text to fit the buffer. lockedText serves as the format, so it must
        // hold exactly one %d and no other conversion.
        std::snprintf(text, sizeof(text), lockedText, static_cast<int>(item->getNeedLevel()));
        QX_Message::sharedQX_Message()->showMessage(text);
        return;
    }
    if (QX_ResWindow* window = createFunctionDialog()) replaceMainSceneSubLayer(window);
}

bool CCFunctionInterface::onRoleLevelUp(int level) {
    QX_FunctionActivatedTip* tip = createFunctionTipsByLevel(level);
    if (tip == nullptr) return false;
    // Set here as well because createFunctionTipsByLevel() is virtual and an override may return a
    // tip that is not yet bound to this interface.
    tip->setFunctionInterface(this);
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    if (scene == nullptr) return false;
    scene->addChild(tip, kTipZ);
    return true;
}

void CCFunctionInterface::onEnterThisFunction(kite::Object* sender) { onEntryClicked(sender); }

void CCFunctionInterface::onCloseMainDialog(kite::Object*) { goFunctionHome(); }

CCFunctionInterface* CCFunctionInterface::registered(int type) {
    // The registry is tested first so that a lookup after its end returns null without calling
    // getInstance().
    if (!QX_FunctionMgr::isAlive()) return nullptr;
    CCFunctionInterface* function = nullptr;
    return QX_FunctionMgr::getInstance()->queryFunctionByType(type, &function) ? function : nullptr;
}

void CCFunctionInterface::onMsgRecv(kite::Object*, SocketResponse* response) {
    deliverReply(this, response, "CCFunctionInterface::onMsgRecv");
}

QX_FunctionActivatedTip* CCFunctionInterface::createFunctionTipsByLevel(int level) {
    QX_FunctionItem* item =
        QX_FunctionConfigure::getInstance()->queryFunctionItemByType(static_cast<unsigned short>(getFunctionType()));
    // The match is exact, not "at least": for a need level of 20, a call with 21 gives no tip,
    // even if 20 was never reported.
    if (item == nullptr || level != static_cast<int>(item->getNeedLevel())) return nullptr;
    const std::string layout = item->getActivateCcbi();
    if (layout.empty()) return nullptr;
    QX_FunctionActivatedTip* tip = QX_FunctionActivatedTip::create(layout.c_str());
    if (tip != nullptr) tip->setFunctionInterface(this);
    return tip;
}

// ---- Home helpers

namespace {

// The running scene's child with the home layer's tag, or null.
kite::Node* homeNode() {
    // Both the director and its running scene may be absent, and either case gives null, which the
    // helpers below turn into false or null.
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    return scene ? scene->childByTag(QX_ResWindow::kHomeLayerTag) : nullptr;
}

}  // namespace

// A child that has the tag but does not implement QX_HomeLayer gives null, the same as no child at
// all.
QX_HomeLayer* CCFunctionInterface::getHomeLayer() { return dynamic_cast<QX_HomeLayer*>(homeNode()); }

bool CCFunctionInterface::replaceMainSceneLayer(QX_ResWindow* window) {
    // The reference keeps the home node alive while it changes its own children; the QX_HomeLayer
    // pointer from the cast owns nothing.
    kite::RefPtr<kite::Node> hold(homeNode());
    QX_HomeLayer* home = dynamic_cast<QX_HomeLayer*>(hold.get());
    if (home == nullptr || window == nullptr) return false;
    home->replaceMainLayer(window);
    return true;
}

bool CCFunctionInterface::replaceMainSceneSubLayer(QX_ResWindow* window) {
    kite::RefPtr<kite::Node> hold(homeNode());
    QX_HomeLayer* home = dynamic_cast<QX_HomeLayer*>(hold.get());
    // The window is not attached when this returns false. True means that the home layer was
    // asked, not that it accepted the window, because replaceSubLayer() can refuse without a
    // result.
    if (home == nullptr || window == nullptr) return false;
    home->replaceSubLayer(window);
    return true;
}

bool CCFunctionInterface::goFunctionHome() {
    // Held for the same reason as in the replace helpers: going home replaces windows, possibly
    // the one this call came from.
    kite::RefPtr<kite::Node> hold(homeNode());
    QX_HomeLayer* home = dynamic_cast<QX_HomeLayer*>(hold.get());
    if (home == nullptr) return false;
    home->goLayerHome();
    return true;
}

QX_ResWindow* CCFunctionInterface::getCurrentFunctionWnd() {
    QX_HomeLayer* home = getHomeLayer();
    return home ? home->getCurrentFunctionWnd() : nullptr;
}

void CCFunctionInterface::removeUnusedResource() {
    // Frames go before textures, so a texture in use only by a purged frame can go in the same
    // pass.
    kite::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    kite::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace NSGameFunction
