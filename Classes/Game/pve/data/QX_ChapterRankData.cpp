/*
 * Decodes one rank row field by field in wire order, stopping at the first field that is cut.
 */
#include "QX_ChapterRankData.h"

#include "QX_MsgBuffer.h"

bool QX_ChapterRankData::readText(QX_MsgBuffer* buffer, std::string& out) {
    const unsigned int at = buffer->getReadPos();
    unsigned short length = 0;
    // With a length of 5 and 3 bytes left, the cursor goes back to before the length, not after
    // it.
    if (!buffer->readU16(&length) || buffer->remaining() < length) {
        buffer->setReadPos(at);
        return false;
    }
    out.assign(reinterpret_cast<const char*>(buffer->data()) + buffer->getReadPos(), length);
    buffer->skip(length);
    return true;
}

bool QX_ChapterRankData::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    return buffer->readU8(&rank_) && buffer->readU32(&roleId_) && buffer->readU16(&lv_) && readText(buffer, name_) &&
           buffer->readU32(&head_) && buffer->readU8(&title_) && buffer->readU8(&isMale_) &&
           readText(buffer, dungeonName_);
}
