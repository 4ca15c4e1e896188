// The skills section: the template's skills of slots 0 (normal) and 1 (big).
#pragma once

#include "QX_NodeDeploy.h"

class QX_NodeEnterSkills : public QX_NodeDeploy {
public:
    KITE_CREATE(QX_NodeEnterSkills)

protected:
    void buildContent() override;
    const char* title() const override { return "技能"; }
};
