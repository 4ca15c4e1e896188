// The event manager's activity blocks.
//
// The notice reply's tail: 60 activities of 20 units each (about 50 KB, one
// 16-bit frame) read and merged twice (the second pass over the kept
// activities), against the same bytes read twice into plain structs.
// The list merge: a list block of 5 000 ids merged into 5 000 kept activities,
// against 500 into 500 (ten times the work: growth exponent).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// These fix the message size. A unit takes 45 bytes, an activity 27 + 20 x 45 = 927, and the whole
// tail 56 768, which fits a 16-bit length. Each further unit per activity adds 2 700 bytes, so 23
// still fit and 24 do not.
constexpr int kActivities = 60;
constexpr int kUnits = 20;

// Gives the run a throwaway resource folder and a headless screen; the folder is deleted when the
// object is destroyed at program exit.
struct Root {
    std::string base;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_activity_blocks_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
        kite::HeadlessScreen::start();
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

// The static local makes the setup run once, however many benchmarks call this.
void root() { static Root r; }

// The length is counted in bytes, not characters: each Chinese character here takes three in
// UTF-8.
void text(QX_MsgBuffer& b, const char* s) { b.Write(s, static_cast<unsigned int>(std::char_traits<char>::length(s))); }

// Ids run from 1 to n without gaps, which plainRead relies on to turn an id into an index. Count
// and ids are 16-bit, so n must not exceed 65 535.
void listBlock(QX_MsgBuffer& b, int n) {
    b.writeU16(static_cast<unsigned short>(n));
    for (int i = 0; i < n; ++i) {
        b.writeU16(static_cast<unsigned short>(i + 1));
        text(b, "act");
        text(b, "活动");
    }
}

// list block; u16 k; k detail blocks; notice list block; order block.
QX_MsgBuffer tail() {
    QX_MsgBuffer b;
    listBlock(b, kActivities);
    b.writeU16(kActivities);
    for (int a = 0; a < kActivities; ++a) {
        b.writeU16(static_cast<unsigned short>(a + 1));
        b.writeU8(2);
        text(b, "说明");
        b.writeU16(kUnits);
        for (int u = 0; u < kUnits; ++u) {
            b.writeU16(static_cast<unsigned short>(u + 1));
            text(b, "奖");
            // Read back by plainRead as the maximum, the times already used and the times still
            // open.
            b.writeU16(5);
            b.writeU16(1);
            b.writeU16(2);
            for (int v = 0; v < 5; ++v) b.writeU32(100);
            // One item follows: template id, two single bytes, then a 16-bit count of 3.
            b.writeU16(1);
            b.writeU16(20001);
            b.writeU8(1);
            b.writeU8(1);
            b.writeU16(3);
            b.writeU16(0);
            b.writeU16(0);
        }
        b.writeU32(1000);
        b.writeU32(2000);
        b.writeU32(0);
        b.writeU8(0);
        b.writeU8(0);
    }
    // An empty notice list is just its zero count. plainRead reads no notice entries, so a count
    // above zero would put it out of step.
    b.writeU16(0);
    b.writeU16(kActivities);
    for (int a = 0; a < kActivities; ++a) b.writeU32(static_cast<unsigned int>(a + 1));
    return b;
}

void BM_NoticeTailReadTwice(benchmark::State& state) {
    root();
    QX_MsgBuffer body = tail();
    QX_MoneyEevntMgr::destroyInstance();
    QX_MoneyEevntMgr::getInstance();
    for (auto _ : state) {
        QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
        // The first pass fills an empty manager; the second finds the same ids already kept and
        // takes the merge path.
        for (int pass = 0; pass < 2; ++pass) {
            body.setReadPos(0);
            mgr->recvactivity_get_list(&body);
            // The calls share one read position, so they must follow the order in which tail()
            // wrote the blocks. The number of detail blocks is read here because each
            // recvactivity_info call takes a single block.
            unsigned short k = 0;
            body.readU16(&k);
            for (unsigned int i = 0; i < k; ++i) mgr->recvactivity_info(&body);
            mgr->recvactivity_get_list2(&body);
            mgr->recvsort(&body);
        }
        benchmark::DoNotOptimize(mgr->getEventList().size());
        // Teardown and the release of autoreleased objects stay out of the measured time, and the
        // next iteration starts with an empty manager again.
        state.PauseTiming();
        QX_MoneyEevntMgr::destroyInstance();
        kite::AutoreleasePool::drain();
        QX_MoneyEevntMgr::getInstance();  // a fresh manager, made outside the timing
        state.ResumeTiming();
    }
    QX_MoneyEevntMgr::destroyInstance();
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_NoticeTailReadTwice)->Unit(benchmark::kMicrosecond);

// The baseline's structs: plain values and standard containers, so the comparison shows what the
// manager costs beyond parsing and storing.
struct PlainItem {
    unsigned short templateId, first, second;
    int count;
};
struct PlainUnit {
    unsigned short draw, already, can;
    short max;
    std::string title;
    unsigned int values[5];
    std::vector<PlainItem> items;
};
struct PlainActivity {
    unsigned short id = 0;
    unsigned char type = 0;
    std::string icon, name, description;
    std::vector<PlainUnit> units;
    unsigned int start = 0, stop = 0, value = 0;
};

// Returns false, with the output untouched, when the length cannot be read or exceeds the bytes
// left. The text is copied straight from the buffer, so the read position has to be moved past it
// by hand.
bool plainText(QX_MsgBuffer& b, std::string& out) {
    unsigned short n = 0;
    if (!b.readU16(&n) || b.remaining() < n) return false;
    out.assign(reinterpret_cast<const char*>(b.data()) + b.getReadPos(), n);
    b.skip(n);
    return true;
}

// Results of the reads are ignored, so the input must be a complete message from tail(). On a
// second pass resize() keeps the existing elements, and their strings and vectors can reuse their
// memory.
void plainRead(QX_MsgBuffer& b, std::vector<PlainActivity>& out) {
    unsigned short n = 0;
    b.readU16(&n);
    out.resize(n);
    for (auto& a : out) {
        b.readU16(&a.id);
        plainText(b, a.icon);
        plainText(b, a.name);
    }
    unsigned short k = 0;
    b.readU16(&k);
    for (unsigned int i = 0; i < k; ++i) {
        unsigned short id = 0, units = 0;
        b.readU16(&id);
        // Id 1 maps to index 0 and id 60 to index 59. The remainder keeps other ids in range but
        // needs a list that is not empty.
        PlainActivity& a = out[(id - 1u) % out.size()];
        b.readU8(&a.type);
        plainText(b, a.description);
        b.readU16(&units);
        a.units.resize(units);
        for (auto& u : a.units) {
            unsigned short maxTimes = 0, m = 0;
            b.readU16(&u.draw);
            plainText(b, u.title);
            b.readU16(&maxTimes);
            u.max = static_cast<short>(maxTimes);
            b.readU16(&u.already);
            b.readU16(&u.can);
            for (unsigned int& v : u.values) b.readU32(&v);
            b.readU16(&m);
            u.items.resize(m);
            for (auto& it : u.items) {
                unsigned char level = 0, rank = 0;
                unsigned short count = 0;
                b.readU16(&it.templateId);
                b.readU8(&level);
                b.readU8(&rank);
                b.readU16(&count);
                it.first = level;
                it.second = rank;
                it.count = count;
            }
            // The two trailing 16-bit values of a unit are read only to move past them.
            b.readU16(&m);
            b.readU16(&m);
        }
        unsigned char permanent = 0, ignored = 0;
        b.readU32(&a.start);
        b.readU32(&a.stop);
        b.readU32(&a.value);
        b.readU8(&permanent);
        b.readU8(&ignored);
    }
    unsigned short notices = 0, order = 0;
    b.readU16(&notices);
    b.readU16(&order);
    std::vector<unsigned int> ids(order);
    for (unsigned int& id : ids) b.readU32(&id);
    // Keeps the compiler from dropping the order ids, which nothing else uses.
    benchmark::DoNotOptimize(ids.data());
}

void BM_NoticeTailPlainStructsTwice(benchmark::State& state) {
    root();
    QX_MsgBuffer body = tail();
    for (auto _ : state) {
        // Made anew in each iteration, so the first pass allocates and the second reuses. Its
        // destruction falls inside the measured time.
        std::vector<PlainActivity> activities;
        for (int pass = 0; pass < 2; ++pass) {
            body.setReadPos(0);
            plainRead(body, activities);
        }
        benchmark::DoNotOptimize(activities.data());
    }
}
BENCHMARK(BM_NoticeTailPlainStructsTwice)->Unit(benchmark::kMicrosecond);

// A list block of n ids merged into the same n kept activities.
void BM_ListMerged(benchmark::State& state) {
    root();
    const int n = static_cast<int>(state.range(0));
    QX_MsgBuffer body;
    listBlock(body, n);
    QX_MoneyEevntMgr::destroyInstance();
    QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
    // An untimed first merge creates the activities, so the timed loop only meets ids that are
    // already kept.
    mgr->recvactivity_get_list(&body);
    for (auto _ : state) {
        body.setReadPos(0);
        mgr->recvactivity_get_list(&body);
        benchmark::DoNotOptimize(mgr->gethasChange());
    }
    QX_MoneyEevntMgr::destroyInstance();
    kite::AutoreleasePool::drain();
}
// Each argument becomes part of the benchmark's name, as in "BM_ListMerged/500", and the growth
// check below looks it up by that name.
BENCHMARK(BM_ListMerged)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("notice tail of 60 x 20 units read twice / plain structs", "BM_NoticeTailReadTwice",
               "BM_NoticeTailPlainStructsTwice", 3.0);
// Ten times the ids at an exponent of 1.2 allows about 15.8 times the time (10 to the power 1.2).
// A linear merge gives about 10, while a search through the whole list for each id would tend
// towards 100.
QX_BENCH_GROWTH("list block of 5 000 into 5 000 / 500 into 500", "BM_ListMerged/5000", "BM_ListMerged/500", 10.0, 1.2);
