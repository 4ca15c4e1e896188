/*
 * Draws an entrance from type_ and keeps enabled_ in step with the look, which decides what a
 * click does.
 */
#include "QX_NodeEntryUint.h"

#include "QX_BaseHooks.h"
#include "QX_TutorialGuide.h"

void QX_NodeEntryUint::setEnable() {
    showLook(type_, true);
    enabled_ = true;
}

void QX_NodeEntryUint::setDisable() {
    showLook(type_, false);
    enabled_ = false;
}

void QX_NodeEntryUint::onResetWnd() {
    levelLook(type_);
    hideMarks(true);
}

void QX_NodeEntryUint::onEntranceClicked(kite::Object*) {
    // This runs before the enabled_ test, so a click on a locked unit completes the step too.
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->completeOpenStep();
    if (enabled_)
        goFunction();
    else
        showLockedToast(type_);
}
