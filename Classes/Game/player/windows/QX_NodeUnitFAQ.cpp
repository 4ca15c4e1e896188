/*
 * Asks QX_FunctionMgr for the feedback window on a press and puts it on the running scene, not
 * inside the row.
 */
#include "QX_NodeUnitFAQ.h"

#include "QX_FunctionMgr.h"
#include "QX_Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeUnitFAQ::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitFAQ>()
        .member("size", &QX_NodeUnitFAQ::size)
        .controlHandler("onEnterClicked", &QX_NodeUnitFAQ::onEnterClicked)
        .build();
    return decl;
}

bool QX_NodeUnitFAQ::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    return true;
}
void QX_NodeUnitFAQ::onEnterClicked(kite::Object*, unsigned int) {
    // Both the director and its scene may be absent. Checking them first means no window is
    // requested when there is nowhere to put it.
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    if (scene == nullptr) return;
    QX_ResWindow* window = QX_FunctionMgr::getInstance()->getFunctionMainWndByType(kFeedbackType);
    if (window == nullptr) {
        QX_LOG("QX_NodeUnitFAQ: no feedback window");
        return;
    }
    // Added at z-order 4, above scene children with a lower order.
    scene->addChild(window, 4);
}
