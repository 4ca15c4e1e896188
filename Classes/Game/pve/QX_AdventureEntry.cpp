#include "QX_AdventureEntry.h"

#include "FunctionRequest.h"

void QX_AdventureEntry::onLoadingScene() {
    NSGameFunction::sendRequest(10518, 10519);
}
