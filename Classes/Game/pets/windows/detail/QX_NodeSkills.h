// The combined-skills section: the template's destinies of slots 0 to 4 in a two-column grid by slot.
#pragma once

#include "QX_NodeDeploy.h"

class QX_NodeSkills : public QX_NodeDeploy {
public:
    KITE_CREATE(QX_NodeSkills)

protected:
    void buildContent() override;
    const char* title() const override { return "组合技"; }
};
