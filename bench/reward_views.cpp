// The item icons and the reward popup beside the layout reader alone: 200 item
// icons by template against reading the icon layout 200 times, and a 50-entry
// reward popup against reading its layout and its 51 cell layouts (50 cells and
// the probe that measures them). Declared-layout mode: every layout is built
// from its window's declaration, as in the tests. A popup of 100 and of 1 000
// entries shows the popup's growth (linear: ten times the entries, ten times the
// time) and the time of the large one, and the large one stands against its
// 1 002 layouts read as the popup and its cells read them (each owner's own
// loadResource): the popup's, its 1 000 cells' and the probe's.
#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRewardMore.h"
#include "QX_NodeItem.h"
#include "QX_NodeRewardItem.h"
#include "RewardTempleteValue.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    kite::setLogSilenced(true);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    for (unsigned short id = 30000; id < 30010; ++id) {
        QX_ItemTemplate* t = new QX_ItemTemplate(id, 10);
        t->setItemStar(static_cast<unsigned char>(id % 5 + 1));
        t->setItemName("金币");
        t->setItemIcon("icon.png");
        QX_ItemMgr::getInstance()->addItemTemplate(t);
        t->release();
    }
    kite::AutoreleasePool::drain();
}

kite::ObjectArray* rewards(int n) {
    kite::ObjectArray* list = kite::ObjectArray::create();
    for (int i = 0; i < n; ++i) {
        RewardTempleteValue* r = RewardTempleteValue::create();
        r->setType(1);
        r->setValueID(static_cast<unsigned short>(30000 + i % 10));
        r->setNumber(static_cast<unsigned int>(i + 1));
        list->addObject(r);
    }
    return list;
}

void readLayout(const char* file, kite::Object* owner) {
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    benchmark::DoNotOptimize(reader->readNodeGraphFromFile(file, owner));
}

void BM_ItemIcons200(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(QX_NodeItem::create(static_cast<unsigned short>(30000 + i % 10), i % 2 == 0));
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_ItemIcons200)->Unit(benchmark::kMicrosecond);

void BM_ItemIconLayout200(benchmark::State& state) {
    setUp();
    kite::RefPtr<QX_NodeItem> owner(QX_NodeItem::create(static_cast<unsigned short>(30000), false));
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) readLayout(QX_NodeItem::kLayoutFile, owner.get());
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_ItemIconLayout200)->Unit(benchmark::kMicrosecond);

void BM_RewardMore50(benchmark::State& state) {
    setUp();
    kite::RefPtr<kite::ObjectArray> list(rewards(50));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QX_LayerRewardMore::create(list.get()));
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RewardMore50)->Unit(benchmark::kMicrosecond);

void BM_RewardMore(benchmark::State& state) {
    setUp();
    kite::RefPtr<kite::ObjectArray> list(rewards(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QX_LayerRewardMore::create(list.get()));
        kite::AutoreleasePool::drain();
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RewardMore)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

QX_BENCH_GROWTH("reward popup 1000 / 100 entries", "BM_RewardMore/1000", "BM_RewardMore/100", 10.0, 1.05);
QX_BENCH_ABSOLUTE("reward popup of 1000 entries", "BM_RewardMore/1000", 3.0e-3);
QX_BENCH_RATIO("reward popup 50 / its 52 layout reads", "BM_RewardMore50", "BM_RewardMoreLayouts50", 0);
QX_BENCH_RATIO("reward popup 1000 / its 1 002 layouts read", "BM_RewardMore/1000", "BM_RewardMoreLayouts1000", 1.5);

void BM_RewardMoreLayouts50(benchmark::State& state) {
    setUp();
    kite::RefPtr<kite::ObjectArray> list(rewards(1));
    kite::RefPtr<QX_LayerRewardMore> window(QX_LayerRewardMore::create(list.get()));
    kite::RefPtr<QX_NodeRewardItem> cell(QX_NodeRewardItem::create(30000, 1, false));
    for (auto _ : state) {
        readLayout(QX_LayerRewardMore::kLayoutFile, window.get());
        for (int i = 0; i < 51; ++i) readLayout(QX_NodeRewardItem::kLayoutFile, cell.get());
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RewardMoreLayouts50)->Unit(benchmark::kMicrosecond);

void BM_RewardMoreLayouts1000(benchmark::State& state) {
    setUp();
    kite::RefPtr<kite::ObjectArray> list(rewards(1));
    kite::RefPtr<QX_LayerRewardMore> window(QX_LayerRewardMore::create(list.get()));
    kite::RefPtr<QX_NodeRewardItem> cell(QX_NodeRewardItem::create(30000, 1, false));
    for (auto _ : state) {
        benchmark::DoNotOptimize(window->loadResource(QX_LayerRewardMore::kLayoutFile));
        for (int i = 0; i < 1001; ++i) benchmark::DoNotOptimize(cell->loadResource(QX_NodeRewardItem::kLayoutFile));
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RewardMoreLayouts1000)->Unit(benchmark::kMillisecond);

}  // namespace
