// One top-eight report of the arena (a reply 10807 entry): the two players'
// names, their numbers (only the first is shown), the replay id and the server
// time of the fight. Copied by value.
#pragma once

#include <string>

class QX_MsgBuffer;

struct p_pvp_replay_info {
    std::string firstName;
    std::string secondName;
    unsigned short firstNumber = 0;
    unsigned short secondNumber = 0;
    unsigned long long replayId = 0;
    unsigned int time = 0;

    // {str first name, str second name, u16, u16, u64 replay id, u32 time}; an
    // absent string reads as empty. False when a number is cut (what was read stays).
    bool read(QX_MsgBuffer* buffer);
};
