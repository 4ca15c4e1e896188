/*
 * Runs a popup whose two buttons both end by removing it from its parent, while entering and
 * leaving the scene switches a modal flag in the tutorial. The tutorial may be absent, so each use
 * tests it for null.
 */
#include "QX_FunctionActivatedTip.h"

#include "CCFunctionInterface.h"
#include "QX_BaseHooks.h"
#include "QX_FunctionMgr.h"
#include "QX_TutorialGuide.h"

QX_FunctionActivatedTip* QX_FunctionActivatedTip::create(const char* layout) { return kite::createAutoreleased<QX_FunctionActivatedTip>(layout); }

bool QX_FunctionActivatedTip::init(const char* layout) { return initTip(layout, "QX_FunctionActivatedTip", false); }

void QX_FunctionActivatedTip::onGoIndexClick(kite::Object*) {
    QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide();
    if (tutorial != nullptr) {
        tutorial->SetModelDilogState(kChapterDialogName, false);
        tutorial->completeOpenStep();
    }
    // A pending go-home state wins over the bound feature, and the manager is used only while it
    // is alive.
    if (tutorial != nullptr && tutorial->getRoleLevelUpGoHome()) {
        if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(301, this);
    } else if (NSGameFunction::CCFunctionInterface* function = function_.get()) {
        // The strong reference keeps the interface alive until its enter call returns, even if
        // that call makes another owner release it.
        kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
        function->onEnterThisFunction(this);
    }
    // Kept last, because removal can drop the final reference to this tip.
    removeFromParent(true);
}

void QX_FunctionActivatedTip::onCloseClick(kite::Object*) {
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->SetModelDilogState(kChapterDialogName, false);
    removeFromParent(true);
}

void QX_FunctionActivatedTip::onEnter() {
    QX_ResWindow::onEnter();
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->SetModelDilogState(kDialogName, true);
}

void QX_FunctionActivatedTip::onExit() {
    QX_ResWindow::onExit();
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->SetModelDilogState(kDialogName, false);
}
