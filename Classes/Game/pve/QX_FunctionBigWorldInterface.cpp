/*
 * Gives onLoadingScene an empty body, so no request is sent here.
 */
#include "QX_FunctionBigWorldInterface.h"

void QX_FunctionBigWorldInterface::onLoadingScene() {}
