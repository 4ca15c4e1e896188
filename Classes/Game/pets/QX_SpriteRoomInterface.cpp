/*
 * onLoadingScene() does nothing here; a call has no effect.
 */
#include "QX_SpriteRoomInterface.h"

void QX_SpriteRoomInterface::onLoadingScene() {}
