// One received frame for one registered handler.
//
// Its buffer holds the frame as every handler reads it: body length (16 bits,
// the frame's total minus 2), flag (8 bits), message id (16 bits), payload.
// The request names the owner and handler and is retained for the response's
// lifetime. A response is filled completely on the receive thread before it is
// queued, and read only on the main thread afterwards.
#pragma once

#include <ctime>

#include "QX_MsgBuffer.h"
#include "SocketRequest.h"
#include "kite/base/Object.h"

class SocketResponse : public kite::Object {
public:
    // Retains the request (may be null).
    explicit SocketResponse(SocketRequest* request = nullptr);

    QX_MsgBuffer* getMsgBuffer() { return &buffer_; }
    const QX_MsgBuffer* getMsgBuffer() const { return &buffer_; }
    SocketRequest* getRequest() const { return request_.get(); }

    bool isFilled() const { return filled_; }
    void setFilled(bool filled) { filled_ = filled; }
    // Wall-clock seconds since the epoch at creation.
    time_t getCreateTime() const { return createTime_; }

private:
    QX_MsgBuffer buffer_;
    kite::RefPtr<SocketRequest> request_;
    bool filled_;
    time_t createTime_;
};
