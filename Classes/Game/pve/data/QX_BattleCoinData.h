// The trainer trove's record (reply 10218 of the trove's own request): the
// fights used today and the server time at which the cool-down ends (0 after
// construction).
#pragma once

#include "QX_ServerData.h"

class QX_BattleCoinData : public QX_ServerData {
public:
    static constexpr unsigned int kWireSize = 6;
    // {u16 used, u32 cool-down end}; false (nothing changed) when cut.
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned short getTimes() const { return times_; }
    virtual void setTimes(unsigned short times) { times_ = times; }
    virtual unsigned int getCoolDown() const { return coolDown_; }
    virtual void setCoolDown(unsigned int end) { coolDown_ = end; }

private:
    unsigned short times_ = 0;
    unsigned int coolDown_ = 0;
};
