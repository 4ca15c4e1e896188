#include "QX_FriendMgr.h"

#include "FunctionRequest.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Singletons.h"

namespace {
QX_FriendMgr* g_instance = nullptr;
}

QX_FriendMgr* QX_FriendMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_FriendMgr();
        kite::Singletons::registerReset("QX_FriendMgr", [] { QX_FriendMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_FriendMgr::destroyInstance() {
    QX_FriendMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_FriendMgr::isAlive() { return g_instance != nullptr; }

bool QX_FriendMgr::sendfriend_get_list(unsigned char list) {
    getInstance();
    return NSGameFunction::sendRequest(11701, 11702, [=](QX_MsgBuffer& b) { b.writeU8(list); });
}

bool QX_FriendMgr::sendfriend_add_list() {
    getInstance();
    return NSGameFunction::sendRequest(11711, 11712);
}
