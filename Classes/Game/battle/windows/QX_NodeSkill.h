// The holder of one effect layout, shown at double size. What it holds is
// built from the action managers' shared layout cache; a layout that cannot
// be read leaves it empty.
#pragma once

#include "kite/scene/Node.h"

class QX_NodeSkill : public kite::Node {
public:
    KITE_CREATE(QX_NodeSkill)
    static constexpr float kScale = 2.0f;
    bool init() override;
    // The effect's content (null when its layout could not be read).
    kite::Node* getContent() const { return content_; }
    void setContent(kite::Node* content);

private:
    kite::Node* content_ = nullptr;
};
