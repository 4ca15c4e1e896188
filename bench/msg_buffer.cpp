// Encoding and decoding a typical reply against copying the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "QX_MsgBuffer.h"

namespace {

const char* kNames[] = {"比卡丘", "Trainer Nine", "火焰鸟", "深海之王", "Shadow"};

// A reply of mixed fields: a header, 12 records of ids, counters and a name.
void encodeReply(QX_MsgBuffer& b) {
    b.WriteBegin();
    b.writeU8(0);
    b.writeU16(10402);
    b.writeU8(1);
    b.writeU16(12);
    for (unsigned int i = 0; i < 12; ++i) {
        b.WriteUINT64(0x1000000000ull + i);
        b.writeU32(20000 + i);
        b.writeU16(static_cast<unsigned short>(i * 3));
        b.writeU8(static_cast<unsigned char>(i));
        const char* name = kNames[i % 5];
        b.Write(name, static_cast<unsigned int>(std::strlen(name)));
    }
    b.WriteEnd();
}

unsigned long long decodeReply(QX_MsgBuffer& b) {
    unsigned long long sum = 0;
    b.setReadPos(0);
    b.skipU16().skipU8();
    unsigned short id = 0, count = 0;
    unsigned char result = 0;
    b.readU16(&id);
    b.readU8(&result);
    b.readU16(&count);
    for (unsigned int i = 0; i < count; ++i) {
        unsigned long long pid = 0;
        unsigned int tid = 0;
        unsigned short level = 0;
        unsigned char quality = 0;
        b.readU64(&pid);
        b.readU32(&tid);
        b.readU16(&level);
        b.readU8(&quality);
        char* name = b.ReadString();
        sum += pid + tid + level + quality + (name ? static_cast<unsigned char>(name[0]) : 0);
        std::free(name);
    }
    return sum + id;
}

void BM_EncodeDecodeReply(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        QX_MsgBuffer b;
        encodeReply(b);
        benchmark::DoNotOptimize(decodeReply(b));
        bytes = b.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["reply_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeDecodeReply);

void BM_MemcpyReply(benchmark::State& state) {
    QX_MsgBuffer model;
    encodeReply(model);
    std::vector<unsigned char> src(model.content());
    for (auto _ : state) {
        // Copy in and out again, as the encode and decode do.
        std::vector<unsigned char> dst(src.size());
        std::memcpy(dst.data(), src.data(), src.size());
        std::vector<unsigned char> back(dst.size());
        std::memcpy(back.data(), dst.data(), dst.size());
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}
BENCHMARK(BM_MemcpyReply);

}  // namespace
