// One thing a fight dropped: an item (count 1 or more) or a pet (count -1).
#pragma once

#include <cstdint>

class RewardTempleteValue;

struct p_item_view {
    uint16_t templateId = 0;
    uint16_t first = 0;
    uint16_t second = 0;
    int32_t count = 0;  // signed: -1 marks a pet (the fight's wire count is 16 bits, all bits set)

    bool isPet() const { return count < 1; }
    // 2 for a pet, 1 for an item.
    unsigned char rewardType() const { return isPet() ? 2 : 1; }
    // One pet, or the item's count.
    unsigned int rewardNumber() const { return isPet() ? 1u : static_cast<unsigned int>(count); }
};
