/*
 * Pairs the coin-change icon, built for this interface and its function type, with a window that
 * is created unbound.
 */
#include "QX_ChangeCoinInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerEventChangeCoin.h"
#include "QX_NodeChangeCoinEntry.h"

NSGameFunction::CCFunctionWnd* QX_ChangeCoinInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeChangeCoinEntry>(this, kFunctionType); }

QX_ResWindow* QX_ChangeCoinInterface::createFunctionDialog() { return QX_LayerEventChangeCoin::create(); }
