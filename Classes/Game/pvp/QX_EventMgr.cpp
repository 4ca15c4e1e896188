/*
 * Keeps one manager, made on first use, whose reset hook is registered each time one is made.
 * Destroying it nulls the pointer, so the next call makes a new one.
 */
#include "QX_EventMgr.h"
#include "FunctionRequest.h"

#include "kite/base/Singletons.h"

namespace {
QX_EventMgr* g_eventMgr = nullptr;
}

QX_EventMgr* QX_EventMgr::getInstence() {
    if (g_eventMgr == nullptr) {
        g_eventMgr = new QX_EventMgr();
        kite::Singletons::registerReset("QX_EventMgr", [] { QX_EventMgr::destroyInstance(); });
    }
    return g_eventMgr;
}

void QX_EventMgr::destroyInstance() {
    delete g_eventMgr;
    g_eventMgr = nullptr;
}

void QX_EventMgr::saveEvent() {}

bool QX_EventMgr::sendworldboss_open_time() {
    getInstence();
    return NSGameFunction::sendRequest(12450, 12451);
}
