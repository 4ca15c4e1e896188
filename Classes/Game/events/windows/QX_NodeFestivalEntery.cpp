/*
 * Passes a click on to enter() only when the bound function is a festival one.
 */
#include "QX_NodeFestivalEntery.h"

#include "QX_FunctionFestival.h"

void QX_NodeFestivalEntery::onEntranceClicked(kite::Object*) {
    if (dynamic_cast<QX_FunctionFestival*>(getFunction()) != nullptr) enter();
}
