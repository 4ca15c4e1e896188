/*
 * Listens for reply 10107 from construction to destruction and redraws the entry on each delivery.
 * A click goes to the function manager under the entry's own type, with the entry passed along,
 * and does nothing when no manager exists.
 */
#include "QX_NodeBigWorldEntry.h"

#include "QX_FunctionMgr.h"
#include "ReplyRegistration.h"

QX_NodeBigWorldEntry* QX_NodeBigWorldEntry::create() {
    QX_NodeBigWorldEntry* entry = new QX_NodeBigWorldEntry();
    if (!entry->init()) {
        entry->release();
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

QX_NodeBigWorldEntry::QX_NodeBigWorldEntry() {
    setFunctionType(kFunctionType);
    QX_ClientSocket::getInstance()->registerResponseObject(10107, QX_SOCKET_HANDLER(QX_NodeBigWorldEntry::onMsgRecv), this);
}

QX_NodeBigWorldEntry::~QX_NodeBigWorldEntry() { NSGameFunction::unregisterReplies(this, {10107}); }

bool QX_NodeBigWorldEntry::setDataSource(NSGameFunction::CCFunctionDataSource*) { return true; }

void QX_NodeBigWorldEntry::goFunction() {
    // Holds the entry until the call is over, in case opening the function takes it off its
    // parent.
    kite::RefPtr<QX_NodeBigWorldEntry> self(this);
    if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(kFunctionType, this);
}

void QX_NodeBigWorldEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
