#include "Ratios.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ratios {
namespace {
struct Entry
{
    std::string name;
    Goal goal;
    double bound;
    std::function<double()> measure;
};

std::vector<Entry> &registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

Registrar::Registrar(std::string name, Goal goal, double bound, std::function<double()> measure)
{
    registry().push_back({std::move(name), goal, bound, std::move(measure)});
}

double median(int runs, const std::function<double()> &fn)
{
    std::vector<double> v;
    v.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i)
        v.push_back(fn());
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runAndPrint(const std::string &filter)
{
    struct Line
    {
        std::string name;
        double value;
        std::string goal;
        bool met;
    };
    std::vector<Line> lines;
    for (const Entry &e : registry()) {
        if (!filter.empty() && e.name.find(filter) == std::string::npos)
            continue;
        const double value = e.measure();
        const bool met = e.goal == Goal::AtMost ? value <= e.bound : value >= e.bound;
        char goal[32];
        std::snprintf(goal, sizeof goal, "%s%g", e.goal == Goal::AtMost ? "<=" : ">=", e.bound);
        lines.push_back({e.name, value, goal, met});
        std::fflush(stdout);
    }
    int missed = 0;
    std::printf("\nSummary (each figure a ratio of two things measured in this run):\n");
    for (const Line &l : lines) {
        std::printf("ratio %s %.3f %s%s\n", l.name.c_str(), l.value, l.goal.c_str(), l.met ? "" : "  (missed)");
        missed += l.met ? 0 : 1;
    }
    std::fflush(stdout);
    return missed;
}

} // namespace ratios
