#pragma once
// The line a benchmark prints for each measure, which scripts/bench.sh collects:
//   measure | NAME | figure F UNIT (low-high) | floor F UNIT (low-high) | ratio R (low-high) | goal <= G | holds
// The figure and the floor are medians of their runs; the ratio is the median of each run's
// own figure over the same run's floor, so a run the shared machine slowed counts against
// its own floor only. A goal of 0 prints "-": a figure given for scale.
#include "common/paintclock.h"

#include <cstdio>
#include <vector>

namespace BenchMeasure {

inline std::vector<double> ratios(const std::vector<double> &figure, const std::vector<double> &floor)
{
    std::vector<double> out;
    for (size_t i = 0; i < figure.size() && i < floor.size(); ++i)
        out.push_back(figure[i] / (floor[i] > 0 ? floor[i] : 1e-9));
    return out;
}

// Prints the line; true when the goal holds (or there is none).
inline bool print(const char *name, const std::vector<double> &figure, const std::vector<double> &floor, double goal,
                  const char *unit = "ms")
{
    const BenchFigures f = BenchFigures::of(figure);
    const BenchFigures fl = BenchFigures::of(floor);
    const BenchFigures r = BenchFigures::of(ratios(figure, floor));
    const bool holds = goal <= 0 || r.median <= goal;
    char goalText[32];
    if (goal > 0)
        std::snprintf(goalText, sizeof goalText, "<= %.2f", goal);
    else
        std::snprintf(goalText, sizeof goalText, "-");
    std::printf("measure | %s | figure %.1f %s (%.1f-%.1f) | floor %.1f %s (%.1f-%.1f) | ratio %.2f (%.2f-%.2f) | goal %s "
                "| %s\n",
                name, f.median, unit, f.low, f.high, fl.median, unit, fl.low, fl.high, r.median, r.low, r.high, goalText,
                goal <= 0 ? "for scale" : holds ? "holds" : "FAILS");
    std::fflush(stdout);
    return holds;
}

} // namespace BenchMeasure
