/*
 * Supplies its own strip and a single entrance to the inherited list.
 */
#include "QX_FunctionPvpMain.h"

// kStripLayout is this class's constant, which hides the base's.
bool QX_FunctionPvpMain::init() { return initWithStrip(kStripLayout); }

bool QX_FunctionPvpMain::initFunctions() {
    placeEntrance(1, 403);
    return true;
}
