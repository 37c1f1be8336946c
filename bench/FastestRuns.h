// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fastest of a benchmark's repetitions, for the summaries that set it against a reference
// tool: register a benchmark with ->ComputeStatistics("min", Min) and run the benchmarks with
// a FastestReporter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

inline double Min(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Prints as usual and keeps the fastest repetition of each benchmark, in its own unit, by its
// function's name and its arguments ("BM_Turn/2").
class FastestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                fastestMs[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> fastestMs;
};
