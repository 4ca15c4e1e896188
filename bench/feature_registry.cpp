// The feature registry against a plain vector of the same 39 interfaces:
// building it, 10,000 lookups by type, and each fan-out (loading requests,
// level-ups, unlock tips, the change of day). Then the two fan-outs that read
// the feature table for every interface, with a table row per feature: the 39
// features, and 3 939 (3 900 more interfaces and rows); linear is a growth
// exponent of 1.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
// level-ups, unlock tips, the change of day).
#include <utility>
#include <vector>

#include "BenchRatio.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionMgr.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/services/FileSystem.h"

// The interfaces of every feature, for the plain baseline.
#include "QX_AbsolvedInterface.h"
#include "QX_AchievementInterface.h"
#include "QX_AdventureEntry.h"
#include "QX_BackpackInterface.h"
#include "QX_Championship.h"
#include "QX_ChangeCoinInterface.h"
#include "QX_CommandActivaty.h"
#include "QX_CommandFormation.h"
#include "QX_CommandFriend.h"
#include "QX_CommandHome.h"
#include "QX_ComposeInterface.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_DailyInterface.h"
#include "QX_EmailInterface.h"
#include "QX_FeedBackInterface.h"
#include "QX_FunctionAprCardInterface.h"
#include "QX_FunctionBigWorldInterface.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionFestival.h"
#include "QX_FunctionKingInterface.h"
#include "QX_FunctionNoRuleFight.h"
#include "QX_FunctionRanking.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_FunctionValentineDay.h"
#include "QX_GiftsInterface.h"
#include "QX_IngotsShopInterface.h"
#include "QX_ItemShopInterface.h"
#include "QX_MysteryShopInterface.h"
#include "QX_PayShopInterface.h"
#include "QX_PerfectRaceInterface.h"
#include "QX_RecoveryEnergyInterface.h"
#include "QX_RefreshShopInterface.h"
#include "QX_ResearchInstituteInterface.h"
#include "QX_RuleFightInterface.h"
#include "QX_ShowPicInterface.h"
#include "QX_SpriteRoomInterface.h"
#include "QX_TaskSystemInterface.h"
#include "QX_ToyShopInterface.h"

namespace {

// The same work is timed on the registry singleton and on a plain vector of its interfaces. The
// vector is filled from the registry, which is then destroyed while the vector's references keep
// the interfaces alive; two helpers run a lambda over one or the other. The last part adds
// features to the registry and has the configuration singleton read a generated table of matching
// size from a temporary folder. Benchmarks that use the registry destroy it at their end, so the
// next one starts with a newly built one.
typedef std::vector<std::pair<int, kite::RefPtr<NSGameFunction::CCFunctionInterface>>> PlainList;

// The same interfaces as the registry holds, in a vector sorted by type.
PlainList plainCopy() {
    // Each entry takes a reference of its own, so the interfaces survive the destroyInstance()
    // that callers run right after copying. The copy has to come first, as it reads the live
    // registry.
    PlainList list;
    for (const auto& entry : QX_FunctionMgr::getInstance()->functions()) list.emplace_back(entry.first, entry.second);
    return list;
}

// A linear scan from the front: with 39 entries the last type costs 39 comparisons, and so does a
// miss, which returns null. The pointer is borrowed and stays valid while the list holds the
// interface.
NSGameFunction::CCFunctionInterface* plainFind(const PlainList& list, int type) {
    for (const auto& entry : list)
        if (entry.first == type) return entry.second.get();
    return nullptr;
}

struct Quiet {
    Quiet() { kite::setLogSilenced(true); }
};
// Constructed during static initialisation, so the log is silenced before main runs the first
// benchmark.
const Quiet quiet;

void BM_RegistryCreate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QX_FunctionMgr::getInstance());
        // Destroying the instance inside the loop makes the next getInstance() build all the
        // interfaces again; without it, passes after the first would just fetch a pointer. The
        // time therefore covers building and teardown together.
        QX_FunctionMgr::destroyInstance();
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RegistryCreate);

// The baseline builds the same 39 interfaces into a plain vector and lets it go.
std::vector<NSGameFunction::CCFunctionInterface* (*)()> factories() {
    // The lambdas capture nothing, so they convert to plain function pointers, and the casts give
    // them one common return type to fit the vector. Each call hands over a new object whose
    // creation reference the caller must take.
    return {
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_DailyInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_CommandActivaty()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_IngotsShopInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_PayShopInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_EmailInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ShowPicInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_RecoveryEnergyInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ChangeCoinInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FeedBackInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_GiftsInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionAprCardInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ComposeInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ItemShopInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ToyShopInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_SpriteRoomInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_BackpackInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_AchievementInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_RefreshShopInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_TaskSystemInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_MysteryShopInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionRanking()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_CommandHome()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_CommandFormation()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_AbsolvedInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_AdventureEntry()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionBigWorldInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_CommandFriend()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ResearchInstituteInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionBudokanInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_Championship()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_PerfectRaceInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_RuleFightInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionTrainerRoad()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionKingInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionTrainerTroveInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionNoRuleFight()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_ConfigActivatyInterface()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionFestival()); },
        [] { return static_cast<NSGameFunction::CCFunctionInterface*>(new QX_FunctionValentineDay()); },
    };
}

void BM_PlainVectorCreate(benchmark::State& state) {
    // The list of makers is built once before the loop, so filling it is not part of the time.
    const auto makers = factories();
    for (auto _ : state) {
        PlainList list;
        list.reserve(makers.size());
        for (auto make : makers) {
            NSGameFunction::CCFunctionInterface* f = make();
            // adopt() takes over the reference that new created instead of adding another, so the
            // interface is freed when the list goes out of scope at the end of the pass.
            list.emplace_back(f->getFunctionType(), kite::RefPtr<NSGameFunction::CCFunctionInterface>::adopt(f));
        }
        // Sorting by type gives this list the order that plainCopy() has, so both baselines stand
        // for the same structure.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_PlainVectorCreate);

// The sequence is built on the first call and kept, so both lookup benchmarks ask for the same
// 10,000 types in the same order.
const std::vector<int>& queryTypes() {
    static std::vector<int> types = [] {
        std::vector<int> all = QX_FunctionMgr::creationOrder();
        all.push_back(999);  // a miss now and then
        std::vector<int> out;
        // With the 39 types and the miss there are 40 entries, and 7 shares no factor with 40, so
        // 40 steps visit each entry once: 0, 7, 14, 21, 28, 35, 2 and so on. Over 10,000 lookups
        // each entry is asked for 250 times, the miss included.
        for (int i = 0; i < 10000; ++i) out.push_back(all[(i * 7) % all.size()]);
        return out;
    }();
    return types;
}

void BM_RegistryQuery10k(benchmark::State& state) {
    // Fetched before the loop, so building the registry does not count towards the lookups.
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    for (auto _ : state) {
        NSGameFunction::CCFunctionInterface* f = nullptr;
        int found = 0;
        for (int type : queryTypes()) found += registry->queryFunctionByType(type, &f);
        // The sum depends on the result of every lookup, so the compiler cannot drop the calls as
        // unused.
        benchmark::DoNotOptimize(found);
    }
    QX_FunctionMgr::destroyInstance();
}
BENCHMARK(BM_RegistryQuery10k);

void BM_PlainVectorQuery10k(benchmark::State& state) {
    PlainList list = plainCopy();
    QX_FunctionMgr::destroyInstance();
    for (auto _ : state) {
        int found = 0;
        for (int type : queryTypes()) found += plainFind(list, type) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainVectorQuery10k);

// ---- Fan-outs: the registry's walk against a walk over the vector.

template <class F>
void registryFanOut(benchmark::State& state, F f) {
    // The registry is built before the timed loop and destroyed after it, so a pass measures f
    // alone. The pool is drained here just once, after the last pass, so a lambda that leaves
    // autoreleased objects behind must drain the pool itself, as the unlock tips do.
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    for (auto _ : state) f(registry);
    QX_FunctionMgr::destroyInstance();
    kite::AutoreleasePool::drain();
}

// Counterpart of registryFanOut that hands f the vector instead. The list is a local that outlives
// the last drain, so the interfaces are still alive while the pool empties.
template <class F>
void plainFanOut(benchmark::State& state, F f) {
    PlainList list = plainCopy();
    QX_FunctionMgr::destroyInstance();
    for (auto _ : state) f(list);
    kite::AutoreleasePool::drain();
}

// The loading requests queue 18 messages for a client without a host; the
// client is ended outside the timing now and then so the queue stays short.
void dropRequests(benchmark::State& state, int i) {
    // This lets passes 63, 127, 191 and so on through, so at 18 messages a pass the queue holds at
    // most 64 * 18 = 1,152 messages before the client is dropped.
    if (i % 64 != 63) return;
    // Pausing and resuming the timer has a cost of its own, so it is done once in 64 passes and
    // not in each one.
    state.PauseTiming();
    QX_ClientSocket::destroyInstance();
    kite::AutoreleasePool::drain();
    state.ResumeTiming();
}

void BM_RegistryOnLoadingScene(benchmark::State& state) {
    // The counter lives outside the lambda and is captured by reference, so it goes on counting
    // from pass to pass; a counter inside would stay at 0 and the client would not be dropped.
    int i = 0;
    registryFanOut(state, [&](QX_FunctionMgr* r) {
        r->onLoadingScene();
        dropRequests(state, i++);
    });
    // Up to 63 passes can have queued messages since the last drop, so the client is ended once
    // more and the next benchmark starts without them.
    QX_ClientSocket::destroyInstance();
}
BENCHMARK(BM_RegistryOnLoadingScene);

void BM_PlainVectorOnLoadingScene(benchmark::State& state) {
    int i = 0;
    plainFanOut(state, [&](PlainList& list) {
        for (auto& e : list) e.second->onLoadingScene();
        dropRequests(state, i++);
    });
    QX_ClientSocket::destroyInstance();
}
BENCHMARK(BM_PlainVectorOnLoadingScene);

void BM_RegistryOnRoleLevelUp(benchmark::State& state) {
    registryFanOut(state, [](QX_FunctionMgr* r) { benchmark::DoNotOptimize(r->onRoleLevelUp(77)); });
}
BENCHMARK(BM_RegistryOnRoleLevelUp);

void BM_PlainVectorOnRoleLevelUp(benchmark::State& state) {
    plainFanOut(state, [](PlainList& list) {
        bool shown = false;
        // The walk ends at the first interface that returns true. The single = in the condition is
        // an assignment: it keeps the answer for after the loop, and shown stays false when no
        // interface reports anything.
        for (auto& e : list)
            if ((shown = e.second->onRoleLevelUp(77))) break;
        benchmark::DoNotOptimize(shown);
    });
}
BENCHMARK(BM_PlainVectorOnRoleLevelUp);

void BM_RegistryLevelUpTips(benchmark::State& state) {
    registryFanOut(state, [](QX_FunctionMgr* r) {
        benchmark::DoNotOptimize(r->getFunctionLevelUpTips(77));
        // Drained in each pass, so the autoreleased objects of one fan-out do not pile up until
        // the end of the run, and freeing them is timed on both sides.
        kite::AutoreleasePool::drain();
    });
}
BENCHMARK(BM_RegistryLevelUpTips);

void BM_PlainVectorLevelUpTips(benchmark::State& state) {
    plainFanOut(state, [](PlainList& list) {
        // The array comes from create() without a matching release, so the drain below frees it
        // along with the tips. Interfaces without a tip return null and are skipped.
        kite::ObjectArray* tips = kite::ObjectArray::create();
        for (auto& e : list)
            if (kite::Object* tip = e.second->createFunctionTipsByLevel(77)) tips->addObject(tip);
        benchmark::DoNotOptimize(tips);
        kite::AutoreleasePool::drain();
    });
}
BENCHMARK(BM_PlainVectorLevelUpTips);

void BM_RegistryOnDayPassed(benchmark::State& state) {
    registryFanOut(state, [](QX_FunctionMgr* r) { r->onDayPassed(); });
}
BENCHMARK(BM_RegistryOnDayPassed);

void BM_PlainVectorOnDayPassed(benchmark::State& state) {
    plainFanOut(state, [](PlainList& list) {
        // Unlike the level-up walk this one has no early end: each interface gets the call.
        for (auto& e : list) e.second->onDayPassed();
    });
}
BENCHMARK(BM_PlainVectorOnDayPassed);

// ---- Fan-outs with a feature table of a row per feature.

// A feature of no subsystem, under a type of its own.
class PlainFeature : public NSGameFunction::CCFunctionInterface {
public:
    // The type given here must equal the key the feature is inserted under, since the registry is
    // keyed by type and the table has one row for each type.
    explicit PlainFeature(int type) : type_(type) {}
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    int getFunctionType() override { return type_; }
    void onLoadingScene() override {}

private:
    int type_;
};

// The extra types must stay clear of the 39 real ones and of 999, which the lookups use as a miss.
// With 3,900 extras they run from 1000 to 4899.
const int kExtraFirstType = 1000;

// config/functions.xml with a row for each of the 39 types and `extra` more, in a folder of its own.
std::string writeTable(int extra) {
    // mkdtemp() replaces the six X characters in place, so the template has to be a writable array
    // and not a string literal. If no folder can be made, an empty path is returned and nothing is
    // written.
    char tmpl[] = "/tmp/qx_bench_functions_XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (made == nullptr) return std::string();
    const std::string dir = std::string(made) + "/";
    // The list is empty on the first call alone, so one exit handler is registered however often
    // tables are written, and it removes all the folders. The static is constructed before the
    // handler is registered, so it is destroyed after the handler has run. Being static, it can be
    // used by a lambda that captures nothing.
    static std::vector<std::string> toRemove;
    if (toRemove.empty())
        std::atexit([] {
            for (const std::string& d : toRemove) kite::FileSystem::removeDirectory(d);
        });
    toRemove.push_back(dir);
    std::vector<int> types = QX_FunctionMgr::creationOrder();
    for (int i = 0; i < extra; ++i) types.push_back(kExtraFirstType + i);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<functions>\n  <page id=\"1\">\n";
    char row[512];
    for (int type : types) {
        // The type fills seven places in the row. With a four-digit type a row takes about 190
        // bytes, well within the buffer, and snprintf would cut a longer one rather than write
        // past the end.
        std::snprintf(row, sizeof row,
                      "    <function type=\"%d\" level=\"1\" name=\"功能%d\" enable=\"f_%d_on.png\" "
                      "disable=\"f_%d_off.png\" activateccbi=\"\" openlable=\"n_%d_on.png\" "
                      "closelable=\"n_%d_off.png\" des=\"功能%d\"/>\n",
                      type, type, type, type, type, type, type);
        xml += row;
    }
    xml += "  </page>\n</functions>\n";
    // The config folder has to exist before the file can be written into it. The returned path
    // ends in a slash, as the names here are appended to it directly.
    kite::FileSystem::createDirectory(dir + "config");
    kite::FileSystem::writeFile(dir + "config/functions.xml", xml);
    return dir;
}

// The registry with `extra` more features, and the table of all of them.
QX_FunctionMgr* registryWithTable(int extra) {
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    // Key and feature get the same number, which is also the number writeTable() gives the
    // matching row.
    for (int i = 0; i < extra; ++i) registry->insertFunction(kExtraFirstType + i, new PlainFeature(kExtraFirstType + i));
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    // The old root is kept because it is replaced just while the table is loaded; other resources
    // must be found under it again afterwards.
    const std::string root = fs->resourceRoot();
    fs->setResourceRoot(writeTable(extra));
    // An instance made earlier would still hold the table of another root, so it is destroyed and
    // made anew while the root points at the new folder. Restoring the root before getInstance()
    // would load the ordinary table instead.
    QX_FunctionConfigure::destroyInstance();
    QX_FunctionConfigure::getInstance();
    fs->setResourceRoot(root);
    return registry;
}

void endRegistryWithTable() {
    QX_FunctionMgr::destroyInstance();
    // The configuration goes too, so that a later benchmark does not work with the generated table
    // but loads one from the restored root.
    QX_FunctionConfigure::destroyInstance();
    kite::AutoreleasePool::drain();
}

void BM_TableFanOutLevelUpTips(benchmark::State& state) {
    const int features = static_cast<int>(state.range(0));
    // The argument counts all features, so 39 adds none and 3939 adds 3,900. It must not be below
    // 39: 10 would still give 39 rows and fail the count check that follows.
    QX_FunctionMgr* registry = registryWithTable(features - 39);
    // Without this check a table that was not found would go unnoticed, and the time would be that
    // of a fan-out with no rows to read. After SkipWithError the timed loop does not run, but the
    // cleanup at the end still does.
    if (QX_FunctionConfigure::getInstance()->itemCount() != static_cast<unsigned int>(features))
        state.SkipWithError("table not read");
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry->getFunctionLevelUpTips(77));
        kite::AutoreleasePool::drain();
    }
    state.counters["features"] = features;
    endRegistryWithTable();
}
BENCHMARK(BM_TableFanOutLevelUpTips)->Arg(39)->Arg(3939);

void BM_TableFanOutRoleLevelUp(benchmark::State& state) {
    const int features = static_cast<int>(state.range(0));
    QX_FunctionMgr* registry = registryWithTable(features - 39);
    if (QX_FunctionConfigure::getInstance()->itemCount() != static_cast<unsigned int>(features))
        state.SkipWithError("table not read");
    // The same set-up and count check as for the unlock tips, but there is no drain inside the
    // loop; the pool is emptied in endRegistryWithTable().
    for (auto _ : state) benchmark::DoNotOptimize(registry->onRoleLevelUp(77));
    state.counters["features"] = features;
    endRegistryWithTable();
}
BENCHMARK(BM_TableFanOutRoleLevelUp)->Arg(39)->Arg(3939);

// The sizes differ by a factor of 101, so linear work takes about 101 times as long, while an
// exponent of 1.1 would mean about 160 times. The names must match the registered ones, with the
// argument after the slash.
QX_BENCH_GROWTH("unlock tips fan-out, 3939 / 39 features", "BM_TableFanOutLevelUpTips/3939",
                "BM_TableFanOutLevelUpTips/39", 3939.0 / 39.0, 1.1);
QX_BENCH_GROWTH("level-up fan-out, 3939 / 39 features", "BM_TableFanOutRoleLevelUp/3939",
                "BM_TableFanOutRoleLevelUp/39", 3939.0 / 39.0, 1.1);

}  // namespace
