/*
 * Parses an entry into locals and assigns them only after the last field was read, so a cut entry
 * cannot mix new hit points with an old name. Otherwise the cursor returns to the start.
 */
#include "KingBossState.h"

#include "QX_EventHarm.h"
#include "QX_MsgBuffer.h"

bool KingBossState::read(QX_MsgBuffer* b) {
    const unsigned int start = b->getReadPos();
    unsigned char id = 0, male = 0, title = 0;
    unsigned long long cur = 0, max = 0;
    std::string name;
    unsigned int head = 0;
    if (b->readU8(&id) && b->readU64(&cur) && b->readU64(&max) && QX_EventHarm::readText(b, name) &&
        b->readU8(&male) && b->readU8(&title) && b->readU32(&head)) {
        id_ = id;
        curHp_ = cur;
        maxHp_ = max;
        name_ = std::move(name);
        male_ = male;
        title_ = title;
        head_ = head;
        return true;
    }
    b->setReadPos(start);
    return false;
}
