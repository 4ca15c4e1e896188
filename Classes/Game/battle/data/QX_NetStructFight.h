// The fight-record reader and the record it builds. Only the fight type
// stands so far: the record's content is read with the battle, and until then
// the reader reads nothing and hands back an empty record.
#pragma once

#include "kite/base/Object.h"

class QX_MsgBuffer;

// One fight record. The login code sets its fight type (10: the demo fight).
class recvfight : public kite::Object {
public:
    KITE_CREATE(recvfight)
    bool init() { return true; }
    int getFightType() const { return fightType_; }
    void setFightType(int type) { fightType_ = type; }

    static constexpr int kDemoFightType = 10;

private:
    int fightType_ = 0;
};

// Built on the stack and dropped after use.
class QX_NetStructFight {
public:
    // The record read from the buffer's cursor on (autoreleased; nothing is read yet).
    recvfight* recvfight_request(QX_MsgBuffer* buffer);
};
