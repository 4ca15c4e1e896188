/*
 * Asks for the trove's record: request 10217, reply 10218.
 */
#include "QX_FunctionTrainerTroveInterface.h"

#include "FunctionRequest.h"

void QX_FunctionTrainerTroveInterface::onLoadingScene() {
    NSGameFunction::sendRequest(10217, 10218);
}
