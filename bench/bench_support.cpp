/*
 * Turns raw benchmark runs into ratios of a subject to its floor. initializeBenchmarks must come
 * first; runBenchmarks then feeds every run through a FloorReporter, which stores seconds by name
 * and clock, and looks up both sides of each pair to add a row to the summary. The remaining
 * functions supply the peak memory figure and take a program's own options out of the arguments
 * before the library sees them.
 */
#include "bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <unistd.h>

namespace {

// Sorts its own copy, so the caller's order survives. The values must not be empty, since the even
// case reads the element before the middle: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Builds the key that pairs are looked up by, such as "BM_PointBlank/1400", or the bare function
// name without arguments.
std::string runName(const benchmark::BenchmarkReporter::Run &run)
{
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

double secondsPerUnit(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return 1e-9;
    case benchmark::kMicrosecond:
        return 1e-6;
    case benchmark::kMillisecond:
        return 1e-3;
    case benchmark::kSecond:
        return 1;
    }
    return 1;
}

std::string format(double value, Measured quantity)
{
    char text[32];
    if (quantity == Measured::Memory)
        std::snprintf(text, sizeof text, "%.1f MiB", value / (1024.0 * 1024.0));
    else if (value < 1e-6)
        std::snprintf(text, sizeof text, "%.1f ns", value * 1e9);
    else if (value < 1e-3)
        std::snprintf(text, sizeof text, "%.2f us", value * 1e6);
    else
        std::snprintf(text, sizeof text, "%.3f ms", value * 1e3);
    return text;
}

bool hasOption(int argc, char **argv, const char *prefix)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

} // namespace

void RatioSummary::print() const
{
    std::printf("\n--- ratios to floor ---\n");
    std::printf("%-46s %12s %12s %7s %7s\n", "figure", "measured", "floor", "ratio", "goal");
    for (const RatioRow &row : mRows) {
        const double ratio = row.subject / row.floor;
        char goal[32] = "-";
        // With a goal of 1.05, a ratio of 1.5 is missed; as a least ratio the same figures would
        // be met. A goal of 0 leaves the dash.
        const bool met = row.goalIsLeast ? ratio >= row.goal : ratio <= row.goal;
        if (row.goal > 0)
            std::snprintf(goal, sizeof goal, "%s%.2f %s", row.goalIsLeast ? ">=" : "", row.goal,
                met ? "met" : "MISSED");
        std::printf("%-46s %12s %12s %7.3f %s\n", row.label.c_str(),
            format(row.subject, row.quantity).c_str(), format(row.floor, row.quantity).c_str(),
            ratio, goal);
    }
    for (const std::string &note : mNotes)
        std::printf("  %s\n", note.c_str());
    std::printf("--- end ---\n");
    std::fflush(stdout);
}

// Colour only for a terminal, as Google Benchmark's own reporter does, so a
// saved log stays readable.
FloorReporter::FloorReporter()
    : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
{
}

void FloorReporter::ReportRuns(const std::vector<Run> &reports)
{
    benchmark::ConsoleReporter::ReportRuns(reports);
    for (const Run &run : reports) {
        if (run.error_occurred)
            continue;
        // Both times are kept; each pair says which it compares. Widget
        // benchmarks measure the whole process's CPU time, since Qt's raster
        // engine hands some of its painting to a thread pool.
        const double unit = secondsPerUnit(run.time_unit);
        // The adjusted times are per iteration in the run's own unit, so 250 in microseconds is
        // stored as 0.00025 s.
        const std::pair<Timing, double> times[]
            = { { Timing::Cpu, run.GetAdjustedCPUTime() * unit },
                  { Timing::Wall, run.GetAdjustedRealTime() * unit } };
        for (const auto &[timing, seconds] : times) {
            const Key key { runName(run), timing };
            // Single repetitions pile up under their key, while of the aggregates only the median
            // is kept.
            if (run.run_type == Run::RT_Iteration)
                mTimes[key].push_back(seconds);
            else if (run.aggregate_name == "median")
                mMedians[key] = seconds;
        }
    }
}

double FloorReporter::medianSeconds(const std::string &name, Timing timing) const
{
    // Google Benchmark's own median when it computed one (the console may show
    // only aggregates); otherwise the median of the repetitions seen.
    const Key key { name, timing };
    if (auto found = mMedians.find(key); found != mMedians.end())
        return found->second;
    if (auto found = mTimes.find(key); found != mTimes.end() && !found->second.empty())
        return median(found->second);
    return -1;
}

bool initializeBenchmarks(int argc, char **argv)
{
    // Google Benchmark keeps pointers into these for the whole run.
    static std::vector<std::string> defaults;
    static std::vector<char *> arguments;
    arguments.assign(argv, argv + argc);
    if (!hasOption(argc, argv, "--benchmark_repetitions")) {
        // These go in together: a command line that sets its own repetitions gets none of the
        // three. The strings must be in place before their pointers are taken below.
        defaults = { "--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
            "--benchmark_display_aggregates_only=true" };
        for (std::string &option : defaults)
            arguments.push_back(option.data());
    }
    int count = int(arguments.size());
    // Added after counting, so the terminating null is not taken for an argument.
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    // Initialize removes the options it knows and lowers the count, so whatever is left besides
    // the program name is unknown.
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

void runBenchmarks(const std::vector<FloorPair> &pairs, RatioSummary &summary)
{
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const FloorPair &pair : pairs) {
        const double subject = reporter.medianSeconds(pair.subject, pair.subjectTiming);
        const double floor = reporter.medianSeconds(pair.floor, pair.floorTiming);
        // A missing benchmark comes back as -1 and its pair is dropped without a row. Dividing
        // both sides by the items changes the figures shown but not the ratio: 272 us over 136
        // lines shows as 2 us.
        if (subject > 0 && floor > 0)
            summary.add({ pair.label, subject / pair.items, floor / pair.items, pair.goal,
                Measured::Time, pair.goalIsLeast });
    }
}

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024; // in kB
    return 0;
}

std::string takeOption(int *argc, char **argv, const std::string &name, const std::string &fallback)
{
    const std::string prefix = "--" + name + "=";
    std::string value = fallback;
    // Kept arguments are moved down in place, starting after the program name. When an option is
    // repeated, its last value wins.
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = argv[i] + prefix.size();
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    *argc = kept;
    return value;
}
