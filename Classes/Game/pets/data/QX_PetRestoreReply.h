// Folder pets/data: the reader of the restore reply (10476 to
// QX_PetMgr::sendpet_restore), for the restore window that registers for it.
//
// The reply: an 8-bit code; with code 0, a 16-bit count and that many cards
// given back, each {16-bit rank (the quality), 16-bit level, 16-bit type id},
// read as QX_PetView records. A list cut short keeps the whole cards read
// before the cut (logged).
#pragma once

class QX_MsgBuffer;
namespace kite {
class ObjectArray;
}

class QX_PetRestoreReply {
public:
    static constexpr unsigned int kCardSize = 6;

    // Reads the payload at the buffer's cursor: the code, and with code 0 the
    // cards appended to `cards` (may be null). False when the code is missing.
    static bool read(QX_MsgBuffer* payload, unsigned char* code, kite::ObjectArray* cards);
    // The toast of a failure code (1 to 4); null for success and unknown codes.
    static const char* failureText(unsigned char code);
};
