/*
 * Draws and clicks both rest on the fixed function type, so any data source is accepted. While the
 * function manager is not alive, a click does nothing.
 */
#include "QX_NodeBigWorldEntry.h"

#include "QX_FunctionMgr.h"

QX_NodeBigWorldEntry::QX_NodeBigWorldEntry() {
    setFunctionType(kFunctionType);
    replies_.start();
}

bool QX_NodeBigWorldEntry::setDataSource(NSGameFunction::CCFunctionDataSource*) { return true; }

void QX_NodeBigWorldEntry::goFunction() {
    if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(kFunctionType, this);
}

void QX_NodeBigWorldEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
