#include "QX_PublicNoticeData.h"

#include "FunctionRequest.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Singletons.h"

namespace {
QX_PublicNoticeData* g_instance = nullptr;
}

QX_PublicNoticeData* QX_PublicNoticeData::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_PublicNoticeData();
        kite::Singletons::registerReset("QX_PublicNoticeData", [] { QX_PublicNoticeData::destroyInstance(); });
    }
    return g_instance;
}

void QX_PublicNoticeData::destroyInstance() {
    QX_PublicNoticeData* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_PublicNoticeData::isAlive() { return g_instance != nullptr; }

bool QX_PublicNoticeData::sendmessage_notice() {
    getInstance();
    return NSGameFunction::sendRequest(10302, 10303, [=](QX_MsgBuffer& b) { b.writeU32(0); });
}
