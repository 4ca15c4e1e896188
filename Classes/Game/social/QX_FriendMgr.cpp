/*
 * Queues the friend requests of the loading scene and collects friends and pending requests in two
 * separate lists.
 */
#include "QX_FriendMgr.h"

#include "FunctionRequest.h"
#include "QX_DataFriend.h"
#include "QX_MsgBuffer.h"

// A null is dropped, so this path never puts an empty entry in the list.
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
