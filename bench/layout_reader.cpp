// The layout reader against the same engine classes built by code. Seven
// layouts the lists, maps and popups read again and again (a stage cell, a
// road stage and a road box, a pet row, an item icon cell, a reward cell and
// the reward popup), each read with its window as owner through the window's
// own loadResource, ten times a round; against the same trees built by code
// (each taken apart once from a read: every node made by its class's own
// create call with the place, size, frame and text the layout gave it, a
// pointer kept to each member, the items and buttons calling their owner), ten
// times a round. Both let go of their trees at the end of the round.
// Declared-layout mode: every layout is built from its window's declaration,
// as in the tests.
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchRatio.h"
#include "CodeTree.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRewardMore.h"
#include "QX_NodeDungeonUnit.h"
#include "QX_NodeItemBook.h"
#include "QX_NodePetUnit.h"
#include "QX_NodeRewardItem.h"
#include "QX_ResWindow.h"
#include "QX_TrainerRoadNodeBox.h"
#include "QX_TrainerRoadNodePass.h"
#include "RewardTempleteValue.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

constexpr int kRounds = 10;

struct Layout {
    kite::RefPtr<QX_ResWindow> owner;
    const char* file;
    qxbench::CodeNode recipe;
};

std::vector<Layout> makeLayouts() {
    kite::setLogSilenced(true);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    QX_ItemTemplate* t = new QX_ItemTemplate(30000, 10);
    t->setItemStar(3);
    t->setItemName("金币");
    t->setItemIcon("icon.png");
    QX_ItemMgr::getInstance()->addItemTemplate(t);
    t->release();
    kite::RefPtr<kite::ObjectArray> rewards(kite::ObjectArray::create());
    RewardTempleteValue* reward = RewardTempleteValue::create();
    reward->setType(1);
    reward->setValueID(30000);
    reward->setNumber(1);
    rewards->addObject(reward);
    std::vector<Layout> out = {
        {QX_NodeDungeonUnit::create(nullptr, 0, false), QX_NodeDungeonUnit::kLayout, {}},
        {QX_TrainerRoadNodePass::create(nullptr), QX_TrainerRoadNodePass::kLayout, {}},
        {QX_TrainerRoadNodeBox::create(nullptr), QX_TrainerRoadNodeBox::kLayout, {}},
        {QX_NodePetUnit::create(QX_NodePetUnit::kTemplateRow, false), QX_NodePetUnit::kLayoutFile, {}},
        {QX_NodeItemBook::create(30000, 1, false), QX_NodeItemBook::kLayoutFile, {}},
        {QX_NodeRewardItem::create(30000, 1, false), QX_NodeRewardItem::kLayoutFile, {}},
        {QX_LayerRewardMore::create(rewards.get()), QX_LayerRewardMore::kLayoutFile, {}},
    };
    for (Layout& l : out) {
        if (!l.owner) continue;
        if (kite::Node* root = l.owner->loadResource(l.file)) l.recipe = qxbench::capture(root);
    }
    kite::AutoreleasePool::drain();
    return out;
}

std::vector<Layout>& layouts() {
    static std::vector<Layout> all = makeLayouts();
    return all;
}

bool whole(benchmark::State& state) {
    for (const Layout& l : layouts()) {
        if (!l.owner || l.recipe.children.empty()) {
            state.SkipWithError("a layout could not be read");
            return false;
        }
    }
    return true;
}

void BM_LayoutsRead(benchmark::State& state) {
    if (!whole(state)) return;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r)
            for (Layout& l : layouts()) benchmark::DoNotOptimize(l.owner->loadResource(l.file));
        kite::AutoreleasePool::drain();
    }
    size_t nodes = 0;
    for (const Layout& l : layouts()) nodes += qxbench::countNodes(l.recipe);
    state.counters["nodes"] = static_cast<double>(nodes * kRounds);
}
BENCHMARK(BM_LayoutsRead)->Unit(benchmark::kMicrosecond);

void BM_LayoutsByCode(benchmark::State& state) {
    if (!whole(state)) return;
    std::vector<kite::Node*> members;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            for (Layout& l : layouts()) {
                members.clear();
                benchmark::DoNotOptimize(qxbench::build(l.recipe, &members, l.owner.get()));
            }
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_LayoutsByCode)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("layouts read / the same classes built by code", "BM_LayoutsRead", "BM_LayoutsByCode", 1.4);
