// The toy shop entrance button (type 203): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_ToyShopInterface.h"

class QX_NodeCallShopEntry : public QX_EntranceOf<QX_FunctionEntranceWnd, QX_ToyShopInterface> {};
