// The click-sound delegate that menu items make.
#pragma once

#include "SoundDelegate.h"

class MenuSd : public SoundDelegate {
public:
    // A new autoreleased delegate with an empty target sound.
    static MenuSd* create();
};
