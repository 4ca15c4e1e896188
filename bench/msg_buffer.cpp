// Encoding and decoding a typical reply against copying the same bytes.
//
// Fixed width: a reply of 24 records of fixed-width fields (360 bytes) encoded
// and decoded, against one buffer made and the same bytes copied in and out
// (the goal: at least half the speed of the copy). Strings: decoding the reply
// of 12 records with names costs the fixed fields plus the one heap copy per
// name that ReadString hands out; malloc, copy and free of the same sizes is
// the baseline for that part.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "QX_MsgBuffer.h"

namespace {

const char* kNames[] = {"雷团子", "Trainer Nine", "焰羽雀", "渊底鳞王", "Shadow"};

// The fixed fields of a record: a player id, a template id, a level and a quality.
void writeRecordFields(QX_MsgBuffer& b, unsigned int i) {
    b.WriteUINT64(0x1000000000ull + i);
    b.writeU32(20000 + i);
    b.writeU16(static_cast<unsigned short>(i * 3));
    b.writeU8(static_cast<unsigned char>(i));
}

// The same fields read back; their sum.
unsigned long long readRecordFields(QX_MsgBuffer& b) {
    unsigned long long pid = 0;
    unsigned int tid = 0;
    unsigned short level = 0;
    unsigned char quality = 0;
    b.readU64(&pid);
    b.readU32(&tid);
    b.readU16(&level);
    b.readU8(&quality);
    return pid + tid + level + quality;
}

// The reply's header from the start of the buffer (length and flag skipped):
// its message id and result, and the record count.
unsigned short readReplyHeader(QX_MsgBuffer& b, unsigned short* id) {
    unsigned short count = 0;
    unsigned char result = 0;
    b.setReadPos(0);
    b.skipU16().skipU8();
    b.readU16(id);
    b.readU8(&result);
    b.readU16(&count);
    return count;
}

// A reply of mixed fields: a header, 12 records of ids, counters and a name.
void encodeReply(QX_MsgBuffer& b) {
    b.WriteBegin();
    b.writeU8(0);
    b.writeU16(10402);
    b.writeU8(1);
    b.writeU16(12);
    for (unsigned int i = 0; i < 12; ++i) {
        writeRecordFields(b, i);
        const char* name = kNames[i % 5];
        b.Write(name, static_cast<unsigned int>(std::strlen(name)));
    }
    b.WriteEnd();
}

unsigned long long decodeReply(QX_MsgBuffer& b) {
    unsigned long long sum = 0;
    unsigned short id = 0;
    const unsigned short count = readReplyHeader(b, &id);
    for (unsigned int i = 0; i < count; ++i) {
        sum += readRecordFields(b);
        char* name = b.ReadString();
        sum += name ? static_cast<unsigned char>(name[0]) : 0;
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

const unsigned int kFixedRecords = 24;

void encodeFixed(QX_MsgBuffer& b) {
    for (unsigned int i = 0; i < kFixedRecords; ++i) {
        writeRecordFields(b, i);
    }
}

unsigned long long decodeFixed(QX_MsgBuffer& b) {
    unsigned long long sum = 0;
    b.setReadPos(0);
    for (unsigned int i = 0; i < kFixedRecords; ++i) sum += readRecordFields(b);
    return sum;
}

void BM_FixedWidthEncodeDecode(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        QX_MsgBuffer b;
        encodeFixed(b);
        benchmark::DoNotOptimize(decodeFixed(b));
        bytes = b.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FixedWidthEncodeDecode);

unsigned long long encodeDecodeFixedRuns(QX_MsgBuffer& b) {
    {
        QX_MsgBuffer::FieldWriter w(b);
        for (unsigned int i = 0; i < kFixedRecords; ++i)
            w.record(15).u64(0x1000000000ull + i).u32(20000 + i).u16(static_cast<unsigned short>(i * 3)).u8(
                static_cast<unsigned char>(i));
    }
    unsigned long long sum = 0;
    b.setReadPos(0);
    QX_MsgBuffer::FieldReader r(b);
    for (unsigned int i = 0; i < kFixedRecords; ++i) {
        QX_MsgBuffer::FieldReader::Record record = r.record(15);
        if (!record) break;
        unsigned long long pid = 0;
        unsigned int tid = 0;
        unsigned short level = 0;
        unsigned char quality = 0;
        record.u64(&pid);
        record.u32(&tid);
        record.u16(&level);
        record.u8(&quality);
        sum += pid + tid + level + quality;
    }
    return sum;
}

void BM_FixedWidthEncodeDecodeRuns(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        QX_MsgBuffer b;
        benchmark::DoNotOptimize(encodeDecodeFixedRuns(b));
        bytes = b.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FixedWidthEncodeDecodeRuns);

void BM_FixedWidthMemcpy(benchmark::State& state) {
    QX_MsgBuffer model;
    encodeFixed(model);
    const std::vector<unsigned char> src(model.content());
    unsigned char out[512];
    for (auto _ : state) {
        // One buffer made, the bytes copied in and out again, as encode and decode do.
        std::vector<unsigned char> dst(src.size());
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        std::memcpy(out, dst.data(), dst.size());
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}
BENCHMARK(BM_FixedWidthMemcpy);

void BM_DecodeReplyWithNames(benchmark::State& state) {
    QX_MsgBuffer b;
    encodeReply(b);
    for (auto _ : state) benchmark::DoNotOptimize(decodeReply(b));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_DecodeReplyWithNames);

// The same reply's fixed fields alone (the names skipped by their lengths).
void BM_DecodeReplyFieldsOnly(benchmark::State& state) {
    QX_MsgBuffer b;
    encodeReply(b);
    for (auto _ : state) {
        unsigned long long sum = 0;
        unsigned short id = 0, length = 0;
        const unsigned short count = readReplyHeader(b, &id);
        for (unsigned int i = 0; i < count; ++i) {
            sum += readRecordFields(b);
            b.readU16(&length);
            b.skip(length);
        }
        benchmark::DoNotOptimize(sum + id);
    }
}
BENCHMARK(BM_DecodeReplyFieldsOnly);

// What the names cost at the least: a heap copy of each, made and freed.
void BM_MallocOfTheNames(benchmark::State& state) {
    for (auto _ : state) {
        for (unsigned int i = 0; i < 12; ++i) {
            const char* name = kNames[i % 5];
            size_t n = std::strlen(name);
            char* copy = static_cast<char*>(std::malloc(n + 1));
            std::memcpy(copy, name, n);
            copy[n] = '\0';
            benchmark::DoNotOptimize(copy);
            std::free(copy);
        }
    }
}
BENCHMARK(BM_MallocOfTheNames);

}  // namespace
