#include "SocketRequest.h"

SocketRequest::SocketRequest() : replyId_(0), owner_(nullptr), func_(nullptr) {}
