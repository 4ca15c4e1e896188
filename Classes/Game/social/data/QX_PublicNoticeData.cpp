/*
 * Sends the notice request with a constant zero as its body.
 */
#include "QX_PublicNoticeData.h"

#include "QX_MsgBuffer.h"

bool QX_PublicNoticeData::sendmessage_notice() {
    getInstance();
    return QX_Request::send(kNotices, [](QX_MsgBuffer& b) { b.writeU32(0); });
}
