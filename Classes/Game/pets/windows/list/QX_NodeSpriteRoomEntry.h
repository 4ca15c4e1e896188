// The sprite room entrance button (type 204): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_SpriteRoomInterface.h"

class QX_NodeSpriteRoomEntry : public QX_EntranceOf<QX_FunctionEntranceWnd, QX_SpriteRoomInterface> {};
