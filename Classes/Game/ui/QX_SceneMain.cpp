/*
 * Swaps windows between two slots of the home layer, the main holder and the sub layer above it. A
 * main window and a feature window are not kept together: replaceSubLayer() empties the holder,
 * and replaceMainLayer() first puts in an empty sub layer and then fills the holder. goLayerHome()
 * relies on that emptying, because onEnterLayerMap() asks the registry for the window of
 * currentMainType_ only when the holder has no children.
 */
#include "QX_SceneMain.h"

#include "CCFunctionInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerRoleInfoHeader.h"
#include "kite/scene/Node.h"

QX_SceneMain::QX_SceneMain() = default;

QX_SceneMain::~QX_SceneMain() = default;

bool QX_SceneMain::init() {
    if (!QX_ResWindow::init()) return false;
    setTag(kHomeLayerTag);
    mainHolder_ = kite::Node::create();
    addChild(mainHolder_.get(), 0);
    QX_ResWindow* sub = QX_ResWindow::create();
    setSubLayer(sub);
    addChild(sub, kSubLayerZ);
    return true;
}

void QX_SceneMain::replaceSubLayer(QX_ResWindow* window) {
    QX_ResWindow* current = getSubLayer();
    if (window == nullptr || current == nullptr) return;
    // These three references keep this layer, the new window and the old one alive until the call
    // ends, whatever replaceLayer() and the removal below release.
    kite::RefPtr<QX_SceneMain> self(this);
    kite::RefPtr<QX_ResWindow> incoming(window);
    kite::RefPtr<QX_ResWindow> outgoing(current);
    current->replaceLayer(window, true);
    if (window->parent() != this) return;  // refused (already shown elsewhere); logged by the window
    // From here on the window is a child of this layer. A refused one has already returned, with
    // the stored sub layer, the holder and the current window unchanged.
    setSubLayer(window);
    if (mainHolder_) mainHolder_->removeAllChildren(true);
    currentFunctionWnd_ = window;
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
    QX_LayerRoleInfoHeader::showRoleInfoHeader(window->getShowRoleInfoPanel());
}

void QX_SceneMain::replaceMainLayer(QX_ResWindow* window) {
    if (window == nullptr) return;
    kite::RefPtr<QX_SceneMain> self(this);
    kite::RefPtr<QX_ResWindow> incoming(window);
    // This must come before addChild() below: replaceSubLayer() empties the holder, so a window
    // added earlier would be removed again.
    replaceSubLayer(QX_ResWindow::create());
    if (mainHolder_) {
        mainHolder_->removeAllChildren(true);
        QX_LayerRoleInfoHeader::showRoleInfoHeader(window->getShowRoleInfoPanel());
        mainHolder_->addChild(window, 0);
    }
    currentMainType_ = kHomeFunctionType;
}

void QX_SceneMain::goLayerHome() {
    kite::RefPtr<QX_SceneMain> self(this);
    replaceSubLayer(QX_ResWindow::create());
    onEnterLayerMap();
}

void QX_SceneMain::onEnterLayerMap() {
    if (mainHolder_ && !mainHolder_->children().empty()) {
        if (QX_ResWindow* first = dynamic_cast<QX_ResWindow*>(mainHolder_->children().front())) first->onResetWnd();
        return;
    }
    QX_FunctionMgr::getInstance()->goFunction(currentMainType_, this);
}

QX_ResWindow* QX_SceneMain::getFunctionWindow() {
    if (getSubLayer() == nullptr) {
        QX_ResWindow* sub = QX_ResWindow::create();
        setSubLayer(sub);
        addChild(sub, kSubLayerZ);
        currentFunctionWnd_ = sub;
    }
    return currentFunctionWnd_.get();
}

void QX_SceneMain::onEnterLayerRoleInfoHeader() {
    // The reference is weak, so a header destroyed elsewhere reads as null here and a new one is
    // made.
    if (header_.get() != nullptr) return;
    QX_LayerRoleInfoHeader* header = QX_LayerRoleInfoHeader::create();
    if (header == nullptr) return;
    header_ = header;
    addChild(header, kHeaderZ);
}

void QX_SceneMain::onExitLayerRoleInfoHeader() {
    if (QX_LayerRoleInfoHeader* header = header_.get()) header->removeFromParent(true);
    header_.reset();
}
