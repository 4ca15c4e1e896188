// Makes the node invisible, at once.
#pragma once

#include "kite/actions/InstantAction.h"

namespace kite {

class HideAction : public InstantAction {
public:
    KITE_CREATE(HideAction)
    bool init() { return true; }
    void update(float t) override;
};

}  // namespace kite
