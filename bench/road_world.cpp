// The trainer road's map with its 40 holders filled (20 stage nodes and 20 box
// nodes, built and given their looks) and the big world map with its 8 station
// banners, each against the same tree of the same engine classes built by code
// (each node made by its class's own create call with the place, size, frame
// and text the map gave it, a pointer kept to each member; the world's table of
// banners a hand-written table of the same cells, filled and put at the same
// offset). Declared-layout
// mode: every layout is built from its window's declaration, as in the tests.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "CodeTree.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_LayerWorld.h"
#include "QX_TrainerRoadLayerMap.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// A resource root with a road of 20 stages and boxes; no feature table, so
// every station is open.
struct Tables {
    std::string base;
    Tables() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_road_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "config");
        std::ofstream road(base + "config/trainer_road.xml");
        road << "<roads><page id=\"1\">\n";
        for (int i = 0; i < 20; ++i)
            road << "<dungeon id=\"" << 101 + i << "\" hid=\"p.png\" name=\"关" << i << "\" location=\"0," << i * 100
                 << "\"/><box id=\"" << 201 + i << "\" location=\"0," << i * 100 + 50 << "\"/>\n";
        road << "</page></roads>\n";
        road.close();
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
    ~Tables() { kite::FileSystem::removeDirectory(base); }
};

QX_FunctionTrainerRoad* road() {
    static Tables tables;
    QX_FunctionMgr::getInstance();
    return QX_FunctionTrainerRoad::current();
}

// The trees as the maps make them, taken apart once.
const qxbench::CodeNode& mapRecipe() {
    static qxbench::CodeNode recipe;
    static bool made = false;
    if (!made) {
        made = true;
        kite::RefPtr<QX_TrainerRoadLayerMap> map(QX_TrainerRoadLayerMap::create(road()));
        if (map) recipe = qxbench::capture(map.get());
        kite::AutoreleasePool::drain();
    }
    return recipe;
}

const qxbench::CodeWindow& worldTaken() {
    static qxbench::CodeWindow window;
    static bool made = false;
    if (!made) {
        made = true;
        road();
        kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
        if (world) window = qxbench::captureWindow(world.get());
        kite::AutoreleasePool::drain();
    }
    return window;
}

void buildByCode(benchmark::State& state, const qxbench::CodeNode& recipe) {
    auto target = kite::RefPtr<kite::Object>::adopt(new kite::Object());
    std::vector<kite::Node*> members;
    for (auto _ : state) {
        members.clear();
        kite::RefPtr<kite::Node> root(qxbench::build(recipe, &members, target.get()));
        root = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["nodes"] = static_cast<double>(qxbench::countNodes(recipe));
    state.counters["members"] = static_cast<double>(members.size());
}

void BM_RoadMap40(benchmark::State& state) {
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr) {
        state.SkipWithError("no road");
        return;
    }
    for (auto _ : state) {
        kite::RefPtr<QX_TrainerRoadLayerMap> map(QX_TrainerRoadLayerMap::create(source));
        if (!map || map->stageAt(19) == nullptr || map->boxAt(19) == nullptr) {
            state.SkipWithError("the map was not filled");
            return;
        }
        map = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["nodes"] = static_cast<double>(qxbench::countNodes(mapRecipe()));
}
BENCHMARK(BM_RoadMap40)->Unit(benchmark::kMicrosecond);

void BM_RoadMapByCode(benchmark::State& state) { buildByCode(state, mapRecipe()); }
BENCHMARK(BM_RoadMapByCode)->Unit(benchmark::kMicrosecond);

void BM_World8(benchmark::State& state) {
    road();
    for (auto _ : state) {
        kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
        if (!world || world->getStationTypes().size() != 8) {
            state.SkipWithError("the map does not list the 8 stations");
            return;
        }
        world = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["nodes"] = static_cast<double>(qxbench::countNodes(worldTaken().tree));
}
BENCHMARK(BM_World8)->Unit(benchmark::kMicrosecond);

// The world's nodes built by code, a hand-written table of its banners beside them.
void BM_WorldByCode(benchmark::State& state) {
    const qxbench::CodeWindow& window = worldTaken();
    if (window.tables.size() != 1) {
        state.SkipWithError("the world has no table of banners");
        return;
    }
    std::vector<kite::Node*> members;
    for (auto _ : state) {
        members.clear();
        kite::RefPtr<kite::Node> built(qxbench::buildWindow(window, &members, window.tables[0].source.get()));
        built = nullptr;
        kite::AutoreleasePool::drain();
    }
    state.counters["nodes"] = static_cast<double>(qxbench::countNodes(window.tree));
}
BENCHMARK(BM_WorldByCode)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("road map, 40 holders filled / the same classes built by code", "BM_RoadMap40", "BM_RoadMapByCode", 2.0);
QX_BENCH_RATIO("world map, 8 banners / the same classes built by code", "BM_World8", "BM_WorldByCode", 2.0);

}  // namespace
