/*
 * Redraws the banner and sets its activities look from one shared test, activitiesOn, used by the
 * full redraw and by the timed check alike.
 */
#include "QX_NodeBudokanEntry.h"

#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionMgr.h"

QX_NodeBudokanEntry* QX_NodeBudokanEntry::create() { return make<QX_NodeBudokanEntry>(kFunctionType); }

QX_NodeBudokanEntry::QX_NodeBudokanEntry() { replies_.start(); }

// Any failed step counts as off: no manager, no function of this type, a function of another
// class, a closed tower or no challenge times.
bool QX_NodeBudokanEntry::activitiesOn() const {
    if (!QX_FunctionMgr::isAlive()) return false;
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(kFunctionType, &function)) return false;
    QX_FunctionBudokanInterface* tower = dynamic_cast<QX_FunctionBudokanInterface*>(function);
    return tower != nullptr && tower->getIsOpen() && tower->getBudokanData()->getChallengeTimes() > 0;
}

void QX_NodeBudokanEntry::onResetWnd() {
    QX_NodeBannerEntry::onResetWnd();
    showActivities(activitiesOn());
}

void QX_NodeBudokanEntry::UpDataState(float) {
    const bool on = activitiesOn();
    showActivities(on);
    // The look is switched off above before the tick removes itself.
    if (!on) unschedule(KITE_TICK(QX_NodeBudokanEntry::UpDataState));
}

void QX_NodeBudokanEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
