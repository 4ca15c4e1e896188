/*
 * Queues request 10132 with reply 10133 and ignores the queueing result.
 */
#include "QX_FeedBackInterface.h"

#include "FunctionRequest.h"

void QX_FeedBackInterface::onLoadingScene() {
    NSGameFunction::sendRequest(10132, 10133);
}
