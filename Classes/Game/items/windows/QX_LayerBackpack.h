// The backpack window, the host of the item cells of its equipment and item
// pages: their refine and level-up windows go on it.
//
// Only the host stands so far: the backpack's pages and tabs are not built.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerBackpack : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerBackpack)
};
