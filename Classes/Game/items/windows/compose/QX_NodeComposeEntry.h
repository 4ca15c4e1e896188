// The compose entrance button (type 201): accepts only the compose interface;
// the level look only.
#pragma once

#include "QX_ComposeInterface.h"
#include "QX_EntranceOf.h"
#include "QX_FunctionEntranceWnd.h"

class QX_NodeComposeEntry : public QX_EntranceOf<QX_FunctionEntranceWnd, QX_ComposeInterface> {};
