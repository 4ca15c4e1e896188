// The fight record and the battle's effect layouts. A record at the frame
// limit (12 fighters and as many one-target steps as a 16-bit frame holds,
// 5 921) read into a fight record, against reading its bytes into plain
// structs with the same checks; records of 1 000 and 16 000 steps, whose ratio
// shows that the cost per step does not grow with the record; 1 000 effects
// built from the action managers' shared layout cache, against 1 000 built
// from the layout file read each time.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchBattleRoot.h"
#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_ActionData.h"
#include "QX_ActionMgr.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeSkill.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "recvfight.h"

namespace {

// A builder writes a fight in its wire form, and two readers take the same bytes: the game's own
// request reader and a bounds-checked copy into plain structs. The effect benchmarks fill the same
// kind of holder node, once through the action manager and once by reading the layout file for
// each effect. Benchmarks that need game files call setUp() first, which makes a temporary
// resource root for the whole run.
constexpr int kFighters = 12;
// In order: id, type id, position, hp, maximum hp, sp and rank, 32 bytes together. recordPayload()
// and the offsets in readPlain() must keep to the same layout.
constexpr size_t kFighterBytes = 8 + 2 + 1 + 8 + 8 + 4 + 1;
constexpr size_t kStepBytes = 1 + 1 + 2 + 1 + 1 + 4 + 1;  // one target
// A frame's body: 65 535 bytes less the length, the flag and the reply id.
constexpr size_t kFrameBody = 65535 - 5;
// Taken off are the fighter count, the fighters, the step count and the result: 65,530 - 2 - 384 -
// 2 - 1 = 65,141 bytes, and 65,141 / 11 rounds down to 5,921 steps.
constexpr int kFrameLimitSteps = static_cast<int>((kFrameBody - 2 - kFighters * kFighterBytes - 2 - 1) / kStepBytes);
constexpr int kEffects = 1000;
constexpr const char* kEffect = qxbench::kBattleEffect;

// Google Benchmark appends the argument to the name after a slash, so this suffix lets the ratios
// below find the runs at the frame limit.
const std::string kFrameLimitName = "/" + std::to_string(kFrameLimitSteps);

// A resource root for the run: the action table and one effect layout.
struct Resources {
    std::string base;
    Resources() {
        base = qxbench::makeBattleRoot("/tmp/qx_bench_fight_XXXXXX");
        // The root has to be set before the action table is fetched two lines on, or the table
        // would be looked for elsewhere.
        qxbench::useResourceRoot(base, base + "writable/");
        kite::HeadlessScreen::start();
        QX_ActionData::getInstance();  // the table read once, as the first fight does
    }
    ~Resources() { kite::FileSystem::removeDirectory(base); }
};

// The static local is built on the first call and destroyed at normal exit, which is when the
// temporary folder is removed.
void setUp() { static Resources resources; }

// The wire form: 12 fighters, `steps` steps of one target each, the result.
QX_MsgBuffer recordPayload(int steps) {
    QX_MsgBuffer b;
    b.writeU16(kFighters);
    for (int i = 0; i < kFighters; ++i) {
        // Fighters 0 to 5 get positions 1 to 6, and fighters 6 to 11 get -1 to -6; the sign tells
        // the two sides apart.
        const int8_t position = static_cast<int8_t>(i < 6 ? i + 1 : -(i - 5));
        b.WriteUINT64(1000 + static_cast<unsigned long long>(i));
        b.writeU16(static_cast<unsigned short>(1001 + i));
        b.writeU8(static_cast<unsigned char>(position));
        b.WriteUINT64(5000);
        b.WriteUINT64(5000);
        b.writeU32(0);
        b.writeU8(static_cast<unsigned char>(i % 5));
    }
    // The count is 16 bits wide, so steps must not exceed 65,535. The 16,000-step record is larger
    // than a frame could carry, but it is read straight from the buffer.
    b.writeU16(static_cast<unsigned short>(steps));
    for (int i = 0; i < steps; ++i) {
        const int slot = i % 6 + 1;
        const bool enemy = i % 2 == 1;
        b.writeU8(static_cast<unsigned char>(enemy ? -slot : slot));
        b.writeU8(static_cast<unsigned char>(1 + i % 9));
        b.writeU16(1);
        // The sign is the opposite of the acting unit's, so each step strikes the other side: step
        // 0 is unit 1 against -1, step 1 is unit -2 against 2.
        b.writeU8(static_cast<unsigned char>(enemy ? (i * 7) % 6 + 1 : -((i * 7) % 6 + 1)));
        b.writeU8(static_cast<unsigned char>(i % 3 == 0 ? 20 : 0));
        // The change runs from -100 to -499 and is sent as its unsigned bit pattern; the plain
        // reader casts it back to a signed number.
        b.writeU32(static_cast<unsigned int>(-(100 + i % 400)));
        b.writeU8(static_cast<unsigned char>(i % 11 == 0 ? 0x40 : 0));
    }
    b.writeU8(1);
    return b;
}

void BM_FightRecord(benchmark::State& state) {
    setUp();
    const int steps = static_cast<int>(state.range(0));
    QX_MsgBuffer payload = recordPayload(steps);
    QX_NetStructFight reader;
    size_t read = 0;
    for (auto _ : state) {
        // The reader moves the buffer's position forward, so without this rewind the second pass
        // would start at the end of the record.
        payload.setReadPos(0);
        kite::RefPtr<recvfight> record(reader.recvfight_request(&payload));
        kite::AutoreleasePool::drain();
        read = record->actions.size();
        benchmark::DoNotOptimize(record.get());
    }
    // A reader that gave up early would look fast, so the step count of the last pass is compared
    // with the one requested.
    if (read != static_cast<size_t>(steps)) state.SkipWithError("the record was not read whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
    state.counters["bytes"] = static_cast<double>(payload.size());
}
BENCHMARK(BM_FightRecord)->Arg(1000)->Arg(kFrameLimitSteps)->Arg(16000)->Unit(benchmark::kMicrosecond);

// ---- The baseline: the same bytes into plain structs, each record checked as a whole.

struct PlainFighter {
    uint64_t id;
    uint16_t typeId;
    int8_t position;
    uint64_t hp, hpMax;
    uint32_t sp;
    uint8_t rank;
};

struct PlainStep {
    int8_t unit;
    uint8_t actionId;
    int8_t targets[7];
    int8_t spChange;
    int32_t hpChange;
    uint8_t flags;
};

struct PlainRecord {
    std::vector<PlainFighter> fighters;
    std::vector<PlainStep> steps;
    int8_t result = 0;
};

// The bytes are copied because a field can start at any address, such as the hp at offset 11.
// Numbers are big-endian on the wire and the swap assumes a little-endian host: the bytes 00 0C
// load as 0x0C00 and become 12.
template <class T>
T load(const unsigned char* at) {
    T v;
    std::memcpy(&v, at, sizeof(T));
    if (sizeof(T) == 2) v = static_cast<T>(__builtin_bswap16(static_cast<uint16_t>(v)));
    if (sizeof(T) == 4) v = static_cast<T>(__builtin_bswap32(static_cast<uint32_t>(v)));
    if (sizeof(T) == 8) v = static_cast<T>(__builtin_bswap64(static_cast<uint64_t>(v)));
    return v;
}

// Returns false as soon as the remaining bytes are too few for the next part, and out then keeps
// what was read so far. Bytes after the result are ignored.
bool readPlain(const unsigned char* at, const unsigned char* end, PlainRecord* out) {
    if (end - at < 2) return false;
    const uint16_t fighters = load<uint16_t>(at);
    at += 2;
    out->fighters.reserve(fighters);
    for (unsigned i = 0; i < fighters; ++i) {
        if (static_cast<size_t>(end - at) < kFighterBytes) return false;
        PlainFighter f;
        f.id = load<uint64_t>(at);
        f.typeId = load<uint16_t>(at + 8);
        f.position = static_cast<int8_t>(at[10]);
        f.hp = load<uint64_t>(at + 11);
        f.hpMax = load<uint64_t>(at + 19);
        f.sp = load<uint32_t>(at + 27);
        f.rank = at[31];
        at += kFighterBytes;
        out->fighters.push_back(f);
    }
    if (end - at < 2) return false;
    const uint16_t steps = load<uint16_t>(at);
    at += 2;
    out->steps.reserve(steps);
    for (unsigned i = 0; i < steps; ++i) {
        if (end - at < 4) return false;
        PlainStep s{};
        s.unit = static_cast<int8_t>(at[0]);
        s.actionId = at[1];
        // The count is taken as signed, so 0xFFFF becomes -1 and is raised to 0; the position
        // therefore cannot move backwards.
        const int n = std::max<int>(0, static_cast<int16_t>(load<uint16_t>(at + 2)));
        at += 4;
        // The targets are followed by 6 fixed bytes: sp change, hp change and flags. With one
        // target that is 7 bytes, and 11 with the 4 read before, which is kStepBytes.
        if (end - at < n + 6) return false;
        // At most seven targets are stored, the size of the array, but the position still advances
        // past all n so that the next field is read from the right place.
        for (int k = 0; k < n && k < 7; ++k) s.targets[k] = static_cast<int8_t>(at[k]);
        at += n;
        s.spChange = static_cast<int8_t>(at[0]);
        s.hpChange = static_cast<int32_t>(load<uint32_t>(at + 1));
        s.flags = at[5];
        at += 6;
        out->steps.push_back(s);
    }
    if (end - at < 1) return false;
    out->result = static_cast<int8_t>(at[0]);
    return true;
}

void BM_PlainStructs(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    QX_MsgBuffer payload = recordPayload(steps);
    size_t read = 0;
    for (auto _ : state) {
        PlainRecord record;
        readPlain(payload.data(), payload.data() + payload.size(), &record);
        read = record.steps.size();
        benchmark::DoNotOptimize(record.steps.data());
        // Together with the line above, this makes the compiler treat the stored steps as read by
        // someone, so the copying is not optimised away.
        benchmark::ClobberMemory();
    }
    if (read != static_cast<size_t>(steps)) state.SkipWithError("the record was not read whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
}
BENCHMARK(BM_PlainStructs)->Arg(kFrameLimitSteps)->Unit(benchmark::kMicrosecond);

// ---- Effects

void BM_EffectsFromCache(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        for (int i = 0; i < kEffects; ++i) benchmark::DoNotOptimize(QX_ActionMgr::createEffect(kEffect));
        kite::AutoreleasePool::drain();
    }
    // An effect without content would mean that the loop had timed empty holders, so one more is
    // built after the timing to check.
    if (QX_ActionMgr::createEffect(kEffect)->getContent() == nullptr) state.SkipWithError("the effect was not read");
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_EffectsFromCache)->Unit(benchmark::kMicrosecond);

// Each effect's layout found and read from its file, into the same holder.
void BM_EffectsFromFile(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        for (int i = 0; i < kEffects; ++i) {
            QX_NodeSkill* holder = QX_NodeSkill::create();
            // A new reader for each effect, so its creation is timed along with the file read.
            kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
            holder->setContent(reader->readNodeGraphFromFile(kEffect));
            benchmark::DoNotOptimize(holder);
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_EffectsFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("fight record at the frame limit / plain structs", "BM_FightRecord" + kFrameLimitName,
               "BM_PlainStructs" + kFrameLimitName, 2.0);
// With a cost linear in the steps this comes to about 16, slightly less because the 12 fighters
// are a fixed part; quadratic cost would bring it near 256.
QX_BENCH_RATIO("fight record, 16 000 / 1 000 steps", "BM_FightRecord/16000", "BM_FightRecord/1000", 20.0);
QX_BENCH_RATIO("1 000 effects from the cache / from the file", "BM_EffectsFromCache", "BM_EffectsFromFile", 0);
