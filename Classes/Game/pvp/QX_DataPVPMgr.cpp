#include "QX_DataPVPMgr.h"

#include "FunctionRequest.h"
#include "kite/base/Singletons.h"

namespace {
QX_DataPVPMgr* g_instance = nullptr;
}

QX_DataPVPMgr* QX_DataPVPMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_DataPVPMgr();
        kite::Singletons::registerReset("QX_DataPVPMgr", [] { QX_DataPVPMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_DataPVPMgr::destroyInstance() {
    QX_DataPVPMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_DataPVPMgr::isAlive() { return g_instance != nullptr; }

bool QX_DataPVPMgr::sendpvp_get_list() {
    getInstance();
    return NSGameFunction::sendRequest(10801, 10802);
}
