/*
 * Holds one shared instance, made on demand, and queues the list request through it.
 */
#include "QX_DataShowPic.h"

#include "FunctionRequest.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Singletons.h"

namespace {
QX_DataShowPic* g_instance = nullptr;
}

QX_DataShowPic* QX_DataShowPic::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_DataShowPic();
        kite::Singletons::registerReset("QX_DataShowPic", [] { QX_DataShowPic::destroyInstance(); });
    }
    return g_instance;
}

void QX_DataShowPic::destroyInstance() {
    QX_DataShowPic* old = g_instance;
    // The pointer is cleared before release(), so isAlive() is already false for code that runs
    // during destruction.
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_DataShowPic::isAlive() { return g_instance != nullptr; }

bool QX_DataShowPic::sendgather_get_list(unsigned char kind) {
    getInstance();
    // kind is captured by value and written unchecked as the one-byte body.
    return NSGameFunction::sendRequest(11601, 11602, [=](QX_MsgBuffer& b) { b.writeU8(kind); });
}
