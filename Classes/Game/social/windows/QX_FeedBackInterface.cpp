/*
 * Sends the feedback request during loading without waiting for its reply.
 */
#include "QX_FeedBackInterface.h"

#include "QX_Request.h"

void QX_FeedBackInterface::onLoadingScene() {
    QX_Request::send(kFeedbackInfo);
}
