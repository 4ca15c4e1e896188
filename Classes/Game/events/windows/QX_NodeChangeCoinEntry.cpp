/*
 * Opens the coin-change window from its hover icon, completing the tutorial step first, even when
 * no interface is bound.
 */
#include "QX_NodeChangeCoinEntry.h"

#include "QX_TutorialMgr.h"

QX_NodeChangeCoinEntry::QX_NodeChangeCoinEntry() { replies_.start(); }

void QX_NodeChangeCoinEntry::onEntranceClicked(kite::Object*) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    QX_ChangeCoinInterface* coin = dynamic_cast<QX_ChangeCoinInterface*>(getDataSource());
    if (coin == nullptr) return;
    // Keeps the interface alive while the scene's sub layer is swapped.
    kite::RefPtr<QX_ChangeCoinInterface> hold(coin);
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(coin->createFunctionDialog());
}
