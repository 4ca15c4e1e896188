// One step of a fight record: who acts, with which template, on whom, and
// what it changes. The step keeps its template alive.
#pragma once

#include <array>
#include <cstdint>

#include "QX_Action.h"
#include "kite/base/Object.h"

struct p_action {
    static constexpr int kMaxTargets = 7;
    // Hit flags.
    static constexpr uint8_t kFlagHit8 = 0x04;   // also plays template 8
    static constexpr uint8_t kFlagHit7 = 0x08;   // also plays template 7
    static constexpr uint8_t kFlagDeath = 0x10;  // the unit dies
    static constexpr uint8_t kFlagStun = 0x20;   // also plays template 6 and stuns
    static constexpr uint8_t kFlagCritical = 0x40;

    int8_t unit = 0;
    uint8_t actionId = 0;            // the wire's id, kept when the table lacks it
    kite::RefPtr<QX_Action> action;  // null when the table lacks the id
    std::array<int8_t, kMaxTargets> targets{};  // ended by the first 0
    int8_t spChange = 0;
    int32_t hpChange = 0;
    uint8_t flags = 0;

    int targetCount() const {
        int n = 0;
        while (n < kMaxTargets && targets[n] != 0) ++n;
        return n;
    }
    bool has(uint8_t flag) const { return (flags & flag) != 0; }
};
