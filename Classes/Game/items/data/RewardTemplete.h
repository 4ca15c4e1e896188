// An id and its rewards (RewardTempleteValue): the login reward of one day
// (reply 10140) or the reward of one arena title (config/item/arena_level_reward.xml:
// a `reward` element whose first attribute `Id` is the id, each `values` child
// one reward of type, value and number read in that order; a missing number
// is 1, a missing type or value 0).
#pragma once

#include "QX_ClientData.h"
#include "kite/base/ObjectArray.h"

class RewardTemplete : public QX_ClientData {
public:
    RewardTemplete();
    // Reads a `reward` element; false for one without attributes.
    bool init(QX_XmlNode* node) override;

    virtual unsigned char getID() const { return id_; }
    virtual void setID(unsigned char v) { id_ = v; }
    // The RewardTempleteValue list, in order.
    kite::ObjectArray* getRewardArray() const { return rewards_.get(); }

private:
    unsigned char id_ = 0;
    kite::RefPtr<kite::ObjectArray> rewards_;
};
