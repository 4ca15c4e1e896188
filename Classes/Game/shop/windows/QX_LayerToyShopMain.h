// The toy shop window, the host of the equipment draw's six cards.
//
// Only what the cards call stands so far: onChooseEquip records the position
// a face-down card asks to draw; the shop's pages and its draw request are
// not built.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerToyShopMain : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerToyShopMain)
    // A face-down card at that position (its tag) asks to be drawn.
    void onChooseEquip(int position);
    int getLastChosen() const { return lastChosen_; }
    int getChooseCount() const { return chooseCount_; }

private:
    int lastChosen_ = -1;
    int chooseCount_ = 0;
};
