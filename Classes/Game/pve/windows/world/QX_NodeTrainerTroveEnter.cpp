/*
 * Lays the trove's own look over the base redraw, which therefore runs first. A disabled banner or
 * a missing trove keeps what the base drew. With a limit of 5, 4 fights show activities and 5 do
 * not.
 */
#include "QX_NodeTrainerTroveEnter.h"

#include "QX_RoleData.h"

QX_NodeTrainerTroveEnter* QX_NodeTrainerTroveEnter::create() {
    return make<QX_NodeTrainerTroveEnter>(QX_FunctionTrainerTroveInterface::kFunctionType);
}

QX_NodeTrainerTroveEnter::QX_NodeTrainerTroveEnter() { replies_.start(); }

void QX_NodeTrainerTroveEnter::onResetWnd() {
    QX_NodeBannerEntry::onResetWnd();
    if (!isEnabled()) return;
    auto* trove = dynamic_cast<QX_FunctionTrainerTroveInterface*>(getDataSource());
    if (trove == nullptr) return;
    showActivities(static_cast<int>(trove->getFightCount()) < QX_RoleData::getInstance()->getMoneyDungeonLimit());
}

void QX_NodeTrainerTroveEnter::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
