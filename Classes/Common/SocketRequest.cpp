/*
 * Starts a request with no reply id, owner or handler.
 */
#include "SocketRequest.h"

SocketRequest::SocketRequest() : replyId_(0), ownerKey_(nullptr), func_(nullptr) {}
