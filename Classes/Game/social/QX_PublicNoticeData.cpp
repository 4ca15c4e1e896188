/*
 * Makes the singleton, then queues request 10302 with one zero u32 as body.
 */
#include "QX_PublicNoticeData.h"

#include "FunctionRequest.h"
#include "QX_MsgBuffer.h"

bool QX_PublicNoticeData::sendmessage_notice() {
    getInstance();
    return NSGameFunction::sendRequest(10302, 10303, [=](QX_MsgBuffer& b) { b.writeU32(0); });
}
