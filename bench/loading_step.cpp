// A frame step of the loading scene while replies flow (one queued reply is
// handed to the loading layer in each step) against an idle step of the same
// tree. The replies are 10513: registered by the layer and not counted, so
// the layer stays on screen however many arrive.
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_SceneLoading.h"
#include "SocketHeartBit.h"
#include "kite/base/Log.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// One refill lasts 200 steps at one reply a step, so iteration 1 fills the queue and iteration 201
// is the next to pause.
const int kBatch = 200;

// Built afresh in each benchmark call and torn down after its loop, so neither start-up nor
// teardown is timed.
struct LoadingTree {
    LoopbackGameServer server;
    QX_SceneLoading* layer = nullptr;

    LoadingTree() {
        kite::setLogSilenced(true);
        kite::FileSystem::getInstance()->setResourceRoot(QX_BENCH_RESOURCES);
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
        kite::Director* d = kite::Director::getInstance();
        d->step(1.0f / 60.0f);
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        // Paused so that the heartbeat's scheduled work does not run inside the measured steps.
        d->scheduler()->pauseTarget(socket->getHeartBit());
        // The address is set before the layer exists, so a connection made on its behalf reaches
        // the loopback server.
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        layer = QX_SceneLoading::create();
        d->runningScene()->addChild(layer);
        server.waitForFrames(47);
        // Half a second of frame time is stepped here, untimed, to keep start-up work out of the
        // first measured steps.
        for (int i = 0; i < 30; ++i) d->step(1.0f / 60.0f);
    }
    ~LoadingTree() {
        // The client goes before the server it talks to, and the pool is drained last to free what
        // the resets left in it.
        QX_ClientSocket::destroyInstance();
        server.stop();
        kite::Singletons::resetAll();
        kite::AutoreleasePool::drain();
        kite::setLogSilenced(false);
    }
    void refill() {
        std::vector<unsigned char> all;
        for (int i = 0; i < kBatch; ++i) {
            LoopbackGameServer::Bytes f = LoopbackGameServer::frame(10513, {0, 1});
            all.insert(all.end(), f.begin(), f.end());
        }
        server.push(all);
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Replies arrive asynchronously, so this polls until the batch is queued; the five-second
        // limit keeps a stalled connection from hanging the run.
        while (socket->queuedResponseCount() < static_cast<size_t>(kBatch) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
};

void BM_LoadingStepIdle(benchmark::State& state) {
    LoadingTree tree;
    kite::Director* d = kite::Director::getInstance();
    for (auto _ : state) d->step(1.0f / 60.0f);
}
BENCHMARK(BM_LoadingStepIdle);

void BM_LoadingStepWithReplies(benchmark::State& state) {
    LoadingTree tree;
    kite::Director* d = kite::Director::getInstance();
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    for (auto _ : state) {
        // Refilling only an empty queue makes the count refill() waits for that of its own batch.
        if (socket->queuedResponseCount() == 0) {
            state.PauseTiming();
            tree.refill();
            state.ResumeTiming();
        }
        d->step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_LoadingStepWithReplies);

}  // namespace
