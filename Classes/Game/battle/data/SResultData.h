// The result a rule fight, a melee battlefield fight or a trainer-road fight
// hands to the battle scene with its record. Every field starts zero or
// empty; the mode fills it, the battle scene and the result window hold it.
//
// The two numbers keep 32 bits: a rank above 255 or a gain above 255 shows
// as sent.
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class SResultData : public kite::Object {
public:
    KITE_CREATE(SResultData)
    bool init() { return true; }
    ~SResultData() override = default;

    kite::RefPtr<kite::ObjectArray> rewards;  // RewardTempleteValue; null when the reply has none
    unsigned char win = 0;                    // 1 when the record's result is not 0
    int type = 0;                             // 11 rule fight, 12 trainer road, 13 melee battlefield
    unsigned int opponentRoleId = 0;
    std::string attackerName;    // the opponent's plate
    std::string defenderName;    // the player's plate
    std::string backgroundName;  // the battle background when not empty
    int firstNumber = 0;         // rule fight: the old rank
    int secondNumber = 0;        // rule fight: the new rank; melee battlefield: the points gained
};
