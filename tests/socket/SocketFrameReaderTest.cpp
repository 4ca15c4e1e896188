// Cutting a byte stream into frames, however the network splits it.
#include "SocketFrameReader.h"

#include <gtest/gtest.h>
#include <vector>

#include "LoopbackGameServer.h"

namespace {

typedef std::vector<unsigned char> Bytes;

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Feeds the stream in pieces of `piece` bytes and collects every frame as (id, body).
std::vector<std::pair<unsigned short, Bytes>> cut(const Bytes& stream, size_t piece,
                                                  SocketFrameReader::Result* last) {
    // One reader takes all the pieces, so a frame cut by a piece border must be held over from one
    // append to the next.
    SocketFrameReader reader;
    std::vector<std::pair<unsigned short, Bytes>> out;
    SocketFrameReader::Result r = SocketFrameReader::kNeedMore;
    // piece must be above zero, or the loop would not advance. The last piece is cut to what is
    // left: 11 bytes in pieces of 5 go in as 5, 5 and 1.
    for (size_t at = 0; at < stream.size(); at += piece) {
        reader.append(stream.data() + at, std::min(piece, stream.size() - at));
        SocketFrameReader::Frame f;
        // One piece can complete several frames, so the reader is drained before more is appended.
        // The body is copied at once because f is reused by the next call.
        while ((r = reader.next(f)) == SocketFrameReader::kFrame)
            out.emplace_back(f.id, Bytes(f.body, f.body + f.bodyLength));
        if (r == SocketFrameReader::kBadLength) break;
    }
    if (last) *last = r;
    return out;
}

}  // namespace

TEST(SocketFrameReader, FramesComeOutWholeAndInOrderForEveryPieceSize) {
    Bytes payload(2995);
    // 7 and 256 share no factor, so 256 neighbouring bytes all differ and a lost or shifted byte
    // shows in the comparison.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<unsigned char>(i * 7);
    // The frames take 9, 5, 3000 and 6 bytes. With pieces of 1024, the first piece holds two whole
    // frames and 1010 bytes of the third.
    Bytes stream = join({LoopbackGameServer::frame(10014, {0, 0, 0, 1}), LoopbackGameServer::frame(10013),
                         LoopbackGameServer::frame(10402, payload), LoopbackGameServer::frame(0xFFFF, {9})});
    for (size_t piece : {size_t(1), size_t(2), size_t(3), size_t(5), size_t(1024), stream.size()}) {
        SCOPED_TRACE(piece);
        SocketFrameReader::Result last;
        auto frames = cut(stream, piece, &last);
        ASSERT_EQ(frames.size(), 4u);
        EXPECT_EQ(last, SocketFrameReader::kNeedMore);
        EXPECT_EQ(frames[0].first, 10014);
        // The body leaves out the length field: a zero byte, then the id high byte first (10014 is
        // 0x271E), then the payload.
        EXPECT_EQ(frames[0].second, (Bytes{0, 0x27, 0x1E, 0, 0, 0, 1}));
        EXPECT_EQ(frames[1].second, (Bytes{0, 0x27, 0x1D}));  // no payload
        EXPECT_EQ(frames[2].first, 10402);
        EXPECT_EQ(frames[2].second.size(), 2998u);
        EXPECT_EQ(Bytes(frames[2].second.begin() + 3, frames[2].second.end()), payload);
        EXPECT_EQ(frames[3].first, 0xFFFF);
    }
}

TEST(SocketFrameReader, LengthBelowTheHeaderTurnsTheStreamBad) {
    struct Case {
        Bytes lengthField;
        unsigned int bad;
    } cases[] = {{{0x00, 0x00}, 0}, {{0x00, 0x01}, 1}, {{0x00, 0x02}, 2}, {{0x00, 0x04}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        // The zeros after the length field ensure that the bad result does not hinge on waiting
        // for bytes.
        Bytes stream = join({LoopbackGameServer::frame(10002, {1}), c.lengthField, {0, 0, 0, 0, 0, 0}});
        SocketFrameReader::Result last;
        auto frames = cut(stream, 3, &last);
        ASSERT_EQ(frames.size(), 1u);  // the good frame before it still comes out
        EXPECT_EQ(last, SocketFrameReader::kBadLength);
        SocketFrameReader reader;
        reader.append(stream.data(), stream.size());
        SocketFrameReader::Frame f;
        EXPECT_EQ(reader.next(f), SocketFrameReader::kFrame);
        // The bad length is reported only when its own frame is reached, not when it is appended.
        EXPECT_EQ(reader.next(f), SocketFrameReader::kBadLength);
        EXPECT_EQ(reader.badLength(), c.bad);
        // Bad for good: more bytes do not revive it.
        reader.append(LoopbackGameServer::frame(1).data(), 5);
        EXPECT_EQ(reader.next(f), SocketFrameReader::kBadLength);
    }
    // Five bytes is the smallest frame there is.
    SocketFrameReader::Result last;
    EXPECT_EQ(cut({0x00, 0x05, 0x00, 0x27, 0x1D}, 1, &last).size(), 1u);
}

TEST(SocketFrameReader, PartialFrameWaitsAndIsKeptAcrossAppends) {
    // 305 bytes in all, 0x0131, so both bytes of the length field matter and the first append
    // brings only half of it.
    Bytes f = LoopbackGameServer::frame(10002, Bytes(300, 0xAB));
    SocketFrameReader reader;
    SocketFrameReader::Frame out;
    reader.append(f.data(), 1);
    EXPECT_EQ(reader.next(out), SocketFrameReader::kNeedMore);
    reader.append(f.data() + 1, 200);
    EXPECT_EQ(reader.next(out), SocketFrameReader::kNeedMore);
    EXPECT_EQ(reader.buffered(), 201u);
    reader.append(f.data() + 201, f.size() - 201);
    ASSERT_EQ(reader.next(out), SocketFrameReader::kFrame);
    // The total counts the two length bytes as well as the 303 of the body.
    EXPECT_EQ(out.totalLength(), f.size());
    EXPECT_EQ(reader.buffered(), 0u);
}
