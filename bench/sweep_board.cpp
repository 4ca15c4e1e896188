// The sweep window's drop merge and the chapter rank board.
//
// Merging: 1 000 and 16 000 drops (ids spread over 4 000 values, so both merge
// and append) added to a sweep window one by one; the merge must stay linear.
// The board: 50 rank rows read into the chapter interface, the board opened
// (its table filled) and scrolled through its length so that every row is
// drawn, against a table of 50 plain cells holding the same nodes made
// directly, filled and scrolled the same way. Declared-layout mode: every layout is built from its window's
// declaration.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_AbsolvedInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerChapterRank.h"
#include "QX_LayerSweep.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeChapterRankUint.h"
#include "RewardTempleteValue.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

constexpr int kRows = 50;
// scrollThrough divides the table's scroll range into this many equal steps. With more rows each
// step grows, and once it is longer than the visible height some rows would be passed over
// undrawn.
constexpr int kScrollSteps = 20;

struct Root {
    std::string base;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_sweep_board_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

// The root is made on the first call and lives until the program exits, so the benchmarks work
// whichever of them a filter selects.
void root() { static Root r; }

// ---- Merging drops

void BM_MergeDrops(benchmark::State& state) {
    root();
    const int n = static_cast<int>(state.range(0));
    size_t kept = 0;
    for (auto _ : state) {
        // Only the addReward loop and the count after it are timed. The window and the drops are
        // made anew for each iteration, since drops left in a window would change the work of the
        // next one.
        state.PauseTiming();
        kite::RefPtr<QX_LayerSweep> window(QX_LayerSweep::create({}, 0));
        std::vector<kite::RefPtr<RewardTempleteValue>> drops;
        drops.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            kite::RefPtr<RewardTempleteValue> value(RewardTempleteValue::create());
            value->setType(1);
            // 37 shares no factor with 4 000, so the ids run through all 4 000 values before one
            // repeats: 1, 38, 75 and so on, with i = 109 giving 34. The run of 1 000 drops
            // therefore has no repeated id, and the run of 16 000 has each id four times.
            value->setValueID(static_cast<unsigned short>(1 + (i * 37) % 4000));
            value->setNumber(1);
            drops.push_back(value);
        }
        state.ResumeTiming();
        for (const auto& value : drops) window->addReward(value.get());
        kept = window->getDrops().size();
        state.PauseTiming();
        window = nullptr;
        drops.clear();
        kite::AutoreleasePool::drain();
        // The timer must be running again here, because the next iteration starts by pausing it
        // and the library expects a running timer there.
        state.ResumeTiming();
    }
    state.counters["drops"] = static_cast<double>(kept);
}
BENCHMARK(BM_MergeDrops)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// ---- The board

QX_AbsolvedInterface* chaptersWithRows() {
    root();
    QX_FunctionMgr::getInstance();
    QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current();
    if (chapters == nullptr || chapters->getRankList().size() == static_cast<size_t>(kRows)) return chapters;
    QX_MsgBuffer b;
    b.writeU8(0);
    b.writeU16(kRows);
    // For i = 4 the row is 5, 1 000 004, 34, the name, 0, 1, 0 and the stage. The first field is
    // one byte, so it would wrap with more than 255 rows.
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "训练师" + std::to_string(i);
        const std::string stage = "第" + std::to_string(i) + "关";
        b.writeU8(static_cast<unsigned char>(i + 1));
        b.writeU32(static_cast<unsigned int>(1000000 + i));
        b.writeU16(static_cast<unsigned short>(30 + i));
        b.Write(name.data(), static_cast<unsigned int>(name.size()));
        b.writeU32(0);
        b.writeU8(1);
        b.writeU8(static_cast<unsigned char>(i % 2));
        b.Write(stage.data(), static_cast<unsigned int>(stage.size()));
    }
    chapters->recvbattle_rank(&b);
    return chapters;
}

void scrollThrough(kite::TableView* table) {
    // Goes from the minimum offset to 0 through 21 positions, both ends included: with a minimum
    // of -4 000 they are -4 000, -3 800 and so on up to 0.
    const float min = table->minContainerOffset().y;
    for (int i = 0; i <= kScrollSteps; ++i)
        table->setContentOffset(kite::Point(0, min + (0 - min) * static_cast<float>(i) / kScrollSteps));
}

void BM_RankBoard50(benchmark::State& state) {
    QX_AbsolvedInterface* chapters = chaptersWithRows();
    if (chapters == nullptr || chapters->getRankList().size() != static_cast<size_t>(kRows)) {
        state.SkipWithError("no rank rows");
        return;
    }
    for (auto _ : state) {
        kite::RefPtr<QX_LayerChapterRank> board(QX_LayerChapterRank::create());
        if (!board || board->getTable() == nullptr || board->getRows().size() != static_cast<size_t>(kRows)) {
            state.SkipWithError("the board was not built");
            return;
        }
        scrollThrough(board->getTable());
        // Freeing counts in the measured time here, as it does in BM_PlainRows50, so the ratio
        // compares whole lifetimes.
        board = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RankBoard50)->Unit(benchmark::kMicrosecond);

// The baseline: 50 plain cells of the row's size, each filled with the nodes a
// row shows (name, stage, level and place numbers, head and frame, the five
// backgrounds with the place's one shown) made directly, without a layout or
// a window.
class PlainRows : public kite::Object, public kite::TableViewDataSource {
public:
    // Each tag is looked up under its own parent, so the 1 of a number label inside its holder
    // does not clash with kNameTag. The five backgrounds take 11 to 15.
    static constexpr int kRootTag = 7, kNameTag = 1, kStageTag = 2, kLevelTag = 3, kPlaceTag = 4, kBackgroundTag = 10;
    kite::Size cellSizeForTable(kite::TableView*) override { return size; }
    // A reused cell keeps its nodes and gets the row's texts and background, as the board's rows do.
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override {
        kite::TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) cell = kite::TableViewCell::create();
        const QX_ChapterRankData* row = rows->at(idx).get();
        // A missing root marks a cell that has just been created, and only then are the nodes
        // made. A reused cell goes straight to the updates below, which must therefore set
        // everything that differs between rows.
        kite::Node* root = cell->childByTag(kRootTag);
        if (root == nullptr) {
            root = kite::Node::create();
            root->setContentSize(size);
            root->addChild(kite::Sprite::create());
            root->addChild(kite::Sprite::create());
            root->addChild(kite::TtfLabel::create("", "Helvetica", 20), 0, kNameTag);
            root->addChild(kite::TtfLabel::create("", "Helvetica", 20), 0, kStageTag);
            for (int tag : {kLevelTag, kPlaceTag}) {
                kite::Node* holder = kite::Node::create();
                holder->addChild(kite::CharMapLabel::create("", "fonts/num_lv.png", 12, 16, '0'), 0, 1);
                root->addChild(holder, 0, tag);
            }
            for (int bg = 1; bg <= 5; ++bg) root->addChild(kite::Node::create(), 0, kBackgroundTag + bg);
            cell->addChild(root, 0, kRootTag);
        }
        static_cast<kite::TtfLabel*>(root->childByTag(kNameTag))->setString(row->getName());
        static_cast<kite::TtfLabel*>(root->childByTag(kStageTag))->setString(row->getDungeonName());
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(row->getLv()));
        static_cast<kite::CharMapLabel*>(root->childByTag(kLevelTag)->childByTag(1))->setString(text);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(row->getRank()));
        static_cast<kite::CharMapLabel*>(root->childByTag(kPlaceTag)->childByTag(1))->setString(text);
        // Every background is set, not just the matching one, because a reused cell may still show
        // that of its former row.
        for (int bg = 1; bg <= 5; ++bg)
            root->childByTag(kBackgroundTag + bg)->setVisible(bg == QX_NodeChapterRankUint::backgroundOf(row->getRank()));
        return cell;
    }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return kRows; }
    kite::Size size;
    // Points at the interface's own list, without a copy, so that list must stay in place and keep
    // its 50 rows while a table uses this source. It and size are set before the first table is
    // made.
    const std::vector<kite::RefPtr<QX_ChapterRankData>>* rows = nullptr;
};

void BM_PlainRows50(benchmark::State& state) {
    QX_AbsolvedInterface* chapters = chaptersWithRows();
    if (chapters == nullptr || chapters->getRankList().size() != static_cast<size_t>(kRows)) {
        state.SkipWithError("no rank rows");
        return;
    }
    kite::RefPtr<PlainRows> rows = kite::RefPtr<PlainRows>::adopt(new PlainRows());
    rows->size = QX_NodeChapterRankUint::getSize();
    rows->rows = &chapters->getRankList();
    for (auto _ : state) {
        kite::RefPtr<kite::TableView> table(kite::TableView::create(rows.get(), kite::Size(560, 600)));
        table->setDirection(kite::ScrollDirection::Vertical);
        table->setVerticalFillOrder(kite::TableFillOrder::TopDown);
        table->reloadData();
        scrollThrough(table.get());
        table = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PlainRows50)->Unit(benchmark::kMicrosecond);

}  // namespace

// The names must match the registered benchmarks, where the part after the slash is the Arg. The
// work grows 16 times, from 1 000 to 16 000 drops.
QX_BENCH_GROWTH("merging 16 000 drops / 1 000", "BM_MergeDrops/16000", "BM_MergeDrops/1000", 16.0, 1.08);
QX_BENCH_RATIO("50-row rank board / 50 plain rows", "BM_RankBoard50", "BM_PlainRows50", 3.0);
