// The login notice board the home scene shows after the data load. What it
// shows belongs to the notices; so far it is an empty window.
#pragma once

#include "QX_ResWindow.h"

class QX_LoginNotice : public QX_ResWindow {
public:
    KITE_CREATE(QX_LoginNotice)
};
