/*
 * Executing this delegate does nothing; the node is ignored.
 */
#include "kite/NodeSoundDelegate.h"

namespace kite {

void NodeSoundDelegate::execute(Node*) {}

}  // namespace kite
