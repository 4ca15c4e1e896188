/*
 * Defines onLoadingScene with an empty body, so calling it does nothing.
 */
#include "QX_CommandFormation.h"

void QX_CommandFormation::onLoadingScene() {}
