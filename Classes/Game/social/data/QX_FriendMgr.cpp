/*
 * Appends non-null records to the request, friend and enemy lists without filtering duplicates,
 * and sends the two list requests, creating the manager before either is sent.
 */
#include "QX_FriendMgr.h"

#include "QX_DataFriend.h"
#include "QX_MsgBuffer.h"

void QX_FriendMgr::addRequest(QX_DataFriend* request) {
    if (request) requests_.emplace_back(request);
}

void QX_FriendMgr::addFriend(QX_DataFriend* data) {
    if (data) friends_.emplace_back(data);
}

bool QX_FriendMgr::sendfriend_get_list(unsigned char list) {
    getInstance();
    return QX_Request::send(kFriendList, [list](QX_MsgBuffer& b) { b.writeU8(list); });
}

bool QX_FriendMgr::sendfriend_add_list() {
    getInstance();
    return QX_Request::send(kAddList);
}

void QX_FriendMgr::addEnemy(QX_DataFriend* data) {
    if (data) enemyList.emplace_back(data);
}
