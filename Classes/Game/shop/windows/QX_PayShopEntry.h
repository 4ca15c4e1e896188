// The hover icon of function type 104 (no badge): a touch asks for the day
// pay multiplier again (11964) before it opens the recharge shop.
#pragma once

#include "QX_NodeHoverEntry.h"

class QX_PayShopEntry : public QX_NodeHoverEntry {
public:
    void onEntranceClicked(kite::Object* sender) override;
};
