// The evolution-skills section: the template's skills of slots 2 to 6, the first at the top, active from their slot's quality.
#pragma once

#include "QX_NodeDeploy.h"

class QX_NodeRankSkills : public QX_NodeDeploy {
public:
    KITE_CREATE(QX_NodeRankSkills)

protected:
    void buildContent() override;
    const char* title() const override { return "进化技能"; }
};
