// The feature registry against a plain vector of the same 39 interfaces:
// building it, 10,000 lookups by type, and each fan-out (loading requests,
// level-ups, unlock tips, the change of day).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

#include "QX_ClientSocket.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionMgr.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"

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

typedef std::vector<std::pair<int, kite::RefPtr<NSGameFunction::CCFunctionInterface>>> PlainList;

// The same interfaces as the registry holds, in a vector sorted by type.
PlainList plainCopy() {
    PlainList list;
    for (const auto& entry : QX_FunctionMgr::getInstance()->functions()) list.emplace_back(entry.first, entry.second);
    return list;
}

NSGameFunction::CCFunctionInterface* plainFind(const PlainList& list, int type) {
    for (const auto& entry : list)
        if (entry.first == type) return entry.second.get();
    return nullptr;
}

struct Quiet {
    Quiet() { kite::setLogSilenced(true); }
};
const Quiet quiet;

void BM_RegistryCreate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QX_FunctionMgr::getInstance());
        QX_FunctionMgr::destroyInstance();
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RegistryCreate);

// The baseline builds the same 39 interfaces into a plain vector and lets it go.
std::vector<NSGameFunction::CCFunctionInterface* (*)()> factories() {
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
    const auto makers = factories();
    for (auto _ : state) {
        PlainList list;
        list.reserve(makers.size());
        for (auto make : makers) {
            NSGameFunction::CCFunctionInterface* f = make();
            list.emplace_back(f->getFunctionType(), kite::RefPtr<NSGameFunction::CCFunctionInterface>::adopt(f));
        }
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_PlainVectorCreate);

const std::vector<int>& queryTypes() {
    static std::vector<int> types = [] {
        std::vector<int> all = QX_FunctionMgr::creationOrder();
        all.push_back(999);  // a miss now and then
        std::vector<int> out;
        for (int i = 0; i < 10000; ++i) out.push_back(all[(i * 7) % all.size()]);
        return out;
    }();
    return types;
}

void BM_RegistryQuery10k(benchmark::State& state) {
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    for (auto _ : state) {
        NSGameFunction::CCFunctionInterface* f = nullptr;
        int found = 0;
        for (int type : queryTypes()) found += registry->queryFunctionByType(type, &f);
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
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    for (auto _ : state) f(registry);
    QX_FunctionMgr::destroyInstance();
    kite::AutoreleasePool::drain();
}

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
    if (i % 64 != 63) return;
    state.PauseTiming();
    QX_ClientSocket::destroyInstance();
    kite::AutoreleasePool::drain();
    state.ResumeTiming();
}

void BM_RegistryOnLoadingScene(benchmark::State& state) {
    int i = 0;
    registryFanOut(state, [&](QX_FunctionMgr* r) {
        r->onLoadingScene();
        dropRequests(state, i++);
    });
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
        for (auto& e : list)
            if ((shown = e.second->onRoleLevelUp(77))) break;
        benchmark::DoNotOptimize(shown);
    });
}
BENCHMARK(BM_PlainVectorOnRoleLevelUp);

void BM_RegistryLevelUpTips(benchmark::State& state) {
    registryFanOut(state, [](QX_FunctionMgr* r) {
        benchmark::DoNotOptimize(r->getFunctionLevelUpTips(77));
        kite::AutoreleasePool::drain();
    });
}
BENCHMARK(BM_RegistryLevelUpTips);

void BM_PlainVectorLevelUpTips(benchmark::State& state) {
    plainFanOut(state, [](PlainList& list) {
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
        for (auto& e : list) e.second->onDayPassed();
    });
}
BENCHMARK(BM_PlainVectorOnDayPassed);

}  // namespace
