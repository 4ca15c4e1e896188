/*
 * Ties a new frame to its request, unfilled and stamped with the time.
 */
#include "SocketResponse.h"

SocketResponse::SocketResponse(SocketRequest* request)
    : request_(request), filled_(false), createTime_(std::time(nullptr)) {}
