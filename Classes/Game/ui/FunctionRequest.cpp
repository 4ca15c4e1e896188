/*
 * Packs the two ids into one QX_RequestIds and hands the field writer and the result straight
 * through.
 */
#include "FunctionRequest.h"

#include "QX_Request.h"

namespace NSGameFunction {

bool sendRequest(unsigned short id, unsigned short replyId, const std::function<void(QX_MsgBuffer&)>& fields) {
    return QX_Request::send(QX_RequestIds{id, replyId}, fields);
}

}  // namespace NSGameFunction
