// The receive side's framing over arbitrary byte streams cut at arbitrary points.
//
// Input: one byte choosing how many cut points follow, the cut points (one byte
// each, a piece length), then the stream. The stream is handed to the receive
// side in those pieces, with a handler registered for every id. Whatever the
// cuts, the responses queued must be exactly the frames a one-pass parse of the
// whole stream finds, each whole and laid out as a handler reads it, and the
// stream must turn bad exactly where that parse finds a length below 5.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "SocketChannel.h"
#include "SocketFrameReader.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"

namespace {

struct Owner : kite::Object {
    void onMsg(kite::Object*, SocketResponse*) {}
};

struct Expected {
    unsigned short id;
    const uint8_t* frame;  // the whole frame, length field included
    size_t total;
};

// One pass over the whole stream: the frames before the end or a bad length.
bool referenceParse(const uint8_t* s, size_t n, std::vector<Expected>& out) {
    size_t at = 0;
    while (n - at >= 2) {
        size_t total = (static_cast<size_t>(s[at]) << 8) | s[at + 1];
        if (total < 5) return false;
        if (n - at < total) break;
        out.push_back(Expected{static_cast<unsigned short>((s[at + 3] << 8) | s[at + 4]), s + at, total});
        at += total;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (kite::setLogSilenced(true), true);
    (void)quiet;
    if (size == 0) return 0;
    size_t cuts = data[0] % 16;
    if (cuts > size - 1) cuts = size - 1;
    const uint8_t* cutLengths = data + 1;
    const uint8_t* stream = data + 1 + cuts;
    size_t streamSize = size - 1 - cuts;

    std::vector<Expected> expected;
    bool goodStream = referenceParse(stream, streamSize, expected);

    std::shared_ptr<SocketChannel> channel = std::make_shared<SocketChannel>();
    Owner* owner = new Owner();
    for (const Expected& e : expected)
        channel->registerCallback(e.id, QX_SOCKET_HANDLER(Owner::onMsg), owner);

    SocketFrameReader reader;
    size_t at = 0;
    bool good = true;
    for (size_t i = 0; good && at < streamSize; ++i) {
        size_t piece = i < cuts ? cutLengths[i] : streamSize - at;
        if (piece > streamSize - at) piece = streamSize - at;
        // A copy of exactly the piece, so reading past it is caught.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[piece + 1]);
        if (piece) std::memcpy(copy.get(), stream + at, piece);
        good = channel->consumeReceived(reader, copy.get(), piece);
        at += piece;
    }
    if (streamSize == 0) good = channel->consumeReceived(reader, stream, 0);
    // The stream turns bad exactly where the one-pass parse does (once it is all in).
    if (at == streamSize && good != goodStream) std::abort();

    size_t index = 0;
    bool empty = false;
    while (SocketResponse* r = channel->takeReply(&empty)) {
        // One registration per distinct id: one response per frame, in stream order.
        if (index >= expected.size() || expected[index].id != r->getRequest()->getReplyId()) std::abort();
        const Expected& e = expected[index++];
        const QX_MsgBuffer* b = r->getMsgBuffer();
        // Body length (total - 2), then the body: the frame without its length field.
        if (!r->isFilled() || b->size() != e.total) std::abort();
        size_t body = e.total - 2;
        if (b->data()[0] != ((body >> 8) & 0xFF) || b->data()[1] != (body & 0xFF)) std::abort();
        if (std::memcmp(b->data() + 2, e.frame + 2, body) != 0) std::abort();
        r->release();
    }
    if (index != expected.size()) std::abort();
    channel->shutdown();
    owner->release();
    return 0;
}
