/*
 * Hands this interface and type 105 to the shared entry builder.
 */
#include "QX_EmailInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeEmailEntry.h"

NSGameFunction::CCFunctionWnd* QX_EmailInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(this, kFunctionType); }
