// The base of layers that host foldable sections (QX_NodeDeploy): a section's
// title was touched, with that section's tag.
#pragma once

#include "kite/scene/Layer.h"

class QX_LayerDeploy : public kite::Layer {
public:
    virtual void onClickNode(int tag) = 0;
};
