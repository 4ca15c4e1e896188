#include "QX_NetStructFight.h"

recvfight* QX_NetStructFight::recvfight_request(QX_MsgBuffer*) { return recvfight::create(); }
