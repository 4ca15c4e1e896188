// One fighter of a fight record, as the server sends it.
#pragma once

#include <cstdint>

struct p_fighter {
    uint64_t id = 0;
    uint16_t typeId = 0;  // the pet template
    int8_t position = 0;  // 1..6 the player's slots, -1..-6 the enemy's; anything else is no slot
    uint64_t hp = 0;
    uint64_t hpMax = 0;
    uint32_t sp = 0;
    uint8_t rank = 0;

    // Whether the position names a slot of either side.
    static bool isSlot(int position) { return position != 0 && position >= -6 && position <= 6; }
    bool isEnemy() const { return position < 0; }
};
