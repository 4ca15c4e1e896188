#include "QX_FunctionArenaTip.h"

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "QX_BaseHooks.h"
#include "QX_FunctionConfigure.h"
#include "QX_LayerUnTouchable.h"
#include "QX_TutorialGuide.h"

const kite::LayoutDeclaration& QX_FunctionArenaTip::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_FunctionArenaTip>()
                                                    .menuHandler("onGoIndexClick", &QX_FunctionArenaTip::onGoIndexClick)
                                                    .menuHandler("onCloseClick", &QX_FunctionArenaTip::onCloseClick)
                                                    .build();
    return decl;
}

QX_FunctionArenaTip* QX_FunctionArenaTip::create(const char* layout) { return kite::createAutoreleased<QX_FunctionArenaTip>(layout); }

QX_FunctionArenaTip::~QX_FunctionArenaTip() { function_.reset(); }

bool QX_FunctionArenaTip::init(const char* layout) {
    if (!QX_ResWindow::init()) return false;
    if (layout == nullptr || !QX_FunctionConfigure::isSafeResourceName(layout, "QX_FunctionArenaTip")) return false;
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    return true;
}

void QX_FunctionArenaTip::setFunctionInterface(NSGameFunction::CCFunctionInterface* function) { function_ = function; }

NSGameFunction::CCFunctionInterface* QX_FunctionArenaTip::getFunctionInterface() const { return function_.get(); }

void QX_FunctionArenaTip::onGoIndexClick(kite::Object*) {
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->completeOpenStep();
    NSGameFunction::CCFunctionInterface::goFunctionHome();
    popWindow(false);
}

void QX_FunctionArenaTip::onCloseClick(kite::Object*) {
    popWindow(false);
}

kite::ObjectHandler QX_FunctionArenaTip::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}
