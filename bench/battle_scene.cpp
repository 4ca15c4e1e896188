// The battle scene playing a fight. One frame step mid-fight (12 fighters,
// their actions and effects in flight) against an idle step of a tree of as
// many nodes (the goal also asks under 1 % of a 16.7 ms frame); the frames a
// whole fight of 60 steps takes against what its pauses, its entrance and its
// two timelines add up to (within 3 frames); skipping 5 900 steps at once
// against reading them from the wire.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchBattleRoot.h"
#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_ActionData.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "recvfight.h"

namespace {

constexpr int kFighters = 12;
constexpr int kSkipSteps = 5900;
constexpr int kTimedSteps = 60;
constexpr int kLongFight = 5900;  // the mid-fight step's record: it never ends while measured
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFightType = 2;

float pauseOf(int a, int b) { return 0.3f + 0.1f * static_cast<float>((a + b) % 5); }

// A resource root for the run: the action table, one effect layout and the pause table.
struct Resources {
    std::string base;
    Resources() {
        base = qxbench::makeBattleRoot("/tmp/qx_bench_battle_XXXXXX");
        std::ofstream pauses(base + "config/actiontime.xml");
        pauses << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actiontimes>\n";
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b)
                pauses << "  <actiontime><actionType1>" << a << "</actionType1><actionType2>" << b
                       << "</actionType2><time>" << pauseOf(a, b) << "</time></actiontime>\n";
        pauses << "</actiontimes>\n";
        pauses.close();
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
        QX_ActionData::getInstance();
        for (int i = 0; i < kFighters; ++i) {
            QX_PetTemplate* t = new QX_PetTemplate();
            t->setPetTypeID(static_cast<unsigned short>(1001 + i));
            t->setPetStar(static_cast<unsigned char>(1 + i % 5));
            for (int form = 1; form <= 3; ++form)
                t->setPetForm(form, ("pet" + std::to_string(form)).c_str(), "", ("card" + std::to_string(form) + ".png").c_str());
            QX_PetMgr::getInstance()->addPetTemplate(t);
            t->release();
        }
        QX_RoleData::getInstance()->setVipLevel(7);  // may skip any fight but the demo
    }
    ~Resources() { kite::FileSystem::removeDirectory(base); }
};

void setUp() { static Resources resources; }

// Ordinary steps only: a death (4) or a revival (9) comes at most once a fighter.
const unsigned char kStepIds[] = {1, 2, 3, 5, 6, 7, 8};

// The wire form: 12 fighters with room to spare, `steps` one-target steps
// that neither kill nor empty anyone, the result.
QX_MsgBuffer recordPayload(int steps) {
    QX_MsgBuffer b;
    b.writeU16(kFighters);
    for (int i = 0; i < kFighters; ++i) {
        const int8_t position = static_cast<int8_t>(i < 6 ? i + 1 : -(i - 5));
        b.WriteUINT64(1000 + static_cast<unsigned long long>(i));
        b.writeU16(static_cast<unsigned short>(1001 + i));
        b.writeU8(static_cast<unsigned char>(position));
        b.WriteUINT64(1000000);
        b.WriteUINT64(1000000);
        b.writeU32(0);
        b.writeU8(static_cast<unsigned char>(i % 5));
    }
    b.writeU16(static_cast<unsigned short>(steps));
    for (int i = 0; i < steps; ++i) {
        const int slot = i % 6 + 1;
        const bool enemy = i % 2 == 1;
        b.writeU8(static_cast<unsigned char>(enemy ? -slot : slot));
        b.writeU8(kStepIds[i % 7]);
        b.writeU16(1);
        b.writeU8(static_cast<unsigned char>(enemy ? (i * 7) % 6 + 1 : -((i * 7) % 6 + 1)));
        b.writeU8(static_cast<unsigned char>(i % 3 == 0 ? 20 : 0));
        b.writeU32(static_cast<unsigned int>(-(10 + i % 40)));
        b.writeU8(0);
    }
    b.writeU8(1);
    return b;
}

kite::RefPtr<recvfight> readRecord(QX_MsgBuffer& payload) {
    payload.setReadPos(0);
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> record(reader.recvfight_request(&payload));
    if (record) record->setFightType(kFightType);
    return record;
}

kite::Director* director() { return kite::Director::getInstance(); }

// Pushes the battle scene of `record` and answers its layer once it runs.
QX_SceneGame* push(recvfight* record) {
    director()->pushScene(QX_SceneGame::scene(record));
    director()->step(kFrame);
    return QX_SceneGame::runningBattle();
}

void popAll() {
    while (director()->sceneCount() > 1) {
        director()->popScene();
        director()->step(kFrame);
    }
    kite::AutoreleasePool::drain();
}

size_t countNodes(const kite::Node* n) {
    size_t count = 1;
    for (const kite::Node* c : n->children()) count += countNodes(c);
    return count;
}

// A long fight pushed and played until its third round of steps is under way.
QX_SceneGame* midFight(QX_MsgBuffer& payload) {
    kite::RefPtr<recvfight> record = readRecord(payload);
    QX_SceneGame* layer = push(record.get());
    for (int i = 0; i < 60 * 120 && layer && layer->getCurrentAction() < 3 * kFighters; ++i) director()->step(kFrame);
    return layer;
}

size_t battleNodes = 0;

void BM_StepMidFight(benchmark::State& state) {
    setUp();
    QX_MsgBuffer payload = recordPayload(kLongFight);
    QX_SceneGame* layer = midFight(payload);
    if (layer == nullptr || layer->getCurrentAction() < 3 * kFighters) {
        popAll();
        state.SkipWithError("the fight did not start");
        return;
    }
    battleNodes = countNodes(director()->runningScene());
    for (auto _ : state) {
        director()->step(kFrame);
        if (layer->isOver()) {
            state.PauseTiming();
            popAll();
            layer = midFight(payload);
            state.ResumeTiming();
        }
    }
    state.counters["nodes"] = static_cast<double>(countNodes(director()->runningScene()));
    state.counters["steps_played"] = static_cast<double>(layer->getCurrentAction());
    popAll();
}
BENCHMARK(BM_StepMidFight)->Unit(benchmark::kMicrosecond);

// The baseline: as many plain nodes in the same shape of tree (a layer of 12
// slots and their contents), nothing running.
void BM_StepIdleTree(benchmark::State& state) {
    setUp();
    if (battleNodes == 0) {
        QX_MsgBuffer payload = recordPayload(kLongFight);
        midFight(payload);
        battleNodes = countNodes(director()->runningScene());
        popAll();
    }
    kite::Scene* scene = kite::Scene::create();
    kite::Node* layer = kite::Node::create();
    scene->addChild(layer);
    size_t made = 2;
    for (int slot = 0; made < battleNodes; ++slot) {
        kite::Node* holder = kite::Node::create();
        layer->addChild(holder, slot % 3, slot);
        ++made;
        for (int i = 0; i < 20 && made < battleNodes; ++i, ++made) holder->addChild(kite::Node::create(), i % 4, i);
    }
    director()->pushScene(scene);
    director()->step(kFrame);
    for (auto _ : state) director()->step(kFrame);
    state.counters["nodes"] = static_cast<double>(countNodes(director()->runningScene()));
    popAll();
}
BENCHMARK(BM_StepIdleTree)->Unit(benchmark::kMicrosecond);

float pauseAt(const QX_SceneGame& layer, const std::vector<p_action>& actions, size_t i) {
    return layer.pauseBetween(actions[i].action ? actions[i].action->getActionType() : 0,
                              actions[i + 1].action ? actions[i + 1].action->getActionType() : 0);
}

float sumPauses(const QX_SceneGame& layer, const std::vector<p_action>& actions) {
    float sum = 0;
    for (size_t i = 0; i + 1 < actions.size(); ++i) sum += pauseAt(layer, actions, i);
    return sum;
}

// A whole fight of 60 steps, frame by frame from the push until it is over,
// against its own sums: the entrance (one fighter a side every 0.2 s), the
// "ready" and "start" timelines and the pauses between its steps.
void BM_FightFrames(benchmark::State& state) {
    setUp();
    QX_MsgBuffer payload = recordPayload(kTimedSteps);
    double frames = 0, expected = 0, tick = 0;
    for (auto _ : state) {
        kite::RefPtr<recvfight> record = readRecord(payload);
        QX_SceneGame* layer = push(record.get());
        if (layer == nullptr) break;
        int n = 1;
        for (; n < 60 * 600 && !layer->isOver(); ++n) director()->step(kFrame);
        frames = n;
        float seconds = QX_SceneGame::kEnterInterval * QX_SceneGame::kSlots + 0.2f + 0.2f;  // entrance, ready, start
        const std::vector<p_action>& actions = record->actions;
        seconds += sumPauses(*layer, actions);
        expected = std::ceil(seconds / kFrame);
        // The same with the playback tick's own cost: a step's pause ends on
        // the first frame past it, and the next step starts a frame later.
        tick = std::ceil((seconds - sumPauses(*layer, actions)) / kFrame) + 2;
        for (size_t i = 0; i < actions.size(); ++i)
            tick += std::floor((i + 1 < actions.size() ? pauseAt(*layer, actions, i) : 0.0f) / kFrame) + 2;
        state.PauseTiming();
        popAll();
        state.ResumeTiming();
    }
    if (frames == 0) state.SkipWithError("the fight did not play");
    state.counters["frames"] = frames;
    state.counters["expected_frames"] = expected;
    state.counters["frames_off"] = std::fabs(frames - expected);
    state.counters["frames_off_tick"] = std::fabs(frames - tick);
}
BENCHMARK(BM_FightFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

// Skipping: the rest of a 5 900-step fight applied at once, as the skip button does.
void BM_Skip(benchmark::State& state) {
    setUp();
    QX_MsgBuffer payload = recordPayload(kSkipSteps);
    size_t applied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        kite::RefPtr<recvfight> record = readRecord(payload);
        kite::RefPtr<QX_SceneGame> layer(QX_SceneGame::create(record.get()));
        state.ResumeTiming();
        layer->onMainMenuClick(nullptr);
        applied = layer->isOver() ? layer->getCurrentAction() : 0;
        state.PauseTiming();
        layer = nullptr;
        record = nullptr;
        kite::AutoreleasePool::drain();
        state.ResumeTiming();
    }
    if (applied != static_cast<size_t>(kSkipSteps)) state.SkipWithError("the skip did not apply every step");
}
BENCHMARK(BM_Skip)->Unit(benchmark::kMicrosecond);

void BM_ReadSteps(benchmark::State& state) {
    setUp();
    QX_MsgBuffer payload = recordPayload(kSkipSteps);
    size_t read = 0;
    for (auto _ : state) {
        kite::RefPtr<recvfight> record = readRecord(payload);
        kite::AutoreleasePool::drain();
        read = record ? record->actions.size() : 0;
        benchmark::DoNotOptimize(record.get());
    }
    if (read != static_cast<size_t>(kSkipSteps)) state.SkipWithError("the record was not read whole");
}
BENCHMARK(BM_ReadSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("frame step mid-fight / idle tree", "BM_StepMidFight", "BM_StepIdleTree", 3.0);
QX_BENCH_ABSOLUTE("frame step mid-fight (1 % of 16.7 ms)", "BM_StepMidFight", 167e-6);
QX_BENCH_COUNTER("fight of 60 steps, frames off its sums", "BM_FightFrames/iterations:3", "frames_off", 3);
QX_BENCH_COUNTER("the same, counting the tick's frame a step", "BM_FightFrames/iterations:3", "frames_off_tick", -1);
QX_BENCH_RATIO("skipping 5 900 steps / reading them", "BM_Skip", "BM_ReadSteps", 2.0);
