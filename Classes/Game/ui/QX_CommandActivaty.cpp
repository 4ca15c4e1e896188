/*
 * Defines onLoadingScene with an empty body, so calling it does nothing.
 */
#include "QX_CommandActivaty.h"

void QX_CommandActivaty::onLoadingScene() {}
