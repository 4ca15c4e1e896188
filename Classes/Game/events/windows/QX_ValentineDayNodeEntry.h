// The Valentine's day activity button (type 602): the festival's button.
#pragma once

#include "QX_NodeFestivalEntery.h"

class QX_ValentineDayNodeEntry : public QX_NodeFestivalEntery {};
