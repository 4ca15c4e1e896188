// The invite window of the settings list. Only the empty window stands so far:
// the invite feature's pages are not built yet.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerInviteHelp : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerInviteHelp)
    bool init() override { return QX_ResWindow::init(); }
};
