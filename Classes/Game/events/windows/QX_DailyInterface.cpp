#include "QX_DailyInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_DailyEntry.h"

NSGameFunction::CCFunctionWnd* QX_DailyInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_DailyEntry>(this, kFunctionType); }
