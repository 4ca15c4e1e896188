// The picture book entrance button (type 106): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_ShowPicInterface.h"

class QX_NodeShowPicEntry : public QX_EntranceOf<QX_FunctionEntranceWnd, QX_ShowPicInterface> {};
