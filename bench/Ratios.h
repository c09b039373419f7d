#pragma once
// The figures `make bench` ends with: each a ratio of two things measured in
// the same run, so a slow or busy machine moves both sides alike. A benchmark
// file registers its ratios at static-initialisation time; main() measures
// them after the Google Benchmark runs and prints one line each:
//     ratio NAME VALUE GOAL
#include <chrono>
#include <functional>
#include <string>

namespace ratios {

enum class Goal { AtMost, AtLeast };

struct Registrar
{
    // measure() returns the ratio; goal and bound say what counts as met.
    Registrar(std::string name, Goal goal, double bound, std::function<double()> measure);
};

// Runs every registered ratio whose name contains filter (all when empty),
// prints the summary, and returns how many goals were missed.
int runAndPrint(const std::string &filter = {});

// Median of `runs` calls of fn, each returning a figure (say nanoseconds).
double median(int runs, const std::function<double()> &fn);

// Wall-clock nanoseconds one call of fn takes.
template <typename F> double nanos(F &&fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                      .count());
}

} // namespace ratios
