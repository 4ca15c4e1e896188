// The world boss's last-raid report at the frame limit: a 12413 of 4 094
// damage lines of 6-byte names (65 522 bytes), read by the event manager
// into its report, against the same bytes read into plain structs.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "QX_EventData.h"
#include "QX_EventMgr.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"

namespace {

// Each line takes 16 bytes: a 2-byte length, a 6-byte name and a u64. With the 18 bytes around the
// lines that gives 4094 * 16 + 18 = 65,522.
constexpr unsigned int kLines = 4094;

// {u16 level, u32 seconds, u64 max hp, u16 n, n x {str, u64}, u16 m (0)}.
QX_MsgBuffer& body() {
    // Filled on the first call only and shared by both benchmarks. Reading moves its read
    // position, so every reader sets that back to 0 first.
    static QX_MsgBuffer b;
    if (b.size() == 0) {
        b.writeU16(30);
        b.writeU32(600);
        b.WriteUINT64(1000000000ull);
        b.writeU16(static_cast<unsigned short>(kLines));
        for (unsigned int i = 0; i < kLines; ++i) {
            // Two characters of three UTF-8 bytes each, hence the length 6.
            b.Write("对手", 6);
            b.WriteUINT64(1000000 + i * 37ULL);
        }
        b.writeU16(0);
    }
    return b;
}

// Does one untimed read and checks that it produced all the lines, so a refused message is not
// measured as a fast one. It runs again over a report that is already filled, so lines piling up
// across reads would fail the count too.
bool ready(benchmark::State& state) {
    static bool once = [] {
        kite::setLogSilenced(true);
        return true;
    }();
    (void)once;
    QX_EventMgr* mgr = QX_EventMgr::getInstence();
    QX_MsgBuffer& b = body();
    b.setReadPos(0);
    mgr->recvLastWon(&b, mgr->rocketTeam());
    if (mgr->rocketTeam()->getEventLastReport()->getHuaInfoList()->count() != kLines) {
        state.SkipWithError("the lines were not read");
        return false;
    }
    return true;
}

void BM_BossLastReportRead4094(benchmark::State& state) {
    if (!ready(state)) return;
    QX_EventMgr* mgr = QX_EventMgr::getInstence();
    QX_EventData* e = mgr->rocketTeam();
    QX_MsgBuffer& b = body();
    for (auto _ : state) {
        b.setReadPos(0);
        mgr->recvLastWon(&b, e);
        benchmark::DoNotOptimize(e->getEventLastReport()->getHuaInfoList()->count());
    }
    state.counters["bytes"] = static_cast<double>(b.size());
}
BENCHMARK(BM_BossLastReportRead4094)->Unit(benchmark::kMicrosecond);

struct PlainLine {
    std::string name;
    unsigned long long harm = 0;
};

void BM_BossLinesIntoPlainStructs4094(benchmark::State& state) {
    if (!ready(state)) return;
    QX_MsgBuffer& b = body();
    std::vector<PlainLine> lines;
    for (auto _ : state) {
        // Keeps the capacity, so later iterations do not grow the vector again.
        lines.clear();
        b.setReadPos(0);
        unsigned short level = 0, n = 0;
        unsigned int seconds = 0;
        unsigned long long maxHp = 0;
        // The reads must follow the order in which body() wrote the fields; the closing u16 is
        // left unread.
        b.readU16(&level);
        b.readU32(&seconds);
        b.readU64(&maxHp);
        b.readU16(&n);
        for (unsigned int i = 0; i < n; ++i) {
            PlainLine l;
            // The string is a heap copy owned by this loop, so it is freed for each line, even
            // when the u64 after it cannot be read.
            char* name = b.ReadString();
            if (name) l.name = name;
            std::free(name);
            if (!b.readU64(&l.harm)) break;
            lines.push_back(std::move(l));
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_BossLinesIntoPlainStructs4094)->Unit(benchmark::kMicrosecond);

}  // namespace

// The pair is found by name, so these strings have to match the functions given to BENCHMARK.
QX_BENCH_RATIO("world-boss last report of 4 094 lines read / the same bytes into plain structs",
               "BM_BossLastReportRead4094", "BM_BossLinesIntoPlainStructs4094", 2.0);
