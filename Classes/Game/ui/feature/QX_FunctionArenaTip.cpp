/*
 * Both buttons leave through popWindow; the go button first completes the tutorial's open step.
 */
#include "QX_FunctionArenaTip.h"

#include "CCFunctionInterface.h"
#include "QX_BaseHooks.h"
#include "QX_TutorialGuide.h"

QX_FunctionArenaTip* QX_FunctionArenaTip::create(const char* layout) { return kite::createAutoreleased<QX_FunctionArenaTip>(layout); }

bool QX_FunctionArenaTip::init(const char* layout) { return initTip(layout, "QX_FunctionArenaTip", true); }

void QX_FunctionArenaTip::onGoIndexClick(kite::Object*) {
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->completeOpenStep();
    // A static call, so going home needs no bound feature interface and function_ is not
    // consulted.
    NSGameFunction::CCFunctionInterface::goFunctionHome();
    popWindow(false);
}

void QX_FunctionArenaTip::onCloseClick(kite::Object*) {
    popWindow(false);
}
