// The chapter window at its largest: a chapter of 200 and one of 2 000 stages,
// each with a stage state for every stage (10204 read once), opened (its stage
// list copied and given the states, the table filled, one stage cell a visible
// row) and scrolled through its length. Against it, at 200 stages: the same
// engine classes built by code (the window's own nodes made by their classes'
// create calls, a pointer kept to each member, and beside them a hand-written
// table of the same cells), and that hand-written table alone (each cell built
// once by code from the cell the window showed for its row, kept, and refilled
// with the row it shows next), opened and scrolled the same way.
// Declared-layout mode: every layout is built from its window's declaration, as
// in the tests.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "CodeTree.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_BattleInfo.h"
#include "QX_ChapterInterface.h"
#include "QX_LayerChapterWnd.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeDungeonUnit.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

constexpr int kSmall = 200;
constexpr int kLarge = 2000;
constexpr int kScrollSteps = 20;

// The chapter of n stages is chapter n / 100 (2 or 20); its stage ids run from 1 000 (200) or 10 000 (2 000).
int chapterOf(int stages) { return stages / 100; }
int firstStage(int stages) { return stages == kSmall ? 1000 : 10000; }

// A resource root with one page holding the two chapters, each with its stage file.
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
        group << "<root><ChapterPages><Page id=\"1\" bg=\"bg.png\" battlebg=\"b.jpg\">";
        for (int stages : {kSmall, kLarge})
            group << "<chapter id=\"" << chapterOf(stages) << "\" name=\"章" << stages << "\" location=\"50,50\"/>";
        group << "</Page></ChapterPages></root>\n";
        group.close();
        for (int stages : {kSmall, kLarge}) {
            std::ofstream file(base + "config/chapter/chapter_" + std::to_string(chapterOf(stages)) + ".xml");
            file << "<root><Dungeons>\n";
            for (int i = 0; i < stages; ++i)
                file << "<Dungeon ID=\"" << firstStage(stages) + i << "\" Name=\"关" << i
                     << "\" maxtimes=\"5\" costenergy=\"6\" exprole=\"30\"/>\n";
            file << "</Dungeons></root>\n";
        }
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
    ~Tables() { kite::FileSystem::removeDirectory(base); }
};

// The chapter of n stages with a state for each (best scores 0 to 3, tries left 0 to 4), read from its 10204.
QX_ChapterInterface* chapter(int stages) {
    static Tables tables;
    QX_ChapterInterface* found = nullptr;
    QX_AbsolvedConfigure::getInstance()->queryChapterInterface(1, 1, chapterOf(stages), &found);
    if (found == nullptr) return nullptr;
    if (found->getBattleInfo() == nullptr || found->getBattleInfo()->getDungeonInfoList().size() != size_t(stages)) {
        QX_MsgBuffer b;  // {u8 type, u16 chapter, u8 perfect, u16 n, n x {u16 id, u16 rest, u8 best}, u16 total}
        b.writeU8(1);
        b.writeU16(static_cast<unsigned short>(chapterOf(stages)));
        b.writeU8(0);
        b.writeU16(static_cast<unsigned short>(stages));
        for (int i = 0; i < stages; ++i) {
            b.writeU16(static_cast<unsigned short>(firstStage(stages) + i));
            b.writeU16(static_cast<unsigned short>(i % 5));
            b.writeU8(static_cast<unsigned char>(i % 4));
        }
        b.writeU16(static_cast<unsigned short>(stages));
        found->recvbattle_info(&b);
        kite::AutoreleasePool::drain();
    }
    return found;
}

void scrollThrough(kite::TableView* table) {
    const float min = table->minContainerOffset().y;
    for (int i = 0; i <= kScrollSteps; ++i)
        table->setContentOffset(kite::Point(0, min - min * static_cast<float>(i) / kScrollSteps));
}

void BM_ChapterWindow(benchmark::State& state) {
    const int stages = static_cast<int>(state.range(0));
    QX_ChapterInterface* source = chapter(stages);
    if (source == nullptr) {
        state.SkipWithError("no chapter");
        return;
    }
    size_t shown = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_ResWindow> window(source->createFunctionDialog());
        auto* chapterWindow = dynamic_cast<QX_LayerChapterWnd*>(window.get());
        if (chapterWindow == nullptr || chapterWindow->getTable() == nullptr) {
            state.SkipWithError("the window was not built");
            return;
        }
        shown = chapterWindow->stages().size();
        scrollThrough(chapterWindow->getTable());
        window = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (shown != static_cast<size_t>(stages)) state.SkipWithError("the stage list is not whole");
    state.counters["stages"] = stages;
}
BENCHMARK(BM_ChapterWindow)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// The window of 200 stages taken apart once: its own nodes and its table's rows.
const qxbench::CodeWindow* taken() {
    static qxbench::CodeWindow window;
    static bool ok = false, done = false;
    if (done) return ok ? &window : nullptr;
    done = true;
    QX_ChapterInterface* source = chapter(kSmall);
    if (source == nullptr) return nullptr;
    kite::RefPtr<QX_ResWindow> made(source->createFunctionDialog());
    if (made == nullptr) return nullptr;
    window = qxbench::captureWindow(made.get());
    made = nullptr;
    kite::AutoreleasePool::drain();
    ok = window.tables.size() == 1 && window.tables[0].source->count == static_cast<unsigned int>(kSmall);
    return ok ? &window : nullptr;
}

// The window's nodes built by code, the hand-written table beside them.
void BM_ChapterWindowByCode(benchmark::State& state) {
    const qxbench::CodeWindow* window = taken();
    if (window == nullptr) {
        state.SkipWithError("the window was not taken apart");
        return;
    }
    std::vector<kite::Node*> members;
    for (auto _ : state) {
        members.clear();
        kite::RefPtr<kite::Node> built(qxbench::buildWindow(*window, &members, window->tables[0].source.get()));
        scrollThrough(qxbench::builtTable(built.get()));
        built = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["nodes"] = static_cast<double>(qxbench::countNodes(window->tree));
}
BENCHMARK(BM_ChapterWindowByCode)->Unit(benchmark::kMicrosecond);

// The hand-written table of the same cells alone.
void BM_ChapterHandTable(benchmark::State& state) {
    const qxbench::CodeWindow* window = taken();
    if (window == nullptr) {
        state.SkipWithError("the window was not taken apart");
        return;
    }
    const qxbench::CodeTable& table = window->tables[0];
    const unsigned long built = table.source->built, refilled = table.source->refilled;
    for (auto _ : state) {
        kite::RefPtr<kite::TableView> made(qxbench::makeTable(table));
        scrollThrough(made.get());
        made = nullptr;
        kite::AutoreleasePool::drain();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cells_built"] = static_cast<double>(table.source->built - built) / n;
    state.counters["cells_refilled"] = static_cast<double>(table.source->refilled - refilled) / n;
}
BENCHMARK(BM_ChapterHandTable)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_GROWTH("chapter window with a state per stage, 2 000 / 200 stages", "BM_ChapterWindow/2000",
                "BM_ChapterWindow/200", 10.0, 1.05);
QX_BENCH_RATIO("chapter window, 2 000 / 200 stages (ratio)", "BM_ChapterWindow/2000", "BM_ChapterWindow/200", 11.0);
QX_BENCH_RATIO("200-stage chapter window / the same classes built by code", "BM_ChapterWindow/200",
               "BM_ChapterWindowByCode", 2.0);
QX_BENCH_RATIO("200-stage chapter window / a hand-written table of the same cells", "BM_ChapterWindow/200",
               "BM_ChapterHandTable", 1.5);
