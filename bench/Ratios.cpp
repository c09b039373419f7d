/*
 * Keeps two tables filled during static initialisation: Registrar adds ratios and Child adds child
 * runners. runAndPrint measures every matching ratio in registration order and prints the summary
 * only after all are measured. runChild dispatches a --child=NAME ARG command line to its runner,
 * and runSelf starts this same program with those arguments and returns its standard output.
 */
#include "Ratios.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <map>
#include <string_view>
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

// A function-local static, so Registrar constructors in other files find it built, whatever order
// the files initialise in.
std::vector<Entry> &registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

std::map<std::string, std::function<int(const std::string &)>> &children()
{
    static std::map<std::string, std::function<int(const std::string &)>> entries;
    return entries;
}

Child::Child(std::string name, std::function<int(const std::string &arg)> run)
{
    children().emplace(std::move(name), std::move(run));
}

std::optional<int> runChild(int argc, char **argv)
{
    // Stopping at argc - 1 guarantees an argument follows --child=; a --child= given last is
    // ignored and nullopt returned.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view a(argv[i]);
        if (!a.starts_with("--child="))
            continue;
        // substr(8) drops the eight characters of "--child="; a name no Child registered exits
        // with code 2.
        const auto it = children().find(std::string(a.substr(8)));
        if (it == children().end())
            return 2;
        return it->second(argv[i + 1]);
    }
    return std::nullopt;
}

std::string runSelf(const std::string &name, const std::string &arg)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child=") + QString::fromStdString(name), QString::fromStdString(arg)});
    // Waits at most 600,000 ms; a timeout, crash or nonzero exit code all return an empty string.
    if (!child.waitForFinished(600'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput().toStdString();
}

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
    // With an even count the two middle values are averaged: 3, 1, 4, 2 sorts to 1, 2, 3, 4,
    // giving 2.5.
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
        // %g keeps the bound short, so AtMost with 3.0 prints "<=3".
        std::snprintf(goal, sizeof goal, "%s%g", e.goal == Goal::AtMost ? "<=" : ">=", e.bound);
        lines.push_back({e.name, value, goal, met});
        // Flushes so that whatever a measurement printed appears before the summary.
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
