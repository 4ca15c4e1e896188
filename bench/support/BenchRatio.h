// Ratios printed at the end of a benchmark run.
//
// Every figure of a benchmark is a ratio against a baseline measured in the
// same run: a benchmark file names its pairs once, and the shared main prints,
// after the usual table, each pair's ratio of medians over all repetitions
// (run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true)
// beside its goal. With a scale (the numerator does `scale` times the
// baseline's work) the growth exponent log(ratio) / log(scale) is printed too.
//
//   QX_BENCH_RATIO("teardown 16x", "BM_TearDown/16000", "BM_TearDown/1000", 18.0);
//   QX_BENCH_COUNTER_RATIO("peak / texture", "BM_RichText2000", "peak_extra_bytes", "texture_bytes", 2.0);
//
// Times are CPU times unless the pair asks for real (wall-clock) time, as the
// benchmarks that wait on other threads do.
#pragma once

#include <string>

namespace qxbench {

enum class Clock { Cpu, Real };

struct Ratio {
    std::string label;
    std::string numerator;    // a benchmark's full name (with its arguments)
    std::string denominator;  // the same, or a counter's name for counter ratios
    double goal = 0;          // the largest acceptable ratio (or exponent with a scale); 0: none
    double scale = 0;         // > 0: print the growth exponent for this work factor
    Clock clock = Clock::Cpu;
    std::string counter;      // counter ratios: the numerator counter of `numerator`
};

bool addRatio(const Ratio& ratio);
// Median seconds of one iteration, and a median counter, absolute figures beside the ratios.
bool addAbsolute(const std::string& label, const std::string& benchmark, double goalSeconds, Clock clock = Clock::Cpu);
// A benchmark's median counter beside the largest acceptable value (a count, not a time; < 0: none).
bool addCounter(const std::string& label, const std::string& benchmark, const std::string& counter, double goal);

}  // namespace qxbench

#define QX_BENCH_CAT2(a, b) a##b
#define QX_BENCH_CAT(a, b) QX_BENCH_CAT2(a, b)

// A ratio of two benchmarks' medians.
#define QX_BENCH_RATIO(label, numerator, denominator, goal)                                                   \
    static const bool QX_BENCH_CAT(qx_bench_ratio_, __LINE__) =                                               \
        ::qxbench::addRatio(::qxbench::Ratio{label, numerator, denominator, goal, 0, ::qxbench::Clock::Cpu, ""})
// The same on wall-clock time.
#define QX_BENCH_RATIO_REAL(label, numerator, denominator, goal)                                              \
    static const bool QX_BENCH_CAT(qx_bench_ratio_, __LINE__) =                                               \
        ::qxbench::addRatio(::qxbench::Ratio{label, numerator, denominator, goal, 0, ::qxbench::Clock::Real, ""})
// A ratio of two benchmarks whose work differs by `scale`, with its growth exponent (goal: the largest exponent).
#define QX_BENCH_GROWTH(label, numerator, denominator, scale, goalExponent)                                   \
    static const bool QX_BENCH_CAT(qx_bench_ratio_, __LINE__) = ::qxbench::addRatio(                          \
        ::qxbench::Ratio{label, numerator, denominator, goalExponent, scale, ::qxbench::Clock::Cpu, ""})
// A ratio of two counters of one benchmark (medians).
#define QX_BENCH_COUNTER_RATIO(label, benchmark, counterNumerator, counterDenominator, goal)                 \
    static const bool QX_BENCH_CAT(qx_bench_ratio_, __LINE__) = ::qxbench::addRatio(::qxbench::Ratio{       \
        label, benchmark, counterDenominator, goal, 0, ::qxbench::Clock::Cpu, counterNumerator})
// A benchmark's median counter beside the largest acceptable value.
#define QX_BENCH_COUNTER(label, benchmark, counterName, goal)                                                 \
    static const bool QX_BENCH_CAT(qx_bench_counter_, __LINE__) =                                             \
        ::qxbench::addCounter(label, benchmark, counterName, goal)
// A benchmark's median time per iteration beside an absolute goal in seconds.
#define QX_BENCH_ABSOLUTE(label, benchmark, goalSeconds)                                                      \
    static const bool QX_BENCH_CAT(qx_bench_abs_, __LINE__) = ::qxbench::addAbsolute(label, benchmark, goalSeconds)
