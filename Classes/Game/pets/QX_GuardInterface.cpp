/*
 * Holds one shared instance, made on demand, and queues the guard request, which has no body.
 */
#include "QX_GuardInterface.h"

#include "FunctionRequest.h"
#include "kite/base/Singletons.h"

namespace {
QX_GuardInterface* g_instance = nullptr;
}

QX_GuardInterface* QX_GuardInterface::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_GuardInterface();
        kite::Singletons::registerReset("QX_GuardInterface", [] { QX_GuardInterface::destroyInstance(); });
    }
    return g_instance;
}

void QX_GuardInterface::destroyInstance() {
    QX_GuardInterface* old = g_instance;
    // Cleared before release(), so a getInstance() call during destruction makes a new object
    // instead of returning the dying one.
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_GuardInterface::isAlive() { return g_instance != nullptr; }

bool QX_GuardInterface::send_PetGuardInfo() {
    getInstance();
    return NSGameFunction::sendRequest(10444, 10445);
}
