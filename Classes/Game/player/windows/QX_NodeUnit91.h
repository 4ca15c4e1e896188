// A row without layout whose two handlers do nothing. No setting kind names it.
#pragma once

#include "QX_ResWindow.h"

class QX_NodeUnit91 : public QX_ResWindow {
public:
    KITE_CREATE(QX_NodeUnit91)
    bool init() override { return QX_ResWindow::init(); }
    void on91AppClick(kite::Object*, unsigned int) {}
    void onBBSClick(kite::Object*, unsigned int) {}
};
