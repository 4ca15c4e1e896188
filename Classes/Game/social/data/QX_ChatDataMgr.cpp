#include "QX_ChatDataMgr.h"

#include "QX_MsgBuffer.h"

void QX_ChatDataMgr::onLoadingScene() {
    getInstance();
    QX_Request::send(kGagList);
    QX_Request::send(kRecentTalk, [](QX_MsgBuffer& b) { b.writeU8(1); });
    QX_Request::send(kRecentTalk, [](QX_MsgBuffer& b) { b.writeU8(3); });
    QX_Request::send(kOfflineTalk);
}

void QX_ChatDataMgr::clearChatCache() { ++clearCount_; }
