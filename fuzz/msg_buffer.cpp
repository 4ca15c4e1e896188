// Arbitrary bytes through every reader of the message buffer, in an order the input chooses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QX_MsgBuffer.h"

// Fills one buffer with the content bytes, then runs one operation for each op byte, so each
// starts from the read position the last one left. The byte modulo 12 picks the operation, and
// some cases use it again as a length, distance or position: 28 picks case 4 and asks for 28
// bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first bytes drive the operations, the rest is the content.
    size_t ops = data[0] % 32 + 1;
    // With data[0] = 40 and size 6, 9 operations become 5 and the buffer stays empty; a one-byte
    // input runs none.
    if (ops > size - 1) ops = size - 1;
    const uint8_t* op = data + 1;
    QX_MsgBuffer b;
    for (size_t i = 1 + ops; i < size; ++i) b.writeU8(data[i]);
    unsigned char scratch[64];
    for (size_t i = 0; i < ops; ++i) {
        switch (op[i] % 12) {
            case 0: b.readU8(scratch); break;
            case 1: b.readU16(scratch); break;
            case 2: b.readU32(scratch); break;
            case 3: b.readU64(scratch); break;
            case 4: b.Read(scratch, op[i] % sizeof scratch); break;
            case 5: { char* s = b.ReadString(); if (s) { (void)std::strlen(s); std::free(s); } break; }
            case 6: b.skip(op[i]); break;
            case 7: b.skipU8(); break;
            case 8: b.skipU16(); break;
            case 9: b.skipU32().skipU64(); break;
            case 10: b.setReadPos(op[i]); break;
            default: {
                QX_MsgBuffer copy = b;
                copy.Write(scratch, op[i] % sizeof scratch);
                copy.WriteEnd();
                (void)(copy == b);
                break;
            }
        }
    }
    return 0;
}
