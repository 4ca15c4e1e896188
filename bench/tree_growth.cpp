// Costs that must grow linearly with the work: looking up every tag of a
// node's children, filling a node with children of random z, clearing them,
// registering touch delegates, and scrolling a table view one row per step.
// Each benchmark runs at a small and a large size; the ratio of their times
// per item shows the growth.
#include <benchmark/benchmark.h>
#include <vector>

#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/input/TouchDelegate.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Node.h"
#include "kite/ui/TableView.h"

namespace {

// A fixed pseudo-random sequence, the same in every run.
unsigned int nextRandom(unsigned int* state) {
    *state = *state * 1103515245u + 12345u;
    return *state >> 8;
}

// Every tag of n children looked up once (and a removal by tag of a few).
void BM_TagLookups(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    kite::RefPtr<kite::Node> parent(kite::Node::create());
    for (int i = 0; i < n; ++i) parent->addChild(kite::Node::create(), 0, i);
    kite::AutoreleasePool::drain();
    for (auto _ : state) {
        long found = 0;
        for (int i = 0; i < n; ++i) found += parent->childByTag(i) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * n);
    parent->removeAllChildren();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_TagLookups)->Arg(1000)->Arg(64000)->Unit(benchmark::kMicrosecond);

// n children added with random z, then read once (the order settles), then cleared.
void BM_FillRandomZAndClear(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<kite::RefPtr<kite::Node>> nodes;
    nodes.reserve(size_t(n));
    for (int i = 0; i < n; ++i) nodes.emplace_back(kite::Node::create());
    kite::AutoreleasePool::drain();
    unsigned int seed = 7;
    for (auto _ : state) {
        kite::RefPtr<kite::Node> parent(kite::Node::create());
        for (int i = 0; i < n; ++i) parent->addChild(nodes[size_t(i)].get(), int(nextRandom(&seed) % 1000), i);
        benchmark::DoNotOptimize(parent->children().front());
        parent->removeAllChildren();
        kite::AutoreleasePool::drain();
    }
    state.SetItemsProcessed(state.iterations() * n);
    nodes.clear();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_FillRandomZAndClear)->Arg(1000)->Arg(64000)->Unit(benchmark::kMicrosecond);

// n one-by-one delegates registered at a few priorities, then removed again.
void BM_TouchRegistration(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<kite::OneByOneTouchDelegate> delegates(static_cast<size_t>(n));
    kite::TouchDispatcher dispatcher;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) dispatcher.addOneByOne(&delegates[size_t(i)], (i * 37) % 5 - 2, true);
        benchmark::DoNotOptimize(dispatcher.delegateCount());
        for (int i = 0; i < n; ++i) dispatcher.remove(&delegates[size_t(i)]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TouchRegistration)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// One event through n registered delegates that claim nothing (the per-event walk).
void BM_TouchEvent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<kite::OneByOneTouchDelegate> delegates(static_cast<size_t>(n));
    kite::TouchDispatcher dispatcher;
    for (int i = 0; i < n; ++i) dispatcher.addOneByOne(&delegates[size_t(i)], (i * 37) % 5 - 2, true);
    for (auto _ : state) {
        dispatcher.handleWorld(kite::TouchPhase::Began, 1, kite::Point(10, 10));
        dispatcher.handleWorld(kite::TouchPhase::Ended, 1, kite::Point(10, 10));
    }
    state.SetItemsProcessed(state.iterations() * n);
    dispatcher.removeAll();
    kite::Singletons::resetAll();
}
BENCHMARK(BM_TouchEvent)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

struct Rows : kite::TableViewDataSource {
    unsigned int count = 0;
    kite::Size cellSizeForTable(kite::TableView*) override { return kite::Size(320, 40); }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* t, unsigned int) override {
        kite::TableViewCell* c = t->dequeueCell();
        return c ? c : kite::TableViewCell::create();
    }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return count; }
};

// A table of n rows of 40 points under a view of 400, scrolled by one row per step.
void BM_TableScrollOneRow(benchmark::State& state) {
    Rows rows;
    rows.count = static_cast<unsigned int>(state.range(0));
    kite::RefPtr<kite::TableView> table(kite::TableView::create(&rows, kite::Size(320, 400)));
    table->reloadData();
    kite::AutoreleasePool::drain();
    const float lowest = table->minContainerOffset().y;
    float y = lowest;
    unsigned int steps = 0;
    for (auto _ : state) {
        y += 40.0f;
        if (y > 0) y = lowest;
        table->setContentOffset(kite::Point(0, y));
        if ((++steps & 1023u) == 0) kite::AutoreleasePool::drain();  // the cells handed out by dequeueCell
    }
    state.SetItemsProcessed(state.iterations());
    table.reset();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_TableScrollOneRow)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
