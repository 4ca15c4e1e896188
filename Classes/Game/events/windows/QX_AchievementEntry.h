// The hover icon of function type 206. After the hover icon's redraw its
// second flag shows the achievements waiting to be claimed (status 3) of the
// task interface; with none, or without the interface, both flags are hidden.
// Both event marks are hidden in every case.
#pragma once

#include "QX_NodeHoverEntry.h"

class QX_AchievementEntry : public QX_NodeHoverEntry {
public:
    void onResetWnd() override;
};
