// The item windows beside what they cannot do without. 100 item cells (kind 1,
// equipment) built and drawn against reading the cell's layout 100 times; over
// a 5 000-item bag, the refine window's redraw with its own material pick and
// the refine material list opened, each against a plain scan of the bag for
// the same candidates. Declared-layout mode: every layout is built from its
// window's declaration, as in the tests.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchItemBag.h"
#include "BenchRatio.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemEnhance.h"
#include "QX_LayerListItemEnhance.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItemUnit.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

constexpr int kBag = 3000;
constexpr int kMore = 2000;
constexpr int kCells = 100;

QX_MsgBuffer bagPayload(unsigned long long first, int count) { return qxbench::itemBagPayload(first, count); }

// Names, icons, texts and attributes the windows draw.
void describe(QX_ItemTemplate* t, int i) {
    t->setItemName(("物品" + std::to_string(i)).c_str());
    t->setItemIcon("icon.png");
    t->setItemDesc("说明");
    t->setAttribute(1, 100 + i);
    t->setAttribute(2, 50 + i);
    t->setAttribute(13, 1250);
    t->setAttribute(16, 9);
}

// An empty resource root for the run: only the templates made here, whatever the working folder holds.
struct EmptyRoot {
    std::string base;
    EmptyRoot() {
        char tmpl[] = "/tmp/qx_bench_item_windows_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::getInstance()->setSearchPaths({});
        kite::FileSystem::getInstance()->setResourceRoot(base);
        kite::FileSystem::getInstance()->setWritablePath(base + "writable/");
    }
    ~EmptyRoot() { kite::FileSystem::removeDirectory(base); }
};

struct Bag {
    unsigned long long mainUid = 0;            // an equipment item (type 1) to refine
    std::vector<unsigned long long> equipment;  // the first 100 equipment items
};

// Once for the whole run: the screen, the templates and the 5 000-item bag as the server sends it.
const Bag& bag() {
    static Bag made;
    static bool done = false;
    if (done) return made;
    done = true;
    kite::setLogSilenced(true);
    static EmptyRoot root;
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    qxbench::addItemTemplates(describe);
    QX_MsgBuffer first = bagPayload(1, kBag);
    QX_MsgBuffer more = bagPayload(100000, kMore);
    QX_MsgBuffer empty;
    empty.writeU16(0);
    mgr->recvitem_bag(&first);
    mgr->recvitem_more(&more);
    mgr->recvitem_more(&empty);
    kite::ObjectArray* all = mgr->getItemArray();
    for (unsigned int i = 0; i < all->count(); ++i) {
        QX_ItemData* item = static_cast<QX_ItemData*>(all->objectAtIndex(i));
        const unsigned char type = item->getItemType();
        if (made.mainUid == 0 && type == 1 && item->getItemRank() < QX_LayerItemEnhance::kPerfectRank)
            made.mainUid = item->getItemUID();
        if (QX_LayerItemEnhance::isRefinedType(type) && made.equipment.size() < static_cast<size_t>(kCells))
            made.equipment.push_back(item->getItemUID());
    }
    kite::AutoreleasePool::drain();
    return made;
}

bool bagIsWhole(benchmark::State& state) {
    if (QX_ItemMgr::getInstance()->getItemArray()->count() != kBag + kMore || bag().mainUid == 0 ||
        bag().equipment.size() != static_cast<size_t>(kCells)) {
        state.SkipWithError("the bag was not read whole");
        return false;
    }
    return true;
}

void BM_ItemCells100(benchmark::State& state) {
    const Bag& b = bag();
    if (!bagIsWhole(state)) return;
    for (auto _ : state) {
        for (unsigned long long uid : b.equipment) benchmark::DoNotOptimize(QX_NodeItemUnit::create(1, uid, false));
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_ItemCells100)->Unit(benchmark::kMicrosecond);

void BM_ItemCellLayouts100(benchmark::State& state) {
    bag();
    if (!bagIsWhole(state)) return;
    kite::RefPtr<QX_NodeItemUnit> owner(QX_NodeItemUnit::create(0, 0, false));  // a measuring cell: the layout only
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
            benchmark::DoNotOptimize(reader->readNodeGraphFromFile(QX_NodeItemUnit::kLayoutFile, owner.get()));
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_ItemCellLayouts100)->Unit(benchmark::kMicrosecond);

// The redraw as the window opens: no material chosen, so it picks one from the bag.
void BM_RefineRedraw(benchmark::State& state) {
    const Bag& b = bag();
    if (!bagIsWhole(state)) return;
    kite::RefPtr<QX_LayerItemEnhance> window(QX_LayerItemEnhance::create(b.mainUid));
    for (auto _ : state) {
        window->resetCostItemUID(0);
        kite::AutoreleasePool::drain();
    }
    if (window->getCostUID() == 0) state.SkipWithError("no material was picked");
}
BENCHMARK(BM_RefineRedraw)->Unit(benchmark::kMicrosecond);

// The material list as the change button opens it: the candidates sorted and the visible cells.
void BM_RefineMaterialList(benchmark::State& state) {
    const Bag& b = bag();
    if (!bagIsWhole(state)) return;
    size_t materials = 0;
    for (auto _ : state) {
        QX_LayerListItemEnhance* list = QX_LayerListItemEnhance::create(b.mainUid);
        materials = list != nullptr ? list->getMaterials().size() : 0;
        kite::AutoreleasePool::drain();
    }
    if (materials == 0) state.SkipWithError("the list is empty");
    state.counters["materials"] = static_cast<double>(materials);
}
BENCHMARK(BM_RefineMaterialList)->Unit(benchmark::kMicrosecond);

// The baseline: one pass over the bag with the candidates' test, their uids kept.
void BM_ScanBag(benchmark::State& state) {
    const Bag& b = bag();
    if (!bagIsWhole(state)) return;
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    QX_ItemData* main = mgr->getItemDataByUID(b.mainUid);
    const unsigned char type = main->getItemType();
    const unsigned char star = main->getTemplateStar();
    std::vector<unsigned long long> found;
    for (auto _ : state) {
        found.clear();
        kite::ObjectArray* all = mgr->getItemArray();
        for (unsigned int i = 0; i < all->count(); ++i) {
            QX_ItemData* item = static_cast<QX_ItemData*>(all->objectAtIndex(i));
            if (item == main || item->getItemPetID() != 0) continue;
            if (item->getItemType() != type || item->getTemplateStar() != star) continue;
            found.push_back(item->getItemUID());
        }
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["materials"] = static_cast<double>(found.size());
}
BENCHMARK(BM_ScanBag)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("100 item cells built, drawn / their layouts read", "BM_ItemCells100", "BM_ItemCellLayouts100", 0);
QX_BENCH_RATIO("refine redraw, 5 000-item bag / plain scan", "BM_RefineRedraw", "BM_ScanBag", 0);
QX_BENCH_RATIO("refine material list opened / plain scan", "BM_RefineMaterialList", "BM_ScanBag", 0);
