/*
 * Defines onLoadingScene with an empty body, so calling it does nothing.
 */
#include "QX_CommandHome.h"

void QX_CommandHome::onLoadingScene() {}
