// A row of the pet detail read from a layout of its own and measured by it:
// the layout's node "m_pNodeSize" gives the row its content size, by which the
// lists and grids that hold it place their rows. A row declares the member
// with its own (`.member<kite::Node>("m_pNodeSize", &Row::m_pNodeSize)`).
#pragma once

#include "QX_ResWindow.h"

class QX_NodeSizedRow : public QX_ResWindow {
protected:
    // The base window, the layout added and the row sized by its size node (a
    // layout without one leaves the size as it is); false when the layout
    // cannot be read.
    bool initRow(const char* layout);

    kite::Node* m_pNodeSize = nullptr;
};
