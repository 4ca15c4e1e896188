// The click sound of a menu item or a button: plays its target sound once as
// an effect through the audio front end, or the default click (entry 4 of
// BGM.xml, column "filepath") when it has no target. Nothing plays when the
// resulting path is empty (no target and no such entry).
//
// Menu items keep a MenuSd and buttons a ButtonSd (made on their first click
// or on setSoundFile); ButtonFxSd is the same delegate under a third name.
#pragma once

#include "kite/ui/ClickSoundDelegate.h"

class SoundDelegate : public kite::ClickSoundDelegate {
public:
    // The entry of BGM.xml that holds the default click.
    static constexpr unsigned short kDefaultClickEntry = 4;

    void execute(kite::Node* sender) override;
};
