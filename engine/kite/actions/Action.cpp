/*
 * Remembers the target from start to stop; ActionManager::addAction refuses an action whose target
 * is still set.
 */
#include "kite/actions/Action.h"

namespace kite {

Action::Action() = default;
Action::~Action() = default;

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

}  // namespace kite
