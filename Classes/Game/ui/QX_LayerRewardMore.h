// The popup of several rewards. Only the least stands so far: it keeps a copy
// of the reward list (RewardTempleteValue records), switches the role
// header's buttons off under "QX_LayerRewardMore" while it exists, and closes
// through the window stack's pop. The reward cells are not drawn yet.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"

class QX_LayerRewardMore : public QX_ResWindow {
public:
    using QX_ResWindow::init;
    QX_LayerRewardMore();
    ~QX_LayerRewardMore() override;

    static QX_LayerRewardMore* create(kite::ObjectArray* rewards);
    virtual bool init(kite::ObjectArray* rewards);

    kite::ObjectArray* getRewards() const { return rewards_.get(); }

    static constexpr const char* kName = "QX_LayerRewardMore";

private:
    kite::RefPtr<kite::ObjectArray> rewards_;
};
