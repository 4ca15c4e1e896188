// One fight: both teams, the steps in play order, the enemy's boss slots and
// the result. Reference-counted: whoever shows the fight holds it.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "p_action.h"
#include "p_fighter.h"

class recvfight : public kite::Object {
public:
    KITE_CREATE(recvfight)
    bool init() { return true; }

    static constexpr int kDemoFightType = 10;
    static constexpr int kTagLength = 6;

    std::vector<p_fighter> fighters;  // wire order
    std::vector<p_action> actions;    // play order
    // Character i is '1' when enemy slot i + 1 holds a boss; always 6 characters.
    std::string bossTag = "000000";
    int8_t result = 0;  // 1: the player's side won
    int fightType = 0;  // set by the caller

    int getFightType() const { return fightType; }
    void setFightType(int type) { fightType = type; }
    bool isWon() const { return result == 1; }
    // Whether enemy slot (1..6) is a boss slot.
    bool isBossSlot(int slot) const {
        return slot >= 1 && slot <= kTagLength && static_cast<size_t>(slot) <= bossTag.size() && bossTag[slot - 1] == '1';
    }
    bool hasBoss() const { return bossTag.find('1') != std::string::npos; }

    // What the replay window calls to play the fight again (the target is held weakly).
    void setReplayCallback(kite::Object* target, kite::CallHandler handler) {
        replayTarget_ = target;
        replayHandler_ = handler;
    }
    kite::Object* replayTarget() const { return replayTarget_.get(); }
    kite::CallHandler replayHandler() const { return replayHandler_; }

private:
    kite::WeakRef<kite::Object> replayTarget_;
    kite::CallHandler replayHandler_ = nullptr;
};
