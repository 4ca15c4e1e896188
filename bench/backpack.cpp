// The backpack and the compose page's equipment chooser over large bags.
//
// The backpack over 5 000 pieces of equipment: opened (its equipment page
// filled), redrawn as a 10614 redraws it, and scrolled through a row per step,
// against the same over 50 items (the growth exponent; goal: linear) and
// against reading the item cell's layout alone as many times as that run made
// cells. The equipment chooser over 5 000 spares opened and scrolled through
// the same way, against the same over 500 spares.
//
// Declared-layout mode: every layout is built from its window's declaration,
// the table areas and the rows' size nodes given sizes so that rows show.
#include <benchmark/benchmark.h>
#include <cmath>

#include "BenchRatio.h"
#include "ItemBag.h"
#include "QX_ItemMgr.h"
#include "QX_LayerBackpack.h"
#include "QX_LayerChooseMaterial.h"
#include "QX_NodeItemUnit.h"
#include "QX_NodeItemsSelect.h"
#include "QX_NodeSelect.h"
#include "SizedLayouts.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/ui/TableView.h"

namespace {

constexpr int kLarge = 5000;
constexpr int kSmall = 50;
constexpr int kFewSpares = 500;
constexpr unsigned short kEquipmentKind = 2;

// Once per run: the item bench's root and templates, and the sized layouts.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    qxbench::startItemBench();
    const kite::Size area(600, 700);
    qxbench::registerSizedLayout(QX_LayerBackpack::kLayoutFile, QX_LayerBackpack::declaration(),
                                 {{"m_pScrollsize", area}});
    qxbench::registerSizedLayout(QX_NodeItemUnit::kLayoutFile, QX_NodeItemUnit::declaration(),
                                 {{"cellSize", kite::Size(600, 150)}});
    qxbench::registerSizedLayout(QX_LayerChooseMaterial::kLayoutFile, QX_LayerChooseMaterial::declaration(),
                                 {{"node_list", area}});
    qxbench::registerSizedLayout(QX_NodeItemsSelect::kLayoutFile, QX_NodeItemsSelect::declaration(),
                                 {{"size", kite::Size(600, 120)}});
}

// A bag of `count` pieces of equipment, loaded only when the bag holds another count.
bool equipmentBag(benchmark::State& state, int count) {
    setUp();
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    if (mgr->getEquipArray()->count() != static_cast<unsigned int>(count)) qxbench::loadItemBag(count, qxbench::BagMix::Equipment);
    if (mgr->getEquipArray()->count() != static_cast<unsigned int>(count)) {
        state.SkipWithError("the bag was not read whole");
        return false;
    }
    return true;
}

// The offsets from the top to the bottom of the table, one row height per step.
int scrollSteps(kite::TableView* table, float rowHeight) {
    const float min = table->minContainerOffset().y;
    return static_cast<int>(std::ceil(-min / rowHeight)) + 1;
}

void scrollThrough(kite::TableView* table, float rowHeight) {
    const float min = table->minContainerOffset().y;
    for (float y = min; y < 0; y += rowHeight) table->setContentOffset(kite::Point(0, y));
    table->setContentOffset(kite::Point(0, 0));
}

// The cells a backpack run makes: the visible rows at the opening and at the redraw, one per step after.
int backpackCells(size_t visible, int steps) { return static_cast<int>(2 * visible) + steps - 1; }

void BM_Backpack(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (!equipmentBag(state, count)) return;
    const float rowHeight = QX_NodeItemUnit::getUnitSize().height;
    if (rowHeight <= 0) {
        state.SkipWithError("the item cell has no size");
        return;
    }
    int cells = 0;
    unsigned int rows = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_LayerBackpack> backpack(QX_LayerBackpack::create());
        kite::TableView* table = backpack ? backpack->getTable() : nullptr;
        if (table == nullptr) {
            state.SkipWithError("the backpack has no table");
            return;
        }
        const size_t visible = table->cells().size();
        backpack->onMsgDeliver(10614, nullptr);
        scrollThrough(table, rowHeight);
        rows = table->cellCount();
        cells = backpackCells(visible, scrollSteps(table, rowHeight));
        backpack = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (rows != static_cast<unsigned int>(count)) state.SkipWithError("not every item is a row");
    state.counters["cells"] = cells;
}
BENCHMARK(BM_Backpack)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// The baseline: the item cell's layout read alone, as many times as the 5 000-item run makes cells.
void BM_ItemCellLayoutsOnly(benchmark::State& state) {
    if (!equipmentBag(state, kLarge)) return;
    int reads = 0;
    {
        kite::RefPtr<QX_LayerBackpack> backpack(QX_LayerBackpack::create());
        kite::TableView* table = backpack ? backpack->getTable() : nullptr;
        if (table == nullptr) {
            state.SkipWithError("the backpack has no table");
            return;
        }
        reads = backpackCells(table->cells().size(), scrollSteps(table, QX_NodeItemUnit::getUnitSize().height));
        backpack = nullptr;
        kite::AutoreleasePool::drain();
    }
    kite::RefPtr<QX_NodeItemUnit> owner(QX_NodeItemUnit::create(0, 0, false));  // a measuring cell: the layout only
    for (auto _ : state) {
        for (int i = 0; i < reads; ++i) {
            kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
            benchmark::DoNotOptimize(reader->readNodeGraphFromFile(QX_NodeItemUnit::kLayoutFile, owner.get()));
            if (i % 64 == 63) kite::AutoreleasePool::drain();
        }
        kite::AutoreleasePool::drain();
    }
    state.counters["cells"] = reads;
}
BENCHMARK(BM_ItemCellLayoutsOnly)->Unit(benchmark::kMillisecond);

// The compose page's first-material chooser on its equipment tab: every spare piece a row.
void BM_EquipmentChooser(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (!equipmentBag(state, count)) return;
    const float rowHeight = QX_NodeSelect::getUintSize(kEquipmentKind).height;
    if (rowHeight <= 0) {
        state.SkipWithError("the select row has no size");
        return;
    }
    size_t spares = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_LayerChooseMaterial> chooser(QX_LayerChooseMaterial::create(kEquipmentKind));
        kite::TableView* table = chooser ? chooser->getTable() : nullptr;
        if (table == nullptr) {
            state.SkipWithError("the chooser has no table");
            return;
        }
        scrollThrough(table, rowHeight);
        spares = chooser->getCandidates().size();
        chooser = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (spares != static_cast<size_t>(count)) state.SkipWithError("not every piece is a spare");
    state.counters["spares"] = static_cast<double>(spares);
}
BENCHMARK(BM_EquipmentChooser)->Arg(kFewSpares)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace

QX_BENCH_GROWTH("backpack: 5 000 items / 50 (open, 10614 redraw, row-per-step scroll)", "BM_Backpack/5000",
                "BM_Backpack/50", 100.0, 1.1);
QX_BENCH_RATIO("backpack over 5 000 items / its cells' layouts read alone", "BM_Backpack/5000",
               "BM_ItemCellLayoutsOnly", 0);
QX_BENCH_GROWTH("equipment chooser: 5 000 spares / 500 (open, row-per-step scroll)", "BM_EquipmentChooser/5000",
                "BM_EquipmentChooser/500", 10.0, 1.1);
