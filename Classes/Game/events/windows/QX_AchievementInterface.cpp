#include "QX_AchievementInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_AchievementEntry.h"

NSGameFunction::CCFunctionWnd* QX_AchievementInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_AchievementEntry>(this, kFunctionType); }
