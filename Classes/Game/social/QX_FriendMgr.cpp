#include "QX_FriendMgr.h"

#include "FunctionRequest.h"
#include "QX_DataFriend.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Singletons.h"

namespace {
QX_FriendMgr* g_friendMgr = nullptr;
}

QX_FriendMgr* QX_FriendMgr::getInstance() {
    if (g_friendMgr == nullptr) {
        g_friendMgr = new QX_FriendMgr();
        kite::Singletons::registerReset("QX_FriendMgr", [] { QX_FriendMgr::destroyInstance(); });
    }
    return g_friendMgr;
}

void QX_FriendMgr::destroyInstance() {
    QX_FriendMgr* m = g_friendMgr;
    g_friendMgr = nullptr;
    if (m) m->release();
}

bool QX_FriendMgr::isAlive() { return g_friendMgr != nullptr; }

void QX_FriendMgr::addRequest(QX_DataFriend* request) {
    if (request) requests_.emplace_back(request);
}

void QX_FriendMgr::addFriend(QX_DataFriend* data) {
    if (data) friends_.emplace_back(data);
}

bool QX_FriendMgr::sendfriend_get_list(unsigned char list) {
    getInstance();
    return NSGameFunction::sendRequest(11701, 11702, [list](QX_MsgBuffer& b) { b.writeU8(list); });
}

bool QX_FriendMgr::sendfriend_add_list() {
    getInstance();
    return NSGameFunction::sendRequest(11711, 11712);
}
