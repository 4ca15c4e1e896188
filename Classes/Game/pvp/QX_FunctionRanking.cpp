/*
 * The loading hook is empty, so it sends no request.
 */
#include "QX_FunctionRanking.h"

void QX_FunctionRanking::onLoadingScene() {}
