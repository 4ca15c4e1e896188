// The chapter window at its largest: a 200-stage chapter opened (its stage
// list copied, the table filled, one stage cell a visible row) and scrolled
// through its length, against a table of 200 plain rows of the same size
// filled and scrolled the same way. Declared-layout mode: every layout is
// built from its window's declaration, as in the tests.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "BenchPlainRows.h"
#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_ChapterInterface.h"
#include "QX_LayerChapterWnd.h"
#include "QX_NodeDungeonUnit.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

constexpr int kStages = 200;
constexpr int kScrollSteps = 20;

// A resource root with one page holding chapter 1 and its 200 stages.
struct Tables {
    std::string base;
    Tables() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_chapter_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "config/chapter");
        std::ofstream group(base + "config/chapter/chapter_group1.xml");
        group << "<root><ChapterPages><Page id=\"1\" bg=\"bg.png\" battlebg=\"b.jpg\">"
                 "<chapter id=\"1\" name=\"一\" location=\"50,50\"/></Page></ChapterPages></root>\n";
        group.close();
        std::ofstream stages(base + "config/chapter/chapter_1.xml");
        stages << "<root><Dungeons>\n";
        for (int i = 0; i < kStages; ++i)
            stages << "<Dungeon ID=\"" << 1001 + i << "\" Name=\"关" << i << "\" maxtimes=\"5\" costenergy=\"6\" exprole=\"30\"/>\n";
        stages << "</Dungeons></root>\n";
        stages.close();
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
    ~Tables() { kite::FileSystem::removeDirectory(base); }
};

QX_ChapterInterface* chapter() {
    static Tables tables;
    QX_ChapterInterface* found = nullptr;
    QX_AbsolvedConfigure::getInstance()->queryChapterInterface(1, 1, 1, &found);
    return found;
}

void scrollThrough(kite::TableView* table) {
    const float min = table->minContainerOffset().y;
    for (int i = 0; i <= kScrollSteps; ++i)
        table->setContentOffset(kite::Point(0, min - min * static_cast<float>(i) / kScrollSteps));
}

void BM_ChapterWindow200(benchmark::State& state) {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) {
        state.SkipWithError("no chapter");
        return;
    }
    size_t stages = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_ResWindow> window(source->createFunctionDialog());
        auto* chapterWindow = dynamic_cast<QX_LayerChapterWnd*>(window.get());
        if (chapterWindow == nullptr || chapterWindow->getTable() == nullptr) {
            state.SkipWithError("the window was not built");
            return;
        }
        stages = chapterWindow->stages().size();
        scrollThrough(chapterWindow->getTable());
        window = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (stages != static_cast<size_t>(kStages)) state.SkipWithError("the stage list is not whole");
}
BENCHMARK(BM_ChapterWindow200)->Unit(benchmark::kMicrosecond);

// The baseline: 200 rows of the cell's size, each a plain cell holding one node.
using qxbench::PlainRows;

void BM_PlainRows200(benchmark::State& state) {
    chapter();
    kite::RefPtr<PlainRows> rows = kite::RefPtr<PlainRows>::adopt(new PlainRows());
    rows->size = QX_NodeDungeonUnit::getCellSize();
    rows->count = kStages;
    for (auto _ : state) {
        kite::RefPtr<kite::TableView> table(kite::TableView::create(rows.get(), kite::Size(600, 700)));
        table->setDirection(kite::ScrollDirection::Vertical);
        table->setVerticalFillOrder(kite::TableFillOrder::BottomUp);
        table->reloadData();
        scrollThrough(table.get());
        table = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PlainRows200)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("200-stage chapter window / 200 plain rows", "BM_ChapterWindow200", "BM_PlainRows200", 3.0);

}  // namespace
