// The reply readers of the feature framework (the feature interface's and the
// feature window's onMsgRecv) over arbitrary byte streams through the receive
// side, and over arbitrary single bodies handed straight to them.
//
// Input: the stream the server sends. Every whole frame must reach both
// readers' onMsgDeliver with its own id and the cursor at its payload; a body
// too short for an id must deliver nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_MsgBuffer.h"
#include "SocketChannel.h"
#include "SocketFrameReader.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"

namespace {

struct Got {
    int id;
    std::vector<uint8_t> payload;
};

std::vector<uint8_t> rest(QX_MsgBuffer* b) {
    const unsigned int at = b->getReadPos();
    return at < b->size() ? std::vector<uint8_t>(b->data() + at, b->data() + b->size()) : std::vector<uint8_t>();
}

class Interface : public NSGameFunction::CCFunctionInterface {
public:
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override {}
    void onMsgDeliver(int id, QX_MsgBuffer* b) override { got.push_back(Got{id, rest(b)}); }
    std::vector<Got> got;
};

class Window : public NSGameFunction::CCFunctionWnd {
public:
    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override {
        storeDataSource(source);
        return true;
    }
    void onMsgDeliver(int id, QX_MsgBuffer* b) override { got.push_back(Got{id, rest(b)}); }
    std::vector<Got> got;
};

struct Frame {
    unsigned short id;
    std::vector<uint8_t> payload;
};

// The whole frames of the stream before its end or a length below 5.
void referenceParse(const uint8_t* s, size_t n, std::vector<Frame>& out) {
    size_t at = 0;
    while (n - at >= 2) {
        size_t total = (static_cast<size_t>(s[at]) << 8) | s[at + 1];
        if (total < 5 || n - at < total) return;
        out.push_back(Frame{static_cast<unsigned short>((s[at + 3] << 8) | s[at + 4]),
                            std::vector<uint8_t>(s + at + 5, s + at + total)});
        at += total;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (kite::setLogSilenced(true), true);
    (void)quiet;

    Interface* function = new Interface();
    Window* window = new Window();
    window->setDataSource(function);

    // 1. The input as one body handed straight to both readers.
    {
        kite::RefPtr<SocketResponse> response = kite::RefPtr<SocketResponse>::adopt(new SocketResponse());
        for (size_t i = 0; i < size; ++i) response->getMsgBuffer()->writeU8(data[i]);
        function->onMsgRecv(nullptr, response.get());
        window->onMsgRecv(nullptr, response.get());
        const size_t expected = size >= 5 ? 1 : 0;
        if (function->got.size() != expected || window->got.size() != expected) std::abort();
        if (expected) {
            const int id = (data[3] << 8) | data[4];
            if (function->got[0].id != id || window->got[0].id != id) std::abort();
            if (function->got[0].payload != std::vector<uint8_t>(data + 5, data + size)) std::abort();
            if (window->got[0].payload != function->got[0].payload) std::abort();
        }
        function->got.clear();
        window->got.clear();
    }

    // 2. The input as a stream through the receive side, both readers registered for every id.
    std::vector<Frame> frames;
    referenceParse(data, size, frames);
    std::shared_ptr<SocketChannel> channel = std::make_shared<SocketChannel>();
    for (const Frame& f : frames) {
        channel->registerCallback(f.id, QX_SOCKET_HANDLER(Interface::onMsgRecv), function);
        channel->registerCallback(f.id, QX_SOCKET_HANDLER(Window::onMsgRecv), window);
    }
    SocketFrameReader reader;
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size + 1]);
    if (size) std::memcpy(copy.get(), data, size);
    channel->consumeReceived(reader, copy.get(), size);
    bool empty = false;
    while (SocketResponse* r = channel->takeReply(&empty)) {
        SocketRequest* handler = r->getRequest();
        (handler->getOwner()->*handler->getFunc())(nullptr, r);
        r->release();
    }
    // Each distinct id was registered once per reader, so each reader gets every frame once, in order.
    if (function->got.size() != frames.size() || window->got.size() != frames.size()) std::abort();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (function->got[i].id != frames[i].id || function->got[i].payload != frames[i].payload) std::abort();
        if (window->got[i].id != frames[i].id || window->got[i].payload != frames[i].payload) std::abort();
    }
    channel->shutdown();
    window->release();
    function->release();
    return 0;
}
