// Makes the node visible, at once.
#pragma once

#include "kite/actions/InstantAction.h"

namespace kite {

class ShowAction : public InstantAction {
public:
    KITE_CREATE(ShowAction)
    bool init() { return true; }
    void update(float t) override;
};

}  // namespace kite
