// A scene: the root of a tree that the director runs.
//
// Scenes ignore the anchor for their position (as layers do), with the anchor
// at (0.5, 0.5) and the window size as content size.
#pragma once

#include "kite/scene/Node.h"

namespace kite {

class Scene : public Node {
public:
    KITE_CREATE(Scene)
    bool init() override;
};

}  // namespace kite
