#include "QX_DailyInterface.h"

#include "QX_DailyEntry.h"
#include "FunctionEntryBuild.h"

void QX_DailyInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_DailyInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_DailyEntry>(this, kFunctionType); }
