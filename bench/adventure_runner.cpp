// The adventure runner's frame step: the window open on a headless scene with
// its four scenery layers filled, stepped one frame at a time (every piece
// moves, the ones that left the screen are recycled), against the same tree
// with the window's schedules and actions stopped (an idle step over as many
// nodes). The goal is at most twice the idle step and under 1 % of a 16.7 ms
// frame. Before timing, 10 000 frames run once and the live objects and
// pieces are counted before and after: recycling must leave both as they were.
// Declared-layout mode: every layout is built from its window's declaration.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "BenchRatio.h"
#include "QX_AdventureEntry.h"
#include "QX_LayerRuningCool.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLongRun = 10000;

struct Root {
    std::string base;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_runner_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

// A running scene holding an open runner window (the interface kept by the caller).
QX_LayerRuningCool* openRunner(kite::RefPtr<QX_AdventureEntry>& entry) {
    static Root root;
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
    kite::FileSystem::getInstance()->setSearchPaths({});
    kite::FileSystem::getInstance()->setResourceRoot(root.base);
    kite::FileSystem::getInstance()->setWritablePath(root.base + "writable/");
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::Scene* scene = kite::HeadlessScreen::start();
    entry = kite::RefPtr<QX_AdventureEntry>::adopt(new QX_AdventureEntry());
    auto* runner = dynamic_cast<QX_LayerRuningCool*>(entry->createFunctionDialog());
    if (runner == nullptr) return nullptr;
    scene->addChild(runner);
    kite::Director::getInstance()->step(kFrame);
    kite::AutoreleasePool::drain();
    return runner;
}

void closeRunner(kite::RefPtr<QX_AdventureEntry>& entry) {
    kite::Director::getInstance()->runningScene()->removeAllChildren();
    entry = nullptr;
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}

void BM_RunnerFrameStep(benchmark::State& state) {
    kite::RefPtr<QX_AdventureEntry> entry;
    QX_LayerRuningCool* runner = openRunner(entry);
    if (runner == nullptr) {
        state.SkipWithError("the runner was not built");
        return;
    }
    kite::Director* d = kite::Director::getInstance();
    const long objectsBefore = kite::Object::liveCount();
    const size_t piecesBefore = runner->pieceCount();
    for (int i = 0; i < kLongRun; ++i) {
        d->step(kFrame);
        kite::AutoreleasePool::drain();
    }
    const long grown = kite::Object::liveCount() - objectsBefore;
    const long piecesGrown = static_cast<long>(runner->pieceCount()) - static_cast<long>(piecesBefore);
    for (auto _ : state) d->step(kFrame);
    state.counters["pieces"] = static_cast<double>(piecesBefore);
    state.counters["objects_grown"] = static_cast<double>(grown < 0 ? -grown : grown);
    state.counters["pieces_grown"] = static_cast<double>(piecesGrown < 0 ? -piecesGrown : piecesGrown);
    closeRunner(entry);
}
BENCHMARK(BM_RunnerFrameStep)->Unit(benchmark::kMicrosecond);

void BM_RunnerIdleStep(benchmark::State& state) {
    kite::RefPtr<QX_AdventureEntry> entry;
    QX_LayerRuningCool* runner = openRunner(entry);
    if (runner == nullptr) {
        state.SkipWithError("the runner was not built");
        return;
    }
    runner->unscheduleAll();
    runner->stopAllActions();
    kite::Director* d = kite::Director::getInstance();
    for (auto _ : state) d->step(kFrame);
    closeRunner(entry);
}
BENCHMARK(BM_RunnerIdleStep)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("runner frame step / idle step over the same tree", "BM_RunnerFrameStep", "BM_RunnerIdleStep", 2.0);
QX_BENCH_ABSOLUTE("runner frame step (1 % of a 16.7 ms frame)", "BM_RunnerFrameStep", 167e-6);
QX_BENCH_COUNTER("runner live objects grown over 10 000 frames", "BM_RunnerFrameStep", "objects_grown", 0);
QX_BENCH_COUNTER("runner pieces grown over 10 000 frames", "BM_RunnerFrameStep", "pieces_grown", 0);

}  // namespace
