/*
 * Parses an entry into a temporary record and moves it over this one only when each field was
 * read, in wire order.
 */
#include "KingBossInfo.h"

#include "QX_EventHarm.h"
#include "QX_MsgBuffer.h"

bool KingBossInfo::read(QX_MsgBuffer* b) {
    const unsigned int start = b->getReadPos();
    KingBossInfo r;
    if (b->readU8(&r.id_) && b->readU64(&r.maxHp_) && b->readU16(&r.rank_) && QX_EventHarm::readText(b, r.name_) &&
        b->readU8(&r.male_) && b->readU8(&r.title_) && b->readU32(&r.head_)) {
        *this = std::move(r);
        return true;
    }
    b->setReadPos(start);
    return false;
}
