// The hover icon of function type 107 (meal-time energy): accepts only its
// interface. Its tick (every frame) runs the window tick and, once a second of
// a seconds count shared by every entry, glows while a meal window is open and
// unclaimed (the morning's, else the noon's, else the evening's) and its "_2"
// key is false; once all three windows are claimed it unschedules itself. A
// click puts the meal window in the place of the home scene's current window.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_NodeHoverEntry.h"
#include "QX_RecoveryEnergyInterface.h"

class QX_NodeRecoveryEnergyEntry : public QX_EntranceOf<QX_NodeHoverEntry, QX_RecoveryEnergyInterface> {
public:
    void tick(float dt) override;
    void onEntranceClicked(kite::Object* sender) override;
    // The glow at that server time.
    static bool glowAt(unsigned int serverTime);
    static void resetAccumulator() { accumulated_ = 0; }

private:
    static float accumulated_;
};
