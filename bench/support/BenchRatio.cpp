/*
 * Gathers the figures that benchmark files register and prints them against measured medians once
 * the run is over. The registration macros call the add functions from static initialisers, so the
 * three goal lists are filled before main() starts. During the run the reporter prints the usual
 * table and files each repetition's times and counters under its benchmark's name. printFigures()
 * then looks the registered names up in those maps, so a name that does not match a benchmark
 * exactly comes out as "not run".
 */
#include "BenchRatio.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

#include "QX_GameComposition.h"

namespace qxbench {

namespace {

struct Absolute {
    std::string label;
    std::string benchmark;
    // Kept in seconds but printed in milliseconds: 0.016 shows as 16.000 ms.
    double goalSeconds;
    Clock clock;
};

struct Counter {
    std::string label;
    std::string benchmark;
    std::string counter;
    // Below zero means no goal, which leaves 0 usable as a real limit. A Ratio differs: there 0
    // means none.
    double goal;
};

// A function-local static is made on first use, so registration from another source file's static
// initialiser works whatever order those files are initialised in. The two lists below rely on the
// same.
std::vector<Counter>& counterGoals() {
    static std::vector<Counter> all;
    return all;
}

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

std::vector<Absolute>& absolutes() {
    static std::vector<Absolute> all;
    return all;
}

// Takes its own copy, since sorting must not reorder the stored samples. {3, 1, 2} gives 2, {4, 1,
// 3, 2} gives (2 + 3) / 2 = 2.5, and an empty list gives NAN, which the printing code reads as
// "not run".
double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The console table as usual, and every repetition's time and counters kept
// (medians are taken here, so a run without repetitions works the same).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The library also reports its own mean, median and deviation rows as runs; counting
            // those as samples would skew the medians taken here. Failed runs carry no usable
            // time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const std::string name = run.run_name.str();
            // The adjusted times are per iteration in the benchmark's display unit, so dividing by
            // the multiplier brings them to seconds: 2.5 ms / 1000 = 0.0025. Benchmarks shown in
            // different units can then be compared.
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            cpu_[name].push_back(run.GetAdjustedCPUTime() / unit);
            real_[name].push_back(run.GetAdjustedRealTime() / unit);
            for (const auto& c : run.counters) counters_[name][c.first].push_back(c.second.value);
        }
    }

    void printFigures() const {
        if (ratios().empty() && absolutes().empty() && counterGoals().empty()) return;
        std::printf("\n---- figures (medians of every repetition)\n");
        for (const Absolute& a : absolutes()) {
            const double t = time(a.benchmark, a.clock);
            if (std::isnan(t)) {
                std::printf("%-44s not run (%s)\n", a.label.c_str(), a.benchmark.c_str());
                continue;
            }
            std::printf("%-44s %10.3f ms   goal <= %.3f ms   %s\n", a.label.c_str(), t * 1e3, a.goalSeconds * 1e3,
                        t <= a.goalSeconds ? "met" : "NOT MET");
        }
        for (const Counter& c : counterGoals()) {
            const double v = counter(c.benchmark, c.counter);
            if (std::isnan(v)) {
                std::printf("%-44s not run (%s)\n", c.label.c_str(), c.benchmark.c_str());
                continue;
            }
            if (c.goal < 0)
                std::printf("%-44s %10.3f\n", c.label.c_str(), v);
            else
                std::printf("%-44s %10.3f    goal <= %g   %s\n", c.label.c_str(), v, c.goal,
                            v <= c.goal ? "met" : "NOT MET");
        }
        for (const Ratio& r : ratios()) {
            double num = NAN, den = NAN;
            // For a counter ratio both values come from the benchmark named in `numerator`;
            // `denominator` holds a counter's name, not a benchmark's.
            if (!r.counter.empty()) {
                num = counter(r.numerator, r.counter);
                den = counter(r.numerator, r.denominator);
            } else {
                num = time(r.numerator, r.clock);
                den = time(r.denominator, r.clock);
            }
            // A zero denominator, such as a counter that stayed at 0, is reported as not run
            // instead of being divided by.
            if (std::isnan(num) || std::isnan(den) || den <= 0) {
                std::printf("%-44s not run\n", r.label.c_str());
                continue;
            }
            const double ratio = num / den;
            if (r.scale > 0) {
                // Sixteen times the work taking 32 times as long gives log 32 / log 16 = 1.25,
                // where 1 is linear growth. The goal is compared with this exponent, not with the
                // ratio. A scale of 1 has no exponent, as its logarithm is 0.
                const double exponent = std::log(ratio) / std::log(r.scale);
                std::printf("%-44s %10.3fx for %gx   exponent %.2f   goal <= %.2f   %s\n", r.label.c_str(), ratio,
                            r.scale, exponent, r.goal, exponent <= r.goal ? "met" : "NOT MET");
            } else if (r.goal > 0) {
                std::printf("%-44s %10.3fx   goal <= %.2fx   %s\n", r.label.c_str(), ratio, r.goal,
                            ratio <= r.goal ? "met" : "NOT MET");
            } else {
                std::printf("%-44s %10.3fx\n", r.label.c_str(), ratio);
            }
        }
        std::fflush(stdout);
    }

private:
    double time(const std::string& name, Clock clock) const {
        const auto& table = clock == Clock::Cpu ? cpu_ : real_;
        auto it = table.find(name);
        return it == table.end() ? NAN : median(it->second);
    }
    double counter(const std::string& name, const std::string& counterName) const {
        auto it = counters_.find(name);
        if (it == counters_.end()) return NAN;
        auto c = it->second.find(counterName);
        return c == it->second.end() ? NAN : median(c->second);
    }

    std::map<std::string, std::vector<double>> cpu_;
    std::map<std::string, std::vector<double>> real_;
    std::map<std::string, std::map<std::string, std::vector<double>>> counters_;
};

}  // namespace

// The result is always true; it exists so that a macro can initialise a static constant with the
// call and so run it before main().
bool addRatio(const Ratio& ratio) {
    ratios().push_back(ratio);
    return true;
}

bool addAbsolute(const std::string& label, const std::string& benchmark, double goalSeconds, Clock clock) {
    absolutes().push_back(Absolute{label, benchmark, goalSeconds, clock});
    return true;
}

bool addCounter(const std::string& label, const std::string& benchmark, const std::string& counter, double goal) {
    counterGoals().push_back(Counter{label, benchmark, counter, goal});
    return true;
}

}  // namespace qxbench

int main(int argc, char** argv) {
    // Removes the flags the library knows from argv, so whatever is left for the check below is a
    // mistyped or foreign argument.
    benchmark::Initialize(&argc, argv);
    QX_GameComposition::install();  // the game composed as launch composes it
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    qxbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Needs the finished run, as the medians cover the repetitions of each benchmark. A missed
    // goal is only printed: the exit status stays 0.
    reporter.printFigures();
    benchmark::Shutdown();
    return 0;
}
