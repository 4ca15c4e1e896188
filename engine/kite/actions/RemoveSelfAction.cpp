/*
 * Takes the node out of its parent on the action's single step, passing on the cleanup choice made
 * at creation.
 */
#include "kite/actions/RemoveSelfAction.h"

#include "kite/scene/Node.h"

namespace kite {

RemoveSelfAction* RemoveSelfAction::create(bool cleanup) {
    RemoveSelfAction* a = new RemoveSelfAction();
    a->cleanup_ = cleanup;
    a->autorelease();
    return a;
}

void RemoveSelfAction::update(float) {
    if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace kite
