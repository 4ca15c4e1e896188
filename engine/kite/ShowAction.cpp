/*
 * Shows the target node on update, whatever the progress; without a target it does nothing.
 */
#include "kite/ShowAction.h"

#include "kite/Node.h"

namespace kite {

void ShowAction::update(float) {
    if (target_) target_->setVisible(true);
}

}  // namespace kite
