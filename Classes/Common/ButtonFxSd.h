// A click-sound delegate of its own kind; it plays as SoundDelegate does.
#pragma once

#include "SoundDelegate.h"

class ButtonFxSd : public SoundDelegate {
public:
    // A new autoreleased delegate with an empty target sound.
    static ButtonFxSd* create();
};
