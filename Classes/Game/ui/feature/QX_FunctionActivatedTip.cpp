#include "QX_FunctionActivatedTip.h"

#include <cstring>

#include "CCFunctionInterface.h"
#include "QX_BaseHooks.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionMgr.h"
#include "QX_TutorialGuide.h"

const kite::LayoutDeclaration& QX_FunctionActivatedTip::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_FunctionActivatedTip>()
                                                    .menuHandler("onGoIndexClick", &QX_FunctionActivatedTip::onGoIndexClick)
                                                    .menuHandler("onCloseClick", &QX_FunctionActivatedTip::onCloseClick)
                                                    .build();
    return decl;
}

QX_FunctionActivatedTip* QX_FunctionActivatedTip::create(const char* layout) { return kite::createAutoreleased<QX_FunctionActivatedTip>(layout); }

QX_FunctionActivatedTip::~QX_FunctionActivatedTip() { function_.reset(); }

bool QX_FunctionActivatedTip::init(const char* layout) {
    if (!QX_ResWindow::init()) return false;
    if (layout == nullptr || !QX_FunctionConfigure::isSafeResourceName(layout, "QX_FunctionActivatedTip")) return false;
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_FunctionActivatedTip::setFunctionInterface(NSGameFunction::CCFunctionInterface* function) {
    function_ = function;
}

NSGameFunction::CCFunctionInterface* QX_FunctionActivatedTip::getFunctionInterface() const { return function_.get(); }

void QX_FunctionActivatedTip::onGoIndexClick(kite::Object*) {
    QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide();
    if (tutorial != nullptr) {
        tutorial->SetModelDilogState(kChapterDialogName, false);
        tutorial->completeOpenStep();
    }
    if (tutorial != nullptr && tutorial->getRoleLevelUpGoHome()) {
        if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(301, this);
    } else if (NSGameFunction::CCFunctionInterface* function = function_.get()) {
        kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
        function->onEnterThisFunction(this);
    }
    removeFromParent(true);
}

void QX_FunctionActivatedTip::onCloseClick(kite::Object*) {
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->SetModelDilogState(kChapterDialogName, false);
    removeFromParent(true);
}

kite::ObjectHandler QX_FunctionActivatedTip::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}

void QX_FunctionActivatedTip::onEnter() {
    QX_ResWindow::onEnter();
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->SetModelDilogState(kDialogName, true);
}

void QX_FunctionActivatedTip::onExit() {
    QX_ResWindow::onExit();
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->SetModelDilogState(kDialogName, false);
}
