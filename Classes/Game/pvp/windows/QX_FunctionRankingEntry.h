// The rankings entrance button (type 210): accepts only its interface; the
// level look and the entrance button's click.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionRanking.h"

class QX_FunctionRankingEntry : public QX_EntranceOf<QX_FunctionEntranceWnd, QX_FunctionRanking> {};
