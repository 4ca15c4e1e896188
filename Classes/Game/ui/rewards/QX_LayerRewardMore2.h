// The popup of several rewards as a vertical scroll of a three-column grid
// ("res/reward_layer_more2.ccbi"), first row at the top.
#pragma once

#include "QX_LayerRewardMore.h"

class QX_LayerRewardMore2 : public QX_LayerRewardMore {
public:
    static QX_LayerRewardMore2* create(kite::ObjectArray* rewards);
    bool init(kite::ObjectArray* rewards) override;
    void onResetWnd() override;

    static constexpr const char* kLayoutFile = "res/reward_layer_more2.ccbi";
};
