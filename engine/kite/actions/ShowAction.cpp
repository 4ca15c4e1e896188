/*
 * Sets the node's visible flag on its single step.
 */
#include "kite/actions/ShowAction.h"

#include "kite/scene/Node.h"

namespace kite {

void ShowAction::update(float) {
    if (target_) target_->setVisible(true);
}

}  // namespace kite
