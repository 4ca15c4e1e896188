/*
 * onLoadingScene() has an empty body, so calling it changes nothing.
 */
#include "QX_ShowPicInterface.h"

void QX_ShowPicInterface::onLoadingScene() {}
