/*
 * Hands this interface and its function type to the shared builder for the entrance icon, and
 * creates the window without binding it.
 */
#include "QX_AchievementInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_AchievementEntry.h"
#include "QX_LayerAchievementWnd.h"

NSGameFunction::CCFunctionWnd* QX_AchievementInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_AchievementEntry>(this, kFunctionType);
}

QX_ResWindow* QX_AchievementInterface::createFunctionDialog() { return QX_LayerAchievementWnd::create(); }
