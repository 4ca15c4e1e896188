// The friends window. Only the empty window stands so far, with the flag it
// is built with (the friends command gives false): the friend pages are not
// built yet.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerFriend : public QX_ResWindow {
public:
    static QX_LayerFriend* create(bool flag) { return kite::createAutoreleased<QX_LayerFriend>(flag); }
    using QX_ResWindow::init;
    virtual bool init(bool flag) {
        flag_ = flag;
        return QX_ResWindow::init();
    }
    bool getFlag() const { return flag_; }

private:
    bool flag_ = false;
};
