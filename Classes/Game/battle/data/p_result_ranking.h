// The result of an arena duel: won or not, the opponent's ranking row, the
// ranks after and before, and the gain. Reference-counted: the row is
// retained, since the arena data that made it is rebuilt by the loading scene.
#pragma once

#include "QX_DataPVPRank.h"
#include "kite/base/Object.h"

class p_result_ranking : public kite::Object {
public:
    KITE_CREATE(p_result_ranking)
    bool init() { return true; }

    unsigned char win = 0;
    kite::RefPtr<QX_DataPVPRank> target;
    unsigned short newRank = 0;
    unsigned short oldRank = 0;
    unsigned int gain = 0;
};
