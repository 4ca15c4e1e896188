// The arena list at the frame limit: a 10802 of 2 259 rows of 6-byte names
// (65 515 bytes), read by the arena manager, against the same bytes read into
// plain structs; and the opponent list over those rows opened and scrolled
// through a row per step, against a hand-written table of the same cells (the
// list's view and row size; each cell built once by code from the row the
// list showed for its index, kept, and refilled with the row it shows next).
// Declared-layout mode: layouts are built from the windows' declarations. The
// list asks for 10801 when built: the socket client talks to a loopback server
// that answers nothing.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "CodeTree.h"
#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataPVPRank.h"
#include "QX_LayerPVPRanking.h"
#include "QX_MsgBuffer.h"
#include "SocketHeartBit.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scheduler.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"

namespace {

constexpr unsigned int kRows = 2259;
constexpr unsigned short kOwnRank = 16;

// The reply body: own rank, the count, then each row {u32, u8, u8, u8, str, u64, u16, u32}.
QX_MsgBuffer& body() {
    static QX_MsgBuffer b;
    if (b.size() == 0) {
        b.writeU16(kOwnRank);
        b.writeU16(static_cast<unsigned short>(kRows));
        for (unsigned int i = 0; i < kRows; ++i) {
            b.writeU32(100000 + i);
            b.writeU8(i % 2);
            b.writeU8(static_cast<unsigned char>(20 + i % 60));
            b.writeU8(static_cast<unsigned char>(1 + i % 5));
            b.Write("对手", 6);
            b.WriteUINT64(1000000 + i * 37ULL);
            b.writeU16(static_cast<unsigned short>(1 + i));
            b.writeU32(0);
        }
    }
    return b;
}

struct Root {
    std::string base;
    LoopbackGameServer server;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_arena_list_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        body().setReadPos(0);
        QX_DataPVPMgr::getInstance()->recvpvp_get_list(&body());
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

bool ready(benchmark::State& state) {
    static Root root;
    // Own rank 16 adds the player's own row.
    if (QX_DataPVPMgr::getInstance()->getRankList()->count() != kRows + 1) {
        state.SkipWithError("the rows were not read");
        return false;
    }
    return true;
}

void BM_ArenaListRead2259(benchmark::State& state) {
    if (!ready(state)) return;
    QX_DataPVPMgr* mgr = QX_DataPVPMgr::getInstance();
    QX_MsgBuffer& b = body();
    for (auto _ : state) {
        b.setReadPos(0);
        mgr->recvpvp_get_list(&b);
        benchmark::DoNotOptimize(mgr->getRankList()->count());
    }
    state.counters["bytes"] = static_cast<double>(b.size());
}
BENCHMARK(BM_ArenaListRead2259)->Unit(benchmark::kMicrosecond);

// The same reply into a list whose rows a window still holds: every row made anew
// (the held rows are let go outside the timing).
void BM_ArenaListReadFresh2259(benchmark::State& state) {
    if (!ready(state)) return;
    QX_DataPVPMgr* mgr = QX_DataPVPMgr::getInstance();
    QX_MsgBuffer& b = body();
    for (auto _ : state) {
        state.PauseTiming();
        kite::RefPtr<kite::ObjectArray> held(kite::ObjectArray::create());
        for (unsigned int i = 0; i < mgr->getRankList()->count(); ++i) held->addObject(mgr->getRankList()->objectAtIndex(i));
        state.ResumeTiming();
        b.setReadPos(0);
        mgr->recvpvp_get_list(&b);
        benchmark::DoNotOptimize(mgr->getRankList()->count());
        state.PauseTiming();
        held = nullptr;
        kite::AutoreleasePool::drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArenaListReadFresh2259)->Unit(benchmark::kMicrosecond);

// The baseline: the same bytes read field by field into plain structs.
struct PlainRow {
    unsigned int roleId = 0;
    unsigned char male = 0, level = 0, title = 0;
    std::string name;
    unsigned long long power = 0;
    unsigned short rank = 0;
    unsigned int head = 0;
};

void BM_ArenaRowsIntoPlainStructs2259(benchmark::State& state) {
    if (!ready(state)) return;
    QX_MsgBuffer& b = body();
    std::vector<PlainRow> rows;
    for (auto _ : state) {
        rows.clear();
        b.setReadPos(0);
        unsigned short own = 0, n = 0;
        b.readU16(&own);
        b.readU16(&n);
        for (unsigned int i = 0; i < n; ++i) {
            PlainRow r;
            b.readU32(&r.roleId);
            b.readU8(&r.male);
            b.readU8(&r.level);
            b.readU8(&r.title);
            char* name = b.ReadString();
            if (name) r.name = name;
            std::free(name);
            b.readU64(&r.power);
            b.readU16(&r.rank);
            if (!b.readU32(&r.head)) break;
            rows.push_back(std::move(r));
        }
        benchmark::DoNotOptimize(rows.data());
    }
    if (rows.size() != kRows) state.SkipWithError("not every row was read");
}
BENCHMARK(BM_ArenaRowsIntoPlainStructs2259)->Unit(benchmark::kMicrosecond);

// From the top to the bottom of the table, one row height per step.
int scrollThrough(kite::TableView* table, float rowHeight) {
    const float min = table->minContainerOffset().y;
    int steps = 0;
    for (float y = min; y < 0; y += rowHeight, ++steps) table->setContentOffset(kite::Point(0, y));
    table->setContentOffset(kite::Point(0, 0));
    return steps + 1;
}

const kite::Size kView(600, 700);

void BM_ArenaOpponentList2259(benchmark::State& state) {
    if (!ready(state)) return;
    int steps = 0;
    size_t live = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_LayerPVPRanking> list(QX_LayerPVPRanking::create(kView));
        kite::TableView* table = list ? list->getTable() : nullptr;
        if (table == nullptr || list->getRowSize().height <= 0) {
            state.SkipWithError("the list has no table or its rows no size");
            return;
        }
        steps = scrollThrough(table, list->getRowSize().height);
        live = table->cells().size() + table->freeCellCount();
        list = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["steps"] = steps;
    state.counters["live_rows"] = static_cast<double>(live);
}
BENCHMARK(BM_ArenaOpponentList2259)->Unit(benchmark::kMillisecond);

void BM_ArenaHandTable2259(benchmark::State& state) {
    if (!ready(state)) return;
    auto rows = kite::RefPtr<qxbench::HandTable>::adopt(new qxbench::HandTable());
    {
        kite::RefPtr<QX_LayerPVPRanking> list(QX_LayerPVPRanking::create(kView));
        if (!list || list->getTable() == nullptr) {
            state.SkipWithError("the list has no table");
            return;
        }
        rows->size = list->getRowSize();
        std::vector<qxbench::CodeNode> taken = qxbench::captureRows(list->getTable());
        rows->count = static_cast<unsigned int>(taken.size());
        rows->setRows(std::move(taken));
        list = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (rows->count != kRows + 1) {
        state.SkipWithError("not every row was taken apart");
        return;
    }
    int steps = 0;
    for (auto _ : state) {
        kite::RefPtr<kite::TableView> table(kite::TableView::create(rows.get(), kView));
        table->setDirection(kite::ScrollDirection::Vertical);
        table->setVerticalFillOrder(kite::TableFillOrder::TopDown);
        table->reloadData();
        steps = scrollThrough(table.get(), rows->size.height);
        table = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["steps"] = steps;
    state.counters["cells_built"] = static_cast<double>(rows->built) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ArenaHandTable2259)->Unit(benchmark::kMillisecond);

}  // namespace

QX_BENCH_RATIO("arena list reply of 2 259 rows read / the same bytes into plain structs", "BM_ArenaListRead2259",
               "BM_ArenaRowsIntoPlainStructs2259", 2.0);
QX_BENCH_RATIO("arena list reply of 2 259 rows read while a window holds every old row / plain structs",
               "BM_ArenaListReadFresh2259", "BM_ArenaRowsIntoPlainStructs2259", 2.0);
QX_BENCH_RATIO("arena opponent list of 2 259 rows opened, scrolled a row per step / a hand-written table of the same cells",
               "BM_ArenaOpponentList2259", "BM_ArenaHandTable2259", 3.0);
