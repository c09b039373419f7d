#pragma once
// The figures `make bench` ends with: each a ratio of two things measured in
// the same run, so a slow or busy machine moves both sides alike. A benchmark
// file registers its ratios at static-initialisation time; main() measures
// them after the Google Benchmark runs and prints one line each:
//     ratio NAME VALUE GOAL
#include <chrono>
#include <functional>
#include <optional>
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

// A measurement that needs a process of its own (the peak memory of some
// work, which an earlier figure of the same run must not have set): the
// bench runs itself again with --child=NAME ARG, and the child runs only
// this, printing what it measured on its standard output.
struct Child
{
    Child(std::string name, std::function<int(const std::string &arg)> run);
};
// In main, once the application object is made: the exit code of the child
// named on the command line, if one is.
std::optional<int> runChild(int argc, char **argv);
// Runs the child NAME with ARG in a fresh process of this program and
// returns what it printed (empty when it failed).
std::string runSelf(const std::string &name, const std::string &arg);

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
