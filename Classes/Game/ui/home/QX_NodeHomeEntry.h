// The home command entrance (type 301): accepts only the home interface; the
// level look only; a click goes home (the interface's goFunctionHome).
#pragma once

#include "QX_CommandHome.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"

class QX_NodeHomeEntry : public QX_EntranceOf<QX_NodeCommandEntrance, QX_CommandHome> {};
