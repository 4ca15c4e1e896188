#include "QX_AchievementInterface.h"

#include "QX_AchievementEntry.h"
#include "FunctionEntryBuild.h"

void QX_AchievementInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_AchievementInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_AchievementEntry>(this, kFunctionType); }
