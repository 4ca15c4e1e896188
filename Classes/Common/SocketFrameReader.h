// Cuts a game-server byte stream into frames.
//
// The stream is a sequence of frames: a 16-bit big-endian total length (the two
// length bytes included), an 8-bit flag, a 16-bit message id and the payload.
// Bytes are appended in whatever pieces the network delivers them; next() hands
// out each complete frame's body (everything after the length field) in order.
//
// A length field below 5 describes a frame without a message id: such a stream
// cannot be followed any further (the next frame's start is unknown), so the
// reader turns bad for good and the caller closes the link.
//
// Both the socket client's receive thread and the loopback test server use it.
// Not thread-safe: one reader belongs to one reading thread.
#pragma once

#include <cstddef>
#include <vector>

class SocketFrameReader {
public:
    static const unsigned int kHeaderLength = 5;  // length (2) + flag (1) + id (2)

    enum Result {
        kFrame,      // a whole frame is in `frame`
        kNeedMore,   // not enough bytes yet for the next frame
        kBadLength,  // the next frame's length field is below kHeaderLength
    };

    // One frame's body as a view into the reader's own storage; valid until the
    // next call of append() or reset().
    struct Frame {
        const unsigned char* body = nullptr;  // flag, id, payload
        unsigned int bodyLength = 0;          // total length minus 2 (at least 3)
        unsigned short id = 0;
        unsigned int totalLength() const { return bodyLength + 2; }
    };

    SocketFrameReader();

    void append(const unsigned char* data, size_t length);
    Result next(Frame& frame);

    // The length field of the frame that made the reader bad (0 while good).
    unsigned int badLength() const { return badLength_; }
    bool bad() const { return badLength_ != 0 || badZero_; }
    // Bytes appended and not yet handed out as frames.
    size_t buffered() const { return bytes_.size() - start_; }
    void reset();

private:
    std::vector<unsigned char> bytes_;
    size_t start_;  // first byte not yet handed out
    unsigned int badLength_;
    bool badZero_;  // a length field of 0 (badLength_ cannot tell it from "good")
};
