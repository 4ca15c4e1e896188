// The reward block of a fight that pays out, with the context the result
// window compares against. Reference-counted.
#pragma once

#include <cstdint>
#include <vector>

#include "kite/base/Object.h"
#include "p_item_view.h"

class p_reward : public kite::Object {
public:
    KITE_CREATE(p_reward)
    bool init() { return true; }

    struct Entry {
        uint8_t type = 0;
        uint32_t value = 0;
        uint8_t extra = 0;
    };

    uint32_t firstAmount = 0;
    uint32_t experience = 0;
    uint32_t lastAmount = 0;
    std::vector<Entry> entries;
    uint32_t coins = 0;
    std::vector<p_item_view> views;  // all items first, then all pets
    int8_t stars = 0;
    int16_t previousLevel = 0;  // -1 when the fight was lost
    int64_t previousExperience = 0;
    int32_t previousEnergy = 0;
    int32_t previousDiscoveryTimes = 0;
    int32_t previousBestScore = 0;
};
