/*
 * Defines onLoadingScene with an empty body, so calling it does nothing.
 */
#include "QX_CommandFriend.h"

void QX_CommandFriend::onLoadingScene() {}
