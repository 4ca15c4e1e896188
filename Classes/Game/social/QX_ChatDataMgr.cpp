/*
 * Makes the chat singleton and then queues its start-up requests, and counts how often the chat
 * cache is asked to be cleared.
 */
#include "QX_ChatDataMgr.h"

#include "FunctionRequest.h"
#include "QX_MsgBuffer.h"

void QX_ChatDataMgr::onLoadingScene() {
    getInstance();
    NSGameFunction::sendRequest(12606, 12607);
    NSGameFunction::sendRequest(12608, 12609, [](QX_MsgBuffer& b) { b.writeU8(1); });
    NSGameFunction::sendRequest(12608, 12609, [](QX_MsgBuffer& b) { b.writeU8(3); });
    NSGameFunction::sendRequest(12612, 12613);
}

void QX_ChatDataMgr::clearChatCache() { ++clearCount_; }
