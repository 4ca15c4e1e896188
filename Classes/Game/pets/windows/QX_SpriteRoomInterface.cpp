#include "QX_SpriteRoomInterface.h"

#include "QX_NodeSpriteRoomEntry.h"
#include "FunctionEntryBuild.h"

void QX_SpriteRoomInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_SpriteRoomInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeSpriteRoomEntry>(this); }
