// Rich text beside the plain text picture of the same characters in the same
// box: 2 000 characters (colour and link tags every few words, box width 400),
// and 20 000. Besides the time, one untimed build of each rich text counts the
// bytes allocated at its peak above what was held before it, against the bytes
// of the finished texture.
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

#include "BenchRatio.h"
#include "RichText.h"
#include "kite/base/Object.h"
#include "kite/render/TextPicture.h"
#include "kite/render/Texture.h"

// ---- Allocation accounting (only while a measurement is on).

namespace {

// Text of a given length is made in two forms, tagged for RichText and bare for TextPicture, and
// one benchmark per form and length times its rendering. The replaced global new and delete pass
// through counted and uncounted, which keep a running total and its high mark only while
// g_counting is set. measurePeak raises that flag around a single build before the timed loop
// begins, so timed passes pay for testing the flag but not for the accounting. Its results go into
// the state's counters, which the counter ratios at the end compare by name.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

// A request for zero bytes becomes one, because operator new must return a non-null pointer while
// malloc(0) may return null. The total grows by malloc_usable_size, which can exceed n; uncounted
// reads the same figure from the pointer alone, so a block made and freed while counting adds and
// removes equal amounts.
void* counted(size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    if (g_counting.load(std::memory_order_relaxed)) {
        const long long now = g_live.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                              static_cast<long long>(malloc_usable_size(p));
        long long peak = g_peak.load();
        // A failed exchange reloads peak, so the loop ends once this total is stored or another
        // thread has stored one at least as large.
        while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
        }
    }
    return p;
}

void uncounted(void* p) {
    if (p == nullptr) return;
    if (g_counting.load(std::memory_order_relaxed)) g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

}  // namespace

void* operator new(size_t n) { return counted(n); }
void* operator new[](size_t n) { return counted(n); }
// The nothrow forms report failure as null, so the bad_alloc from counted is caught; leaving a
// noexcept function by exception would end the program.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return counted(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    try {
        return counted(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
// The sized forms ignore the size, since uncounted asks the allocator for it.
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }

namespace {

// The marked-up text and its characters without tags, each `count` characters.
void texts(size_t count, std::string* marked, std::string* plain) {
    const char* words[] = {"alpha ", "beta ", "gamma ", "delta ", "epsilon "};
    size_t chars = 0;
    for (int i = 0; chars < count; ++i) {
        std::string word = words[i % 5];
        // The last word is cut to make the plain text exactly count bytes. The five words total
        // 31, so for 2000, 64 rounds give 1984, alpha and beta bring 11 more, and gamma is cut to
        // its first 5.
        if (chars + word.size() > count) word.resize(count - chars);
        chars += word.size();
        *plain += word;
        // Tags repeat every six words but the word list every five, so tags move across the words:
        // i = 1 colours beta, i = 7 gamma.
        if (i % 6 == 1) *marked += "[color=FF8000]" + word + "[/color]";
        else if (i % 6 == 4) *marked += "[link=00FF00:" + std::to_string(10 + i % 90) + "]" + word + "[/link]";
        else *marked += word;
    }
}

// One untimed build: the peak of the bytes allocated above the start, and the texture's bytes.
void measurePeak(benchmark::State& state, const std::string& marked) {
    g_live = 0;
    g_peak = 0;
    g_counting = true;
    long long texture = 0;
    {
        kite::RefPtr<RichText> label = RichText::create(marked.c_str(), 24, kite::Size(400, 0), 0, 0);
        // Read while the label is still alive; a label without a texture reports 0.
        texture = label->texture() ? static_cast<long long>(label->texture()->pixels().size()) : 0;
        kite::AutoreleasePool::drain();
    }
    g_counting = false;
    state.counters["peak_extra_bytes"] = static_cast<double>(g_peak.load());
    state.counters["texture_bytes"] = static_cast<double>(texture);
}

void richText(benchmark::State& state, size_t count) {
    std::string marked, plain;
    texts(count, &marked, &plain);
    measurePeak(state, marked);
    for (auto _ : state) {
        kite::RefPtr<RichText> label = RichText::create(marked.c_str(), 24, kite::Size(400, 0), 0, 0);
        benchmark::DoNotOptimize(label->texture());
        kite::AutoreleasePool::drain();
    }
}

void plainPicture(benchmark::State& state, size_t count) {
    std::string marked, plain;
    texts(count, &marked, &plain);
    for (auto _ : state) {
        kite::Image picture = kite::TextPicture::render(plain, "Helvetica", 24, kite::Size(400, 0),
                                                        kite::TextHAlign::Left, kite::TextVAlign::Top);
        benchmark::DoNotOptimize(picture.bytes());
    }
}

void BM_RichText2000(benchmark::State& state) { richText(state, 2000); }
BENCHMARK(BM_RichText2000)->Unit(benchmark::kMillisecond);

void BM_PlainTextPicture2000(benchmark::State& state) { plainPicture(state, 2000); }
BENCHMARK(BM_PlainTextPicture2000)->Unit(benchmark::kMillisecond);

void BM_RichText20000(benchmark::State& state) { richText(state, 20000); }
BENCHMARK(BM_RichText20000)->Unit(benchmark::kMillisecond);

void BM_PlainTextPicture20000(benchmark::State& state) { plainPicture(state, 20000); }
BENCHMARK(BM_PlainTextPicture20000)->Unit(benchmark::kMillisecond);

QX_BENCH_RATIO("rich text 2000 / plain picture", "BM_RichText2000", "BM_PlainTextPicture2000", 3.0);
QX_BENCH_COUNTER_RATIO("rich text 2000 peak extra / texture bytes", "BM_RichText2000", "peak_extra_bytes",
                       "texture_bytes", 2.0);
QX_BENCH_RATIO("rich text 20000 / plain picture", "BM_RichText20000", "BM_PlainTextPicture20000", 3.0);
QX_BENCH_COUNTER_RATIO("rich text 20000 peak extra / texture bytes", "BM_RichText20000", "peak_extra_bytes",
                       "texture_bytes", 2.0);

}  // namespace
