/*
 * Clears the node's visible flag on its single step.
 */
#include "kite/actions/HideAction.h"

#include "kite/scene/Node.h"

namespace kite {

void HideAction::update(float) {
    if (target_) target_->setVisible(false);
}

}  // namespace kite
