/*
 * Builds the sign-in icon for this interface and its function type, and creates the sign-in window
 * without binding it.
 */
#include "QX_DailyInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_DailyEntry.h"
#include "QX_LayerRegistration.h"

NSGameFunction::CCFunctionWnd* QX_DailyInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_DailyEntry>(this, kFunctionType);
}

QX_ResWindow* QX_DailyInterface::createFunctionDialog() { return QX_LayerRegistration::create(); }
