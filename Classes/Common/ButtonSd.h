// The click-sound delegate that control buttons make.
#pragma once

#include "SoundDelegate.h"

class ButtonSd : public SoundDelegate {
public:
    // A new autoreleased delegate with an empty target sound.
    static ButtonSd* create();
};
