/*
 * A plain delegate is silent: execute() does nothing until a subclass overrides it.
 */
#include "kite/scene/NodeSoundDelegate.h"

namespace kite {

void NodeSoundDelegate::execute(Node*) {}

}  // namespace kite
