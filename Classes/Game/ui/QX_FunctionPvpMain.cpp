/*
 * Creates the list autoreleased and loads it from kStripLayout through initWithStrip;
 * initFunctions then makes a single placeEntrance call.
 */
#include "QX_FunctionPvpMain.h"

QX_FunctionPvpMain* QX_FunctionPvpMain::create() {
    QX_FunctionPvpMain* list = new QX_FunctionPvpMain();
    if (!list->init()) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool QX_FunctionPvpMain::init() { return initWithStrip(kStripLayout); }

bool QX_FunctionPvpMain::initFunctions() {
    placeEntrance(1, 403);
    return true;
}
