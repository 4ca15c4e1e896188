/*
 * Reads one report entry from the message in wire order; the chained reads stop at the first cut
 * number, so the fields after it keep their old values.
 */
#include "p_pvp_replay_info.h"

#include <cstdlib>

#include "QX_MsgBuffer.h"

namespace {

std::string readText(QX_MsgBuffer* b) {
    char* text = b->ReadString();
    std::string out = text ? text : "";
    // The text is copied before its buffer is freed, and free accepts the null of an absent
    // string.
    std::free(text);
    return out;
}

}  // namespace

bool p_pvp_replay_info::read(QX_MsgBuffer* b) {
    if (b == nullptr) return false;
    firstName = readText(b);
    secondName = readText(b);
    return b->readU16(&firstNumber) && b->readU16(&secondNumber) && b->readU64(&replayId) && b->readU32(&time);
}
