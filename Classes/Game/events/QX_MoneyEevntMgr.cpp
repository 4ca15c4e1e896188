#include "QX_MoneyEevntMgr.h"

#include "FunctionRequest.h"
#include "kite/base/Singletons.h"

namespace {
QX_MoneyEevntMgr* g_instance = nullptr;
}

QX_MoneyEevntMgr* QX_MoneyEevntMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_MoneyEevntMgr();
        kite::Singletons::registerReset("QX_MoneyEevntMgr", [] { QX_MoneyEevntMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_MoneyEevntMgr::destroyInstance() {
    QX_MoneyEevntMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_MoneyEevntMgr::isAlive() { return g_instance != nullptr; }

bool QX_MoneyEevntMgr::sendactivity_energy() {
    getInstance();
    return NSGameFunction::sendRequest(11943, 11944);
}
