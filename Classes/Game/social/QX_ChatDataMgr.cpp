#include "QX_ChatDataMgr.h"

#include "FunctionRequest.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Singletons.h"

namespace {
QX_ChatDataMgr* g_instance = nullptr;
}

QX_ChatDataMgr* QX_ChatDataMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_ChatDataMgr();
        kite::Singletons::registerReset("QX_ChatDataMgr", [] { QX_ChatDataMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_ChatDataMgr::destroyInstance() {
    QX_ChatDataMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_ChatDataMgr::isAlive() { return g_instance != nullptr; }

void QX_ChatDataMgr::onLoadingScene() {
    getInstance();
    NSGameFunction::sendRequest(12606, 12607);
    NSGameFunction::sendRequest(12608, 12609, [](QX_MsgBuffer& b) { b.writeU8(1); });
    NSGameFunction::sendRequest(12608, 12609, [](QX_MsgBuffer& b) { b.writeU8(3); });
    NSGameFunction::sendRequest(12612, 12613);
}
