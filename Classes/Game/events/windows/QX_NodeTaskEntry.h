// The hover icon of function type 208: the hover icon's look and click; no
// badge of its own until its feature lands.
#pragma once

#include "QX_NodeHoverEntry.h"

class QX_NodeTaskEntry : public QX_NodeHoverEntry {};
