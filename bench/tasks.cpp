// The task lists and the achievement window.
//
// Lists: a 20104 of 3 x 2 000 records (54 006 bytes, under the frame limit)
// read by a new task interface, as each load does (records made, analytics
// reported, the three lists sorted; the interface made and freed untimed),
// against the same bytes read into plain structs and a stable sort of the
// 6 000 integer keys; once more with every record claimed, which reports
// nothing to the analytics bridge. The window: 1 000 achievements (statuses 1
// to 4 in turn, each with a task of the table), the achievement window opened
// on its completed tab, reloaded and scrolled through its length (the table's
// count fetching its kind's list, once per reload); against a hand-written
// table of the same cells, kept and refilled, scrolled the same way.
// Declared-layout mode: every layout is built from its window's declaration.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "CodeTree.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerAchievementWnd.h"
#include "QX_MsgBuffer.h"
#include "QX_TaskConfigure.h"
#include "QX_TaskSystemInterface.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"

namespace {

constexpr int kPerList = 2000;
constexpr int kAchievements = 1000;
constexpr int kScrollSteps = 100;

struct Root {
    std::string base;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_tasks_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
        // A task table of the achievements the window shows.
        std::string table = "<task>\n";
        for (int i = 0; i < kAchievements; ++i) {
            char line[320];
            std::snprintf(line, sizeof line,
                          "<task id=\"%d\" type=\"3\" name=\"成就%d\" description=\"描述%d\" changePage=\"0\" "
                          "Icon=\"task.png\"><condition type=\"1\" target=\"0\" value=\"%d\" showType=\"2\"/>"
                          "<rewards><reward typeid=\"20001\" value=\"%d\" rewardType=\"2\"/></rewards></task>\n",
                          10000 + i, i, i, 100 + i, 1 + i % 9);
            table += line;
        }
        table += "</task>\n";
        kite::FileSystem::createDirectory(base + "config");
        kite::FileSystem::writeFile(base + "config/daily_task.xml", table);
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

void root() { static Root r; }

// ---- The lists

// Statuses 1 to 4 in turn (3 000 analytics reports), or all claimed (none).
QX_MsgBuffer& listsReply(bool claimed = false) {
    static QX_MsgBuffer replies[2];
    static bool made[2] = {false, false};
    QX_MsgBuffer& b = replies[claimed ? 1 : 0];
    if (made[claimed ? 1 : 0]) return b;
    made[claimed ? 1 : 0] = true;
    for (int list = 0; list < 3; ++list) {
        b.writeU16(kPerList);
        for (int i = 0; i < kPerList; ++i) {
            b.writeU32(static_cast<unsigned int>((i * 7919) % 100000 + list * 100000));
            b.writeU8(static_cast<unsigned char>(claimed ? 4 : 1 + i % 4));
            b.writeU32(static_cast<unsigned int>(i));
        }
    }
    return b;
}

void BM_TaskLists(benchmark::State& state) {
    root();
    QX_MsgBuffer& b = listsReply(state.range(0) != 0);
    unsigned int read = 0;
    for (auto _ : state) {
        // A load reads into a new interface (the registry is made anew for every load).
        state.PauseTiming();
        kite::RefPtr<QX_TaskSystemInterface> tasks = kite::RefPtr<QX_TaskSystemInterface>::adopt(new QX_TaskSystemInterface());
        b.setReadPos(0);
        state.ResumeTiming();
        tasks->onMsgDeliver(20104, &b);
        state.PauseTiming();
        read = tasks->getMainTaskCount() + tasks->getDailyTaskCount() + tasks->getAchievementCount();
        tasks = nullptr;
        state.ResumeTiming();
    }
    if (read != 3u * kPerList) state.SkipWithError("the lists are not whole");
}
BENCHMARK(BM_TaskLists)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct PlainRecord {
    unsigned int id;
    unsigned char status;
    unsigned int value;
};

void BM_PlainLists(benchmark::State& state) {
    QX_MsgBuffer& b = listsReply();
    for (auto _ : state) {
        b.setReadPos(0);
        std::vector<PlainRecord> lists[3];
        std::vector<unsigned int> keys;
        keys.reserve(3 * kPerList);
        for (auto& list : lists) {
            unsigned short n = 0;
            b.readU16(&n);
            list.resize(n);
            for (PlainRecord& r : list) {
                b.readU32(&r.id);
                b.readU8(&r.status);
                b.readU32(&r.value);
                keys.push_back(r.id);
            }
        }
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_PlainLists)->Unit(benchmark::kMicrosecond);

// ---- The achievement window

QX_TaskSystemInterface* achievements() {
    root();
    QX_FunctionMgr::getInstance();
    QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current();
    if (tasks == nullptr || tasks->getAchievementCount() == static_cast<unsigned int>(kAchievements)) return tasks;
    for (int i = 0; i < kAchievements; ++i) {
        kite::RefPtr<QX_TaskServerData> r = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        r->setTaskId(static_cast<unsigned int>(10000 + i));
        r->setStatus(static_cast<unsigned char>(1 + i % 4));
        r->setValue(static_cast<unsigned int>(i));
        tasks->addAchievementTaskData(r.get());
    }
    QX_TaskConfigure::getInstance();
    return tasks;
}

void scrollThrough(kite::TableView* table) {
    const float min = table->minContainerOffset().y;
    for (int i = 0; i <= kScrollSteps; ++i)
        table->setContentOffset(kite::Point(0, min - min * static_cast<float>(i) / kScrollSteps));
}

void BM_AchievementWindow1000(benchmark::State& state) {
    if (achievements() == nullptr) {
        state.SkipWithError("no task interface");
        return;
    }
    for (auto _ : state) {
        kite::RefPtr<QX_LayerAchievementWnd> window(QX_LayerAchievementWnd::create());
        if (!window || window->getTable() == nullptr ||
            window->getTable()->cellCount() != static_cast<unsigned int>(kAchievements / 2)) {
            state.SkipWithError("the window was not built");
            return;
        }
        window->onResetWnd();
        scrollThrough(window->getTable());
        window = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_AchievementWindow1000)->Unit(benchmark::kMicrosecond);

// The window taken apart once: its table's rows.
const qxbench::CodeWindow* taken() {
    static qxbench::CodeWindow window;
    static bool ok = false, done = false;
    if (done) return ok ? &window : nullptr;
    done = true;
    if (achievements() == nullptr) return nullptr;
    kite::RefPtr<QX_LayerAchievementWnd> made(QX_LayerAchievementWnd::create());
    if (!made) return nullptr;
    window = qxbench::captureWindow(made.get());
    made = nullptr;
    kite::AutoreleasePool::drain();
    ok = window.tables.size() == 1 && window.tables[0].source->count == static_cast<unsigned int>(kAchievements / 2);
    return ok ? &window : nullptr;
}

// A hand-written table of the same cells, reloaded and scrolled the same way.
void BM_AchievementHandTable(benchmark::State& state) {
    const qxbench::CodeWindow* window = taken();
    if (window == nullptr) {
        state.SkipWithError("the window was not taken apart");
        return;
    }
    const qxbench::CodeTable& table = window->tables[0];
    for (auto _ : state) {
        kite::RefPtr<kite::TableView> made(qxbench::makeTable(table));
        made->reloadData();
        scrollThrough(made.get());
        made = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_AchievementHandTable)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("20104 of 3 x 2 000 records / plain structs and a stable sort of 6 000 keys", "BM_TaskLists/0",
               "BM_PlainLists", 3.0);
QX_BENCH_RATIO("the same, every record claimed (no analytics report) / plain structs", "BM_TaskLists/1",
               "BM_PlainLists", 3.0);
QX_BENCH_RATIO("achievement window of 1 000, reloaded and scrolled / a hand-written table of the same cells",
               "BM_AchievementWindow1000", "BM_AchievementHandTable", 4.0);
