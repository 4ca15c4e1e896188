#include "QX_DailyInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_DailyEntry.h"

void QX_DailyInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_DailyInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_DailyEntry>(this, kFunctionType); }
