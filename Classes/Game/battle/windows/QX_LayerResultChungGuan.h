// The result window of a tower fight: the block's first amount as coins, its
// last amount (berries) in the experience label, and what dropped; no
// level-up popup, no stars; the buttons of the chapter battle's window.
#pragma once

#include "QX_LayerResultPve.h"

class QX_LayerResultChungGuan : public QX_LayerResultPve {
public:
    static constexpr const char* kTowerWin = "res/pve_layer_towerwin.ccbi";
    static constexpr const char* kTowerLose = "res/pve_layer_towerfail.ccbi";

    static QX_LayerResultChungGuan* create(recvfight* record, p_reward* block) {
        return kite::createAutoreleased<QX_LayerResultChungGuan>(record, block);
    }

protected:
    const char* layoutFor(bool won) const override { return won ? kTowerWin : kTowerLose; }
    void fill() override;
};
