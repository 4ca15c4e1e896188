// The mail tables at the frame limit: 11402 batches of 2 000 mails (a frame
// holds about 2 400) read into a table of 10 000, against sorting the 12 000
// uids; the same read at 1 000 and 16 000 mails (16 times the work should take
// no more than about 16 times the time: a lookup per mail that walked the
// table would show here); and the display texts of 10 000 mails against
// copying their texts.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "QX_MailData.h"
#include "QX_MailsOperator.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"

namespace {

// Mails of the uids given, in the given order: {u16 n, n mails}, each with a short text and no parameters.
QX_MsgBuffer batch(const std::vector<unsigned long long>& uids) {
    QX_MsgBuffer b;
    b.writeU16(static_cast<unsigned short>(uids.size()));
    for (unsigned long long uid : uids) {
        b.WriteUINT64(uid);
        b.writeU8(1);
        b.writeU32(0);
        b.Write("系统", 6);
        b.Write("你好", 6);
        b.writeU32(1000);
        b.writeU16(0);
        b.writeU16(0);
        b.writeU16(0);
    }
    return b;
}

// Shuffled uids from `from` on, every other number so later batches interleave.
std::vector<unsigned long long> uids(unsigned int n, unsigned long long from, unsigned int seed) {
    std::vector<unsigned long long> out;
    for (unsigned int i = 0; i < n; ++i) out.push_back(from + 2ULL * i);
    std::mt19937 rng(seed);
    std::shuffle(out.begin(), out.end(), rng);
    return out;
}

void insertBatch(benchmark::State& state, unsigned int n) {
    kite::setLogSilenced(true);
    QX_MsgBuffer base = batch(uids(10000, 1, 1));
    QX_MsgBuffer fresh = batch(uids(n, 2, 2));
    kite::RefPtr<QX_MailsOperator> table = kite::RefPtr<QX_MailsOperator>::adopt(new QX_MailsOperator());
    for (auto _ : state) {
        state.PauseTiming();
        table->removeAll();
        base.setReadPos(0);
        table->insert(&base);
        fresh.setReadPos(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(table->insert(&fresh));
    }
    state.counters["mails"] = static_cast<double>(table->getMails().size());
}

void BM_MailBatch2000Into10000(benchmark::State& state) { insertBatch(state, 2000); }
BENCHMARK(BM_MailBatch2000Into10000)->Unit(benchmark::kMicrosecond);
void BM_MailBatch1000Into10000(benchmark::State& state) { insertBatch(state, 1000); }
BENCHMARK(BM_MailBatch1000Into10000)->Unit(benchmark::kMicrosecond);
void BM_MailBatch16000Into10000(benchmark::State& state) { insertBatch(state, 16000); }
BENCHMARK(BM_MailBatch16000Into10000)->Unit(benchmark::kMicrosecond);

void BM_SortUids12000(benchmark::State& state) {
    std::vector<unsigned long long> all = uids(10000, 1, 1);
    std::vector<unsigned long long> more = uids(2000, 2, 2);
    all.insert(all.end(), more.begin(), more.end());
    for (auto _ : state) {
        std::vector<unsigned long long> v = all;
        std::sort(v.begin(), v.end(), std::greater<unsigned long long>());
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_SortUids12000)->Unit(benchmark::kMicrosecond);

QX_MailData* filledManager() {
    kite::setLogSilenced(true);
    QX_MailData* mail = QX_MailData::getInstance();
    if (mail->getMails(1).empty()) {
        QX_MsgBuffer b = batch(uids(10000, 1, 3));
        mail->getTable(1)->insert(&b);
    }
    return mail;
}

void BM_MailTexts10000(benchmark::State& state) {
    QX_MailData* mail = filledManager();
    std::vector<unsigned long long> ids;
    for (const auto& c : mail->getMails(1)) ids.push_back(c->uid);
    for (auto _ : state) {
        size_t bytes = 0;
        for (unsigned long long uid : ids) bytes += mail->queryMailRbfContent(uid).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_MailTexts10000)->Unit(benchmark::kMicrosecond);

void BM_MailTextCopies10000(benchmark::State& state) {
    QX_MailData* mail = filledManager();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const auto& c : mail->getMails(1)) {
            std::string copy = c->text;
            bytes += copy.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_MailTextCopies10000)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("11402 batch of 2 000 mails into a table of 10 000 / std::sort of 12 000 uids",
               "BM_MailBatch2000Into10000", "BM_SortUids12000", 3.0);
QX_BENCH_RATIO("11402 batch of 16 000 mails / of 1 000 mails, into a table of 10 000 (16 x the mails)",
               "BM_MailBatch16000Into10000", "BM_MailBatch1000Into10000", 20.0);
QX_BENCH_RATIO("display texts of 10 000 mails / copying their texts", "BM_MailTexts10000", "BM_MailTextCopies10000",
               5.0);
