/*
 * Buffers received bytes and cuts them into frames without copying each body. append() compacts
 * and extends the storage, next() only moves start_ forward, and a bad length stops next() until
 * reset().
 */
#include "SocketFrameReader.h"

#include <cstring>

SocketFrameReader::SocketFrameReader() : start_(0), badLength_(0), badZero_(false) { bytes_.reserve(4096); }

void SocketFrameReader::append(const unsigned char* data, size_t length) {
    if (length == 0 || data == nullptr) return;
    // Drop the bytes already handed out before growing, so the storage stays
    // about one frame plus one read in size.
    if (start_ > 0) {
        size_t left = bytes_.size() - start_;
        if (left > 0) std::memmove(bytes_.data(), bytes_.data() + start_, left);
        bytes_.resize(left);
        start_ = 0;
    }
    bytes_.insert(bytes_.end(), data, data + length);
}

SocketFrameReader::Result SocketFrameReader::next(Frame& frame) {
    if (bad()) return kBadLength;
    size_t left = bytes_.size() - start_;
    if (left < 2) return kNeedMore;
    const unsigned char* p = bytes_.data() + start_;
    // Bytes 0x01 0x02 give 1 * 256 + 2 = 258, so the frame is complete once 258 bytes are
    // buffered.
    unsigned int total = (static_cast<unsigned int>(p[0]) << 8) | p[1];
    if (total < kHeaderLength) {
        badLength_ = total;
        badZero_ = total == 0;
        return kBadLength;
    }
    if (left < total) return kNeedMore;
    frame.body = p + 2;
    frame.bodyLength = total - 2;
    // Reading p[3] and p[4] relies on both checks above: total is at least 5, and that many bytes
    // are present.
    frame.id = static_cast<unsigned short>((static_cast<unsigned int>(p[3]) << 8) | p[4]);
    start_ += total;
    return kFrame;
}

void SocketFrameReader::reset() {
    bytes_.clear();
    start_ = 0;
    badLength_ = 0;
    badZero_ = false;
}
