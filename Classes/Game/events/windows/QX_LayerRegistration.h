// The sign-in calendar window. Only its making stands so far: create()
// constructs it, runs its initialisation and gives it autoreleased, or null.
// Making one binds its row of the guide's voice lines (key 13).
#pragma once

#include "QX_ResWindow.h"

class QX_LayerRegistration : public QX_ResWindow {
public:
    static QX_LayerRegistration* create();
    bool init() override;
};
