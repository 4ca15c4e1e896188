// One headless frame step over a busy scene: 10 000 nodes, 1 000 running
// actions and 1 000 scheduled ticks. The goal is under 1 % of a 16.7 ms frame
// (167 us) on one core. The same step over 1 000 and 100 000 nodes (a tenth of
// them running an action, a tenth ticking) shows that the cost grows linearly.
#include <benchmark/benchmark.h>

#include "kite/actions/MoveToAction.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scene.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

class Ticking : public kite::Node {
public:
    void tick(float dt) { total += dt; }
    float total = 0;
};

void buildScene(int nodes, int actions, int ticks) {
    kite::Scene* scene = kite::HeadlessScreen::start();
    const int groups = 100;
    std::vector<kite::Node*> all;
    all.reserve(nodes);
    for (int g = 0; g < groups; ++g) {
        kite::Node* group = kite::Node::create();
        scene->addChild(group, g % 7, g);
        all.push_back(group);
        for (int i = 1; i < nodes / groups; ++i) {
            kite::Node* n = new Ticking();
            n->autorelease();
            group->addChild(n, i % 5, i);
            all.push_back(n);
        }
    }
    for (int i = 0; i < actions; ++i)
        all[(i * 7) % all.size()]->runAction(kite::MoveToAction::create(1.0e5f, kite::Point(100, 100)));
    int made = 0;
    for (kite::Node* n : all) {
        if (made == ticks) break;
        if (auto* t = dynamic_cast<Ticking*>(n)) {
            t->schedule(KITE_TICK(Ticking::tick), 0.0f);
            ++made;
        }
    }
    kite::AutoreleasePool::drain();
}

void BM_FrameStep(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    buildScene(nodes, nodes / 10, nodes / 10);
    kite::Director* d = kite::Director::getInstance();
    for (auto _ : state) d->step(1.0f / 60.0f);
    state.counters["nodes"] = nodes;
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FrameStepIdleTree(benchmark::State& state) {
    buildScene(10000, 0, 0);
    kite::Director* d = kite::Director::getInstance();
    for (auto _ : state) d->step(1.0f / 60.0f);
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_FrameStepIdleTree)->Unit(benchmark::kMicrosecond);

}  // namespace
