// The item shop entrance button (type 202): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_ItemShopInterface.h"

class QX_ItemShopEntry : public QX_EntranceOf<QX_FunctionEntranceWnd, QX_ItemShopInterface> {};
