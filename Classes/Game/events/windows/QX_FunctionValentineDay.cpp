/*
 * Builds the button from its own entry class; loading stays the festival's.
 */
#include "QX_FunctionValentineDay.h"

#include "FunctionEntryBuild.h"
#include "QX_ValentineDayNodeEntry.h"

NSGameFunction::CCFunctionWnd* QX_FunctionValentineDay::createEntryDialog() { return NSGameFunction::buildEntry<QX_ValentineDayNodeEntry>(this); }
