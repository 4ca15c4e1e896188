// The gift information of one kind (first login, online time, level): how many
// of its rewards can be claimed now. Nothing fills it yet.
#pragma once

#include "kite/base/Object.h"

class QX_DailyRewrdInfo : public kite::Object {
public:
    explicit QX_DailyRewrdInfo(int enableCount = 0) : enableCount_(enableCount) {}
    int getEnableCount() const { return enableCount_; }
    void setEnableCount(int count) { enableCount_ = count; }

private:
    int enableCount_;
};
