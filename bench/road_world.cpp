// The trainer road's map with its 40 holders filled (20 stage nodes and 20 box
// nodes, built and given their looks) and the big world map with its 8 station
// banners, each against the same tree built of plain nodes (the same number
// of nodes, parent under parent). Declared-layout mode: every layout is built
// from its window's declaration, as in the tests.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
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

// The tree's shape: each node's child count, depth first.
void shapeOf(const kite::Node* node, std::vector<size_t>& out) {
    out.push_back(node->children().size());
    for (const kite::Node* child : node->children()) shapeOf(child, out);
}

kite::Node* plainTree(const std::vector<size_t>& shape, size_t& at) {
    kite::Node* node = kite::Node::create();
    const size_t children = shape[at++];
    for (size_t i = 0; i < children; ++i) node->addChild(plainTree(shape, at));
    return node;
}

std::vector<size_t>& mapShape() {
    static std::vector<size_t> shape;
    if (shape.empty()) {
        kite::RefPtr<QX_TrainerRoadLayerMap> map(QX_TrainerRoadLayerMap::create(road()));
        if (map) shapeOf(map.get(), shape);
        kite::AutoreleasePool::drain();
    }
    return shape;
}

std::vector<size_t>& worldShape() {
    static std::vector<size_t> shape;
    if (shape.empty()) {
        road();
        kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
        if (world) shapeOf(world.get(), shape);
        kite::AutoreleasePool::drain();
    }
    return shape;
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
    state.counters["nodes"] = static_cast<double>(mapShape().size());
}
BENCHMARK(BM_RoadMap40)->Unit(benchmark::kMicrosecond);

void BM_PlainRoadTree(benchmark::State& state) {
    const std::vector<size_t>& shape = mapShape();
    for (auto _ : state) {
        size_t at = 0;
        kite::RefPtr<kite::Node> root(plainTree(shape, at));
        root = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PlainRoadTree)->Unit(benchmark::kMicrosecond);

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
    state.counters["nodes"] = static_cast<double>(worldShape().size());
}
BENCHMARK(BM_World8)->Unit(benchmark::kMicrosecond);

void BM_PlainWorldTree(benchmark::State& state) {
    const std::vector<size_t>& shape = worldShape();
    for (auto _ : state) {
        size_t at = 0;
        kite::RefPtr<kite::Node> root(plainTree(shape, at));
        root = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PlainWorldTree)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("road map, 40 holders filled / the same tree of plain nodes", "BM_RoadMap40", "BM_PlainRoadTree", 3.0);
QX_BENCH_RATIO("world map, 8 banners / the same tree of plain nodes", "BM_World8", "BM_PlainWorldTree", 3.0);

}  // namespace
