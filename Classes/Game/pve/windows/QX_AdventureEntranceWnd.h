// The running mini-game command entrance (type 304): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_AdventureEntry.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"

class QX_AdventureEntranceWnd : public QX_EntranceOf<QX_NodeCommandEntrance, QX_AdventureEntry> {};
