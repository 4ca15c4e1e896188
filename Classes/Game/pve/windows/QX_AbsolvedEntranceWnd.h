// The chapter battles command entrance (type 303): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_AbsolvedInterface.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"

class QX_AbsolvedEntranceWnd : public QX_EntranceOf<QX_NodeCommandEntrance, QX_AbsolvedInterface> {};
