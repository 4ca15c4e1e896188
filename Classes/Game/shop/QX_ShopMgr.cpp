#include "QX_ShopMgr.h"

#include "FunctionRequest.h"
#include "kite/base/Singletons.h"

namespace {
QX_ShopMgr* g_instance = nullptr;
}

QX_ShopMgr* QX_ShopMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_ShopMgr();
        kite::Singletons::registerReset("QX_ShopMgr", [] { QX_ShopMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_ShopMgr::destroyInstance() {
    QX_ShopMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_ShopMgr::isAlive() { return g_instance != nullptr; }

bool QX_ShopMgr::sendshop_encounter() {
    getInstance();
    return NSGameFunction::sendRequest(10710, 10711);
}

bool QX_ShopMgr::sendshop_buy_num() {
    getInstance();
    return NSGameFunction::sendRequest(10701, 10702);
}

bool QX_ShopMgr::sendbox_shop_info() {
    getInstance();
    return NSGameFunction::sendRequest(12007, 12008);
}
