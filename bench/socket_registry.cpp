// The socket client's reply registry at 10 and at 10 000 owners.
//
// Register + unregister: every owner registers its reply id and lets it go
// again; constant-time registration makes 1 000 times the owners cost 1 000
// times as much (growth exponent 1). Per reply: with the owners registered, a
// burst of 100 frames for registered ids goes through the receive side (frame
// reader, the lookup of the frame's owners by id, one response queued each)
// and the dispatcher hands each to its owner; 10 000 owners must cost within
// 1.2x of 10 per reply. Unregistering while 1 000 replies of another owner
// wait in the queue costs the same as with an empty queue.
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "BenchRatio.h"
#include "ClientSocketProbe.h"
#include "QX_ClientSocket.h"
#include "SocketFrameReader.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"

namespace {

const unsigned short kFirstId = 20000;
const int kBurst = 100;

struct Owner : kite::Object {
    long seen = 0;
    void onMsg(kite::Object*, SocketResponse*) { ++seen; }
};

std::vector<kite::RefPtr<Owner>> owners(int n) {
    std::vector<kite::RefPtr<Owner>> all;
    all.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) all.push_back(kite::RefPtr<Owner>::adopt(new Owner()));
    return all;
}

// A burst of small frames, their ids spread over the n registered ids.
std::vector<unsigned char> burst(int n) {
    std::vector<unsigned char> all;
    for (int i = 0; i < kBurst; ++i) {
        const unsigned short id = static_cast<unsigned short>(kFirstId + (i * 7919) % n);
        unsigned char f[16] = {0, 16, 0, static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id & 0xFF)};
        for (int k = 5; k < 16; ++k) f[k] = static_cast<unsigned char>(i + k);
        all.insert(all.end(), f, f + sizeof f);
    }
    return all;
}

void endClient() {
    QX_ClientSocket::destroyInstance();
    kite::AutoreleasePool::drain();
}

void BM_RegisterUnregister(benchmark::State& state) {
    kite::setLogSilenced(true);
    const int n = static_cast<int>(state.range(0));
    std::vector<kite::RefPtr<Owner>> all = owners(n);
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            socket->registerResponseObject(kFirstId + i, QX_SOCKET_HANDLER(Owner::onMsg), all[i].get());
        for (int i = 0; i < n; ++i) socket->unregisterResponseObject(kFirstId + i, all[i].get());
    }
    state.SetItemsProcessed(state.iterations() * n);
    endClient();
}
BENCHMARK(BM_RegisterUnregister)->Arg(10)->Arg(10000);

void BM_ReplyWithOwners(benchmark::State& state) {
    kite::setLogSilenced(true);
    const int n = static_cast<int>(state.range(0));
    std::vector<kite::RefPtr<Owner>> all = owners(n);
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    for (int i = 0; i < n; ++i)
        socket->registerResponseObject(kFirstId + i, QX_SOCKET_HANDLER(Owner::onMsg), all[i].get());
    const std::vector<unsigned char> bytes = burst(n);
    SocketFrameReader reader;
    for (auto _ : state) {
        qxtest::ClientSocketProbe::receive(socket, reader, bytes.data(), bytes.size());
        for (int k = 0; k < kBurst; ++k) socket->dispatchResponseCallbacks(0);
    }
    long seen = 0;
    for (const auto& o : all) seen += o->seen;
    if (seen != static_cast<long>(state.iterations()) * kBurst) state.SkipWithError("replies lost");
    state.SetItemsProcessed(state.iterations() * kBurst);
    endClient();
}
BENCHMARK(BM_ReplyWithOwners)->Arg(10)->Arg(10000);

// Ten owners register and unregister while another owner's 1 000 replies wait undelivered.
void BM_RegisterUnregisterBesideQueue(benchmark::State& state) {
    kite::setLogSilenced(true);
    const int n = 10;
    std::vector<kite::RefPtr<Owner>> all = owners(n + 1);
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    const unsigned short waiting = kFirstId + n;
    socket->registerResponseObject(waiting, QX_SOCKET_HANDLER(Owner::onMsg), all[n].get());
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 1000; ++i) {
        unsigned char f[8] = {0, 8, 0, static_cast<unsigned char>(waiting >> 8),
                              static_cast<unsigned char>(waiting & 0xFF), 1, 2, 3};
        bytes.insert(bytes.end(), f, f + sizeof f);
    }
    SocketFrameReader reader;
    qxtest::ClientSocketProbe::receive(socket, reader, bytes.data(), bytes.size());
    if (socket->queuedResponseCount() != 1000) state.SkipWithError("replies not queued");
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            socket->registerResponseObject(kFirstId + i, QX_SOCKET_HANDLER(Owner::onMsg), all[i].get());
        for (int i = 0; i < n; ++i) socket->unregisterResponseObject(kFirstId + i, all[i].get());
    }
    state.SetItemsProcessed(state.iterations() * n);
    endClient();
}
BENCHMARK(BM_RegisterUnregisterBesideQueue);

QX_BENCH_GROWTH("register + unregister, 10000 / 10 owners", "BM_RegisterUnregister/10000",
                "BM_RegisterUnregister/10", 1000.0, 1.1);
QX_BENCH_RATIO("register + unregister beside 1000 queued / empty", "BM_RegisterUnregisterBesideQueue",
               "BM_RegisterUnregister/10", 1.2);
QX_BENCH_RATIO("per reply, 10000 / 10 owners", "BM_ReplyWithOwners/10000", "BM_ReplyWithOwners/10", 1.2);

}  // namespace
