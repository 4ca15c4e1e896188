// A reward strip of reward cards (QX_RewardDataDetail elements; any other
// element ends the walk), of the card size, centred like the reward strip.
#pragma once

#include "QX_LayerRewardContainer.h"

class QX_LayerRewardCardContainer : public QX_LayerRewardContainer {
public:
    using QX_LayerRewardContainer::init;
    static QX_LayerRewardCardContainer* create(kite::ObjectArray* details) {
        return kite::createAutoreleased<QX_LayerRewardCardContainer>(details);
    }
    bool init(kite::ObjectArray* details) override;
};
