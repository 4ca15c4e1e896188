/*
 * Hides the target node on update, whatever the progress; without a target it does nothing.
 */
#include "kite/HideAction.h"

#include "kite/Node.h"

namespace kite {

void HideAction::update(float) {
    if (target_) target_->setVisible(false);
}

}  // namespace kite
