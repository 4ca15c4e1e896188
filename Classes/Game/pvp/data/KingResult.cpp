/*
 * Reads the three result fields into locals and stores them together, so a cut message leaves the
 * earlier result and the cursor as they were.
 */
#include "KingResult.h"

#include "QX_MsgBuffer.h"

bool KingResult::read(QX_MsgBuffer* b) {
    const unsigned int start = b->getReadPos();
    unsigned long long harm = 0;
    unsigned int coin = 0, repu = 0;
    if (b->readU64(&harm) && b->readU32(&coin) && b->readU32(&repu)) {
        harm_ = harm;
        coin_ = coin;
        repu_ = repu;
        return true;
    }
    b->setReadPos(start);
    return false;
}
