/*
 * The loading hook is empty, so it sends no request.
 */
#include "QX_Championship.h"

void QX_Championship::onLoadingScene() {}
