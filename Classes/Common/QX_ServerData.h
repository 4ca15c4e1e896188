// Base of every record read from a game-server reply.
#pragma once

#include "kite/base/Object.h"

class QX_MsgBuffer;

class QX_ServerData : public kite::Object {
public:
    QX_ServerData() {}
    ~QX_ServerData() override {}
    // Reads the record from the reply; true when it was read.
    virtual bool read(QX_MsgBuffer* buffer) = 0;
};
