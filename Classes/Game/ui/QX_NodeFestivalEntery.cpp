/*
 * Enters on a click only when getFunction() gives a QX_FunctionFestival; otherwise the click does
 * nothing.
 */
#include "QX_NodeFestivalEntery.h"

#include "QX_FunctionFestival.h"

void QX_NodeFestivalEntery::onEntranceClicked(kite::Object* sender) {
    kite::RefPtr<kite::Object> holdSender(sender);
    if (dynamic_cast<QX_FunctionFestival*>(getFunction()) != nullptr) enter();
}
