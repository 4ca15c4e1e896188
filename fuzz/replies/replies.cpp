// Arbitrary reply bodies for every registered owner of a game-server message
// id, through the client's real receive path: the frame reader and the reply
// queue of the receive side, then the per-frame dispatch on the main thread.
// The input's layout and the rows are described in ReplyTable.h.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "ClientSocketProbe.h"
#include "FuzzEngine.h"
#include "QX_ClientSocket.h"
#include "QX_MsgBuffer.h"
#include "ReplyTable.h"
#include "SocketFrameReader.h"
#include "SocketHandler.h"
#include "SocketResponse.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace replyfuzz {

namespace {

std::vector<std::unique_ptr<Row>>& table() {
    static std::vector<std::unique_ptr<Row>> rows;
    return rows;
}

// The largest body a frame can carry (its length field counts 5 header bytes).
constexpr size_t kMaxBody = 0xFFFF - 5;
constexpr unsigned kOwnersDieFirst = 1u << 0;
constexpr unsigned kTwice = 1u << 1;

// The owner a reader row registers: hands each reply's payload to the reader.
class ReaderOwner : public kite::Object {
public:
    ReaderOwner(Context* context, std::shared_ptr<const Reader> read) : context_(context), read_(std::move(read)) {}
    void onMsgRecv(kite::Object*, SocketResponse* response) {
        if (response == nullptr) return;
        QX_MsgBuffer* b = response->getMsgBuffer();
        b->setReadPos(0);
        b->skipU16().skipU8().skipU16();  // length, flag, id
        (*read_)(*context_, b);
    }

private:
    Context* context_;  // the input's, which releases the owner before it ends
    std::shared_ptr<const Reader> read_;
};

Row& push(unsigned short id, const char* name, std::function<void(Context&)> setup) {
    table().push_back(std::unique_ptr<Row>(new Row{id, name ? name : "", std::move(setup), 0, nullptr}));
    return *table().back();
}

}  // namespace

std::vector<const Row*> rows() {
    std::vector<const Row*> out;
    for (const std::unique_ptr<Row>& r : table()) out.push_back(r.get());
    std::sort(out.begin(), out.end(),
              [](const Row* a, const Row* b) { return a->id != b->id ? a->id < b->id : a->name < b->name; });
    return out;
}

// Every id the game registers has a row, so a game id among the readers' own
// ids stops the target here rather than meet a stand-in.
Row& addRow(unsigned short id, const char* name, std::function<void(Context&)> setup) {
    if (id >= kFirstReaderId) {
        std::fprintf(stderr, "fuzz: the row %u \"%s\" has an id of the reader rows' own\n", id, name ? name : "");
        std::abort();
    }
    return push(id, name, std::move(setup));
}

Row& addReaderRow(unsigned short id, const char* name, Reader read) {
    if (id < kFirstReaderId) {
        std::fprintf(stderr, "fuzz: the reader row \"%s\" has the id %u, below the readers' own ids\n",
                     name ? name : "", id);
        std::abort();
    }
    std::shared_ptr<const Reader> reader = std::make_shared<const Reader>(std::move(read));
    return push(id, name, [id, reader](Context& c) {
        ReaderOwner* owner = c.hold(new ReaderOwner(&c, reader));
        owner->release();  // held by the context alone
        c.client()->registerResponseObject(id, QX_SOCKET_HANDLER(ReaderOwner::onMsgRecv), owner);
    });
}

}  // namespace replyfuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<const replyfuzz::Row*> rows = replyfuzz::rows();
    if (size < 3 || rows.empty()) return 0;
    const unsigned short id = static_cast<unsigned short>((data[0] << 8) | data[1]);
    const unsigned flags = data[2];
    const uint8_t* body = data + 3;
    const size_t bodySize = std::min(size - 3, replyfuzz::kMaxBody);

    // The row of the id (bits 4-7 choose among several); an id without one
    // comes with the owners of another row, which must not receive it.
    std::vector<const replyfuzz::Row*> ofId;
    for (const replyfuzz::Row* r : rows)
        if (r->id == id) ofId.push_back(r);
    const replyfuzz::Row* row = ofId.empty() ? rows[id % rows.size()] : ofId[(flags >> 4) % ofId.size()];

    const long before = qxfuzz::startEngine();
    QX_ClientSocket* client = QX_ClientSocket::getInstance();
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    const std::vector<kite::Node*> untouched = scene->children();
    replyfuzz::Context context(client, scene);
    row->setup(context);
    if (client->registeredCount() == 0) {
        std::fprintf(stderr, "fuzz: the row %u \"%s\" registered no owner\n", row->id, row->name.c_str());
        std::abort();
    }

    // The frame as the server sends it: total length, flag 0, id, body.
    const size_t total = bodySize + 5;
    std::unique_ptr<unsigned char[]> frame(new unsigned char[total]);
    frame[0] = static_cast<unsigned char>(total >> 8);
    frame[1] = static_cast<unsigned char>(total);
    frame[2] = 0;
    frame[3] = data[0];
    frame[4] = data[1];
    if (bodySize) std::copy(body, body + bodySize, frame.get() + 5);
    SocketFrameReader reader;
    bool good = qxtest::ClientSocketProbe::receive(client, reader, frame.get(), total);
    if (flags & replyfuzz::kTwice) good = qxtest::ClientSocketProbe::receive(client, reader, frame.get(), total) && good;
    if (!good) std::abort();  // a well-framed stream never turns bad

    auto ownersDie = [&] {
        context.release();
        if (kite::Director* d = kite::Director::existing()) {
            if (kite::Scene* s = d->runningScene()) {
                std::vector<kite::Node*> added;
                for (kite::Node* c : s->children())
                    if (std::find(untouched.begin(), untouched.end(), c) == untouched.end()) added.push_back(c);
                for (kite::Node* c : added) c->removeFromParent(true);
            }
        }
        QX_ClientSocket::destroyInstance();
    };
    if (flags & replyfuzz::kOwnersDieFirst) ownersDie();
    // One reply per frame; a few more for what the handlers start.
    qxfuzz::stepFrames(6);
    if (QX_ClientSocket::isAlive() && QX_ClientSocket::getInstance()->queuedResponseCount() != 0) {
        std::fprintf(stderr, "fuzz: replies left undelivered after the frames\n");
        std::abort();
    }
    // The clock on to the end of what the reply started (bounded by the row's seconds).
    for (float t = 0; t < row->clock && !(row->ended && row->ended(context)); t += replyfuzz::kClockFrame) {
        context.setElapsed(t);
        kite::Director::getInstance()->step(replyfuzz::kClockFrame);
        kite::AutoreleasePool::drain();
    }
    ownersDie();
    qxfuzz::stopEngine(before);
    return 0;
}
