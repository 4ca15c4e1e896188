/*
 * Asks for the festival's data during loading and builds its activity button.
 */
#include "QX_FunctionFestival.h"

#include "FunctionEntryBuild.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeFestivalEntery.h"
#include "QX_Request.h"

void QX_FunctionFestival::onLoadingScene() {
    // The id comes from the getter, so a derived festival can send its own.
    const unsigned int activity = static_cast<unsigned int>(getActivityID());
    QX_Request::send(kFestivalInfo, [activity](QX_MsgBuffer& b) { b.writeU32(activity); });
}

NSGameFunction::CCFunctionWnd* QX_FunctionFestival::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeFestivalEntery>(this); }
