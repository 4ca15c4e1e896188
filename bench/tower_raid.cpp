// The crystal tower's raid reply at the frame limit: as many reward blocks as
// a 16-bit frame holds (each with one entry and two item drops, 1 638 of
// them) read into the raid's reward records, against reading the same bytes
// into plain structs with the same checks.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BenchRatio.h"
#include "QX_LayerBudokan.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "p_reward.h"

namespace {

constexpr size_t kEntryBytes = 6;
constexpr size_t kViewBytes = 6;
constexpr int kViews = 2;
// First amount, experience, one entry, coins, two item views, no pet view, last amount.
constexpr size_t kBlockBytes = 4 + 4 + 2 + kEntryBytes + 4 + 2 + kViews * kViewBytes + 2 + 4;
// A frame's body: 65 535 bytes less the length, the flag and the reply id; then the code, floor id and count.
constexpr size_t kFrameBody = 65535 - 5;
constexpr int kBlocks = static_cast<int>((kFrameBody - 1 - 2 - 2) / kBlockBytes);

// The blocks after the code, the floor id and the count (the cursor at the first block).
QX_MsgBuffer raidBlocks() {
    QX_MsgBuffer b;
    for (int i = 0; i < kBlocks; ++i) {
        b.writeU32(static_cast<unsigned int>(100 + i));
        b.writeU32(10);
        b.writeU16(1);
        b.writeU8(1);
        b.writeU32(30007);
        b.writeU8(0);
        b.writeU32(static_cast<unsigned int>(200 + i));
        b.writeU16(kViews);
        for (int v = 0; v < kViews; ++v) {
            b.writeU16(static_cast<unsigned short>(20001 + v));
            b.writeU8(1);
            b.writeU8(0);
            b.writeU16(static_cast<unsigned short>(1 + i % 3));
        }
        b.writeU16(0);
        b.writeU32(static_cast<unsigned int>(5 + i % 7));
    }
    return b;
}

void BM_RaidBlocks(benchmark::State& state) {
    kite::setLogSilenced(true);
    QX_MsgBuffer payload = raidBlocks();
    size_t read = 0;
    for (auto _ : state) {
        payload.setReadPos(0);
        std::vector<kite::RefPtr<p_reward>> blocks;
        read = QX_LayerBudokan::readRaidBlocks(&payload, kBlocks, &blocks);
        benchmark::DoNotOptimize(blocks.data());
        blocks.clear();
        kite::AutoreleasePool::drain();
    }
    if (read != static_cast<size_t>(kBlocks)) state.SkipWithError("the raid was not read whole");
    state.counters["blocks"] = static_cast<double>(read);
    state.counters["bytes"] = static_cast<double>(payload.size());
}
BENCHMARK(BM_RaidBlocks)->Unit(benchmark::kMicrosecond);

// ---- The baseline: the same bytes into plain structs, each record checked as a whole.

struct PlainEntry {
    uint8_t type;
    uint32_t value;
    uint8_t extra;
};

struct PlainView {
    uint16_t templateId;
    uint16_t first, second;
    int16_t count;
};

struct PlainBlock {
    uint32_t firstAmount = 0, experience = 0, coins = 0, lastAmount = 0;
    std::vector<PlainEntry> entries;
    std::vector<PlainView> views;
};

template <class T>
T load(const unsigned char* at) {
    T v;
    std::memcpy(&v, at, sizeof(T));
    if (sizeof(T) == 2) v = static_cast<T>(__builtin_bswap16(static_cast<uint16_t>(v)));
    if (sizeof(T) == 4) v = static_cast<T>(__builtin_bswap32(static_cast<uint32_t>(v)));
    return v;
}

bool readBlock(const unsigned char*& at, const unsigned char* end, PlainBlock* out) {
    if (end - at < 10) return false;
    out->firstAmount = load<uint32_t>(at);
    out->experience = load<uint32_t>(at + 4);
    const int entries = static_cast<int16_t>(load<uint16_t>(at + 8));
    at += 10;
    for (int i = 0; i < entries; ++i) {
        if (static_cast<size_t>(end - at) < kEntryBytes) return false;
        out->entries.push_back(PlainEntry{at[0], load<uint32_t>(at + 1), at[5]});
        at += kEntryBytes;
    }
    if (end - at < 6) return false;
    out->coins = load<uint32_t>(at);
    const int items = static_cast<int16_t>(load<uint16_t>(at + 4));
    at += 6;
    for (int i = 0; i < items; ++i) {
        if (static_cast<size_t>(end - at) < kViewBytes) return false;
        out->views.push_back(PlainView{load<uint16_t>(at), at[2], at[3], static_cast<int16_t>(load<uint16_t>(at + 4))});
        at += kViewBytes;
    }
    if (end - at < 2) return false;
    const int pets = static_cast<int16_t>(load<uint16_t>(at));
    at += 2;
    for (int i = 0; i < pets; ++i) {
        if (static_cast<size_t>(end - at) < kViewBytes) return false;
        out->views.push_back(PlainView{load<uint16_t>(at + 4), load<uint16_t>(at + 2), load<uint16_t>(at), -1});
        at += kViewBytes;
    }
    if (end - at < 4) return false;
    out->lastAmount = load<uint32_t>(at);
    at += 4;
    return true;
}

void BM_PlainBlocks(benchmark::State& state) {
    QX_MsgBuffer payload = raidBlocks();
    size_t read = 0;
    for (auto _ : state) {
        std::vector<PlainBlock> blocks;
        const unsigned char* at = payload.data();
        const unsigned char* end = payload.data() + payload.size();
        for (int i = 0; i < kBlocks; ++i) {
            PlainBlock block;
            if (!readBlock(at, end, &block)) break;
            blocks.push_back(std::move(block));
        }
        read = blocks.size();
        benchmark::DoNotOptimize(blocks.data());
        benchmark::ClobberMemory();
    }
    if (read != static_cast<size_t>(kBlocks)) state.SkipWithError("the raid was not read whole");
}
BENCHMARK(BM_PlainBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("frame-limit raid reply read / plain structs", "BM_RaidBlocks", "BM_PlainBlocks", 2.0);
