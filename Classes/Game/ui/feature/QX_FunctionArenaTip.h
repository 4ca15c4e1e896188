// The arena's variant of the unlock tip: a full-screen touch blocker under the
// layout; go returns home and pops the tip from the window stack, close pops it.
// Nothing in the game creates it.
#pragma once

#include "QX_FunctionUnlockTip.h"

class QX_FunctionArenaTip : public QX_FunctionUnlockTip {
public:
    // The autoreleased tip, or null when the layout cannot be read.
    static QX_FunctionArenaTip* create(const char* layout);
    virtual bool init(const char* layout);
    using QX_ResWindow::init;

    void onGoIndexClick(kite::Object* sender) override;
    void onCloseClick(kite::Object* sender) override;
};
