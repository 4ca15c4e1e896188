/*
 * Listens for reply 10106 from construction to destruction. A click opens the dialog of the data
 * source in the main scene, provided the source is a QX_ChangeCoinInterface.
 */
#include "QX_NodeChangeCoinEntry.h"

#include "QX_TutorialMgr.h"
#include "ReplyRegistration.h"

QX_NodeChangeCoinEntry::QX_NodeChangeCoinEntry() {
    QX_ClientSocket::getInstance()->registerResponseObject(10106, QX_SOCKET_HANDLER(QX_NodeChangeCoinEntry::onMsgRecv), this);
}

QX_NodeChangeCoinEntry::~QX_NodeChangeCoinEntry() { NSGameFunction::unregisterReplies(this, {10106}); }

void QX_NodeChangeCoinEntry::onEntranceClicked(kite::Object* sender) {
    // Replacing the sub layer may tear down the page that was clicked, so the entry and the sender
    // are held to the end.
    kite::RefPtr<QX_NodeChangeCoinEntry> self(this);
    kite::RefPtr<kite::Object> holdSender(sender);
    // Stands before the cast, so it runs even when there is no fitting data source.
    QX_TutorialMgr::getInstance()->completeOpenStep();
    QX_ChangeCoinInterface* coin = dynamic_cast<QX_ChangeCoinInterface*>(getDataSource());
    if (coin == nullptr) return;
    kite::RefPtr<QX_ChangeCoinInterface> hold(coin);
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(coin->createFunctionDialog());
}
