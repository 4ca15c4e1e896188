// Tearing busy nodes down: every child runs an action and a per-frame tick, and
// the whole group goes at once (a window closing, a list cleared), outside a
// frame step. Removal must cost in proportion to what is removed, so 16 000
// children cost about 16 times 1 000. Replacing a scene of 10 000 busy nodes is
// one frame step that ends the old scene and starts a new one; its baseline is
// the bare allocation and freeing of as many objects of a busy node's size.
#include <benchmark/benchmark.h>
#include <new>
#include <vector>

#include "BenchRatio.h"
#include "kite/actions/MoveToAction.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"

namespace {

class Busy : public kite::Node {
public:
    void tick(float dt) { total += dt; }
    float total = 0;
};

kite::Scene* startDirector() {
    kite::Director* d = kite::Director::getInstance();
    if (!d->hasView()) {
        kite::View* v = kite::View::create(kite::Size(640, 960));
        v->setDesignResolution(kite::Size(640, 960));
        d->setView(v);
    }
    kite::Scene* scene = kite::Scene::create();
    if (d->runningScene())
        d->replaceScene(scene);
    else
        d->runFirstScene(scene);
    d->step(1.0f / 60.0f);
    return scene;
}

// A group of busy children: each runs a long move and ticks every frame.
void fillBusy(kite::Node* parent, int children) {
    for (int i = 0; i < children; ++i) {
        Busy* n = new Busy();
        n->autorelease();
        parent->addChild(n, 0, i);
        n->runAction(kite::MoveToAction::create(1.0e5f, kite::Point(100, 100)));
        n->schedule(KITE_TICK(Busy::tick), 0.0f);
    }
    kite::AutoreleasePool::drain();
}

void BM_TearDownBusyChildren(benchmark::State& state) {
    const int children = static_cast<int>(state.range(0));
    kite::Scene* scene = startDirector();
    for (auto _ : state) {
        state.PauseTiming();
        kite::Node* group = kite::Node::create();
        scene->addChild(group);
        fillBusy(group, children);
        state.ResumeTiming();
        group->removeFromParent();
        kite::AutoreleasePool::drain();
    }
    state.counters["children"] = children;
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_TearDownBusyChildren)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_ReplaceSceneOfBusyNodes(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    startDirector();
    kite::Director* d = kite::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        kite::RefPtr<kite::Scene> busy(kite::Scene::create());  // fillBusy drains the pool
        fillBusy(busy.get(), nodes);
        d->replaceScene(busy.get());
        busy.reset();
        d->step(1.0f / 60.0f);  // the busy scene runs
        kite::Scene* next = kite::Scene::create();
        state.ResumeTiming();
        d->replaceScene(next);
        d->step(1.0f / 60.0f);  // the busy scene ends, the next one starts
        kite::AutoreleasePool::drain();
    }
    state.counters["nodes"] = nodes;
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_ReplaceSceneOfBusyNodes)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor of ending n nodes: n objects of a busy node's size made and freed.
void BM_NewDeleteNodeSized(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<void*> blocks(n);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) blocks[i] = ::operator new(sizeof(Busy));
        benchmark::DoNotOptimize(blocks.data());
        for (size_t i = 0; i < n; ++i) ::operator delete(blocks[i]);
    }
    state.counters["bytes_each"] = static_cast<double>(sizeof(Busy));
}
BENCHMARK(BM_NewDeleteNodeSized)->Arg(10000)->Unit(benchmark::kMillisecond);

QX_BENCH_RATIO("busy tear-down 16000 / 1000 (16x the work)", "BM_TearDownBusyChildren/16000",
               "BM_TearDownBusyChildren/1000", 18.0);
QX_BENCH_RATIO("replace 10000 busy / new+delete 10000", "BM_ReplaceSceneOfBusyNodes/10000",
               "BM_NewDeleteNodeSized/10000", 5.0);
QX_BENCH_ABSOLUTE("replace a scene of 10000 busy nodes", "BM_ReplaceSceneOfBusyNodes/10000", 1.0e-3);

}  // namespace
