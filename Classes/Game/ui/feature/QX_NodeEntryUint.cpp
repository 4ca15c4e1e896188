#include "QX_NodeEntryUint.h"

#include "QX_TutorialMgr.h"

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
    QX_TutorialMgr::getInstance()->completeOpenStep();
    if (enabled_)
        goFunction();
    else
        showLockedToast(type_);
}
