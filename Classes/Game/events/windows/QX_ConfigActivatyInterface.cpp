/*
 * Builds the button of one configured activity from its id.
 */
#include "QX_ConfigActivatyInterface.h"

#include "QX_NodeConfigActivatyEntry.h"

NSGameFunction::CCFunctionWnd* QX_ConfigActivatyInterface::createEntryDialog(int activityId) {
    // The entry takes 16 bits: unchecked, 65536 would become activity 0.
    if (activityId < 0 || activityId > 0xFFFF) return nullptr;
    return QX_NodeConfigActivatyEntry::create(this, static_cast<unsigned short>(activityId));
}

QX_ResWindow* QX_ConfigActivatyInterface::createFunctionDialog(int) { return nullptr; }
