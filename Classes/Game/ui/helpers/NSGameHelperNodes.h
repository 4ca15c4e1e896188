// Node-tree questions of the windows' shared helpers.
#pragma once

#include "kite/scene/Node.h"

namespace NSGameHelper {

// The nearest ancestor of the node (its parent first) that is a T, or null;
// null for a null node.
template <class T>
T* findAncestor(const kite::Node* node) {
    for (kite::Node* n = node != nullptr ? node->parent() : nullptr; n != nullptr; n = n->parent())
        if (T* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

}  // namespace NSGameHelper
