// One reward card of the random compose windows: template id, kind (1 item,
// 2 pet), rank and level.
#pragma once

#include "kite/base/Object.h"

class QX_RewardDataDetail : public kite::Object {
public:
    KITE_CREATE(QX_RewardDataDetail)
    bool init() { return true; }

    unsigned short getTemplateID() const { return templateId_; }
    void setTemplateID(unsigned short v) { templateId_ = v; }
    unsigned short getKind() const { return kind_; }
    void setKind(unsigned short v) { kind_ = v; }
    unsigned short getRank() const { return rank_; }
    void setRank(unsigned short v) { rank_ = v; }
    unsigned int getLevel() const { return level_; }
    void setLevel(unsigned int v) { level_ = v; }

private:
    unsigned short templateId_ = 0;
    unsigned short kind_ = 0;
    unsigned short rank_ = 0;
    unsigned int level_ = 1;
};
