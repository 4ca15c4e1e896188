/*
 * Supplies the sprite room's entry node through buildEntry and does nothing while a scene loads.
 */
#include "QX_SpriteRoomInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeSpriteRoomEntry.h"

void QX_SpriteRoomInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_SpriteRoomInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeSpriteRoomEntry>(this); }
