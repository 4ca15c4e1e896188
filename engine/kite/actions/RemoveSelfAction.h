// Removes the node from its parent, at once (with cleanup unless told otherwise).
#pragma once

#include "kite/actions/InstantAction.h"

namespace kite {

class RemoveSelfAction : public InstantAction {
public:
    static RemoveSelfAction* create(bool cleanup = true);
    void update(float t) override;
    bool cleans() const { return cleanup_; }

private:
    bool cleanup_ = true;
};

}  // namespace kite
