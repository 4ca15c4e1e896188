/*
 * Two factories for the framework's windows: the entry is built around this interface, while the
 * function window takes only constants.
 */
#include "QX_SpriteRoomInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodePetList.h"
#include "QX_NodeSpriteRoomEntry.h"

NSGameFunction::CCFunctionWnd* QX_SpriteRoomInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeSpriteRoomEntry>(this); }

QX_ResWindow* QX_SpriteRoomInterface::createFunctionDialog() { return QX_NodePetList::create(0, 0, 1); }
