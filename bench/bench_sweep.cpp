#include "bench_support.h"
#include "shot.h"
#include "tablecommand.h"
#include "trajectory_floor.h"

#include <QBuffer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A thousand shots: the default shot at every muzzle velocity from 1000 to 1999 ft/s.
constexpr int kFirstVelocity = 1000;
constexpr int kShots = 1000;
const QStringList kSweep { QStringLiteral("vellaro-table"), QStringLiteral("--velocity"),
    QStringLiteral("1000:1999:1") };
// The same velocities in steps of 0.001 ft/s: a million shots, all on one axis.
const char kMillionShots[] = "1000:1999.999:0.001";

const int kCores = QThread::idealThreadCount();
// Far more jobs than cores, as a batch script sized for a bigger machine asks.
constexpr int kManyJobs = 64;

// Runs vellaro-table in process, printing to /dev/null as a user would throw
// the output away; false when it refused or failed.
bool runSweep(const QStringList &arguments)
{
    QFile out(QStringLiteral("/dev/null"));
    QBuffer err;
    if (!out.open(QIODevice::WriteOnly) || !err.open(QIODevice::WriteOnly))
        return false;
    return runTable(arguments, out, err) == kTableDone;
}

// Arguments: --data or not, and the number of jobs.
void BM_Sweep(benchmark::State &state)
{
    QStringList arguments = kSweep;
    if (state.range(0))
        arguments.append(QStringLiteral("--data"));
    arguments << QStringLiteral("--jobs") << QString::number(state.range(1));
    if (!runSweep(arguments)) {
        state.SkipWithError("the sweep was refused");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runSweep(arguments));
    state.counters["per_shot"] = benchmark::Counter(double(kShots),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The trajectories alone on one core, with nothing stored, formatted or printed.
void BM_SweepFloor(benchmark::State &state)
{
    std::vector<Shot> shots(kShots);
    for (int n = 0; n < kShots; ++n)
        shots[n].mMuzzleVelocity = double(kFirstVelocity + n);
    if (!trajectory_floor::matches(
            shots.front().fly(SampleGrid::Yards), trajectory_floor::run(shots.front()))) {
        state.SkipWithError("the floor no longer does the integrator's arithmetic");
        return;
    }
    for (auto _ : state) {
        for (const Shot &shot : shots) {
            const Shot *input = &shot;
            benchmark::DoNotOptimize(input);
            trajectory_floor::Result result = trajectory_floor::run(*input);
            benchmark::DoNotOptimize(result);
        }
    }
}

std::string sweepName(bool data, int jobs)
{
    return "BM_Sweep/data:" + std::to_string(int(data)) + "/jobs:" + std::to_string(jobs);
}

// Runs the built vellaro-table with its output thrown away and returns its
// peak resident set in bytes, or 0 when it did not finish well.
double peakResidentOfRun(const std::vector<std::string> &options)
{
    std::vector<std::string> arguments { VELLARO_TABLE_EXECUTABLE };
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back("--quiet");
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned
        = posix_spawn(&child, VELLARO_TABLE_EXECUTABLE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return 0;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != kTableDone)
        return 0;
    return double(usage.ru_maxrss) * 1024; // in kB
}

// Peak memory does not depend on timing, so one run of each is enough; the
// million shots take about a minute on two cores.
void measureMemory(RatioSummary &summary)
{
    const double thousand = peakResidentOfRun({ "--velocity", "1000:1999:1" });
    const double million = peakResidentOfRun({ "--velocity", kMillionShots });
    if (thousand <= 0 || million <= 0) {
        summary.addNote("a memory probe failed; no peak resident figures");
        return;
    }
    summary.add(
        { "peak resident, 1,000,000 shots vs 1000", million, thousand, 0, Measured::Memory });
    char note[160];
    std::snprintf(note, sizeof note,
        "peak resident (ru_maxrss) of vellaro-table to /dev/null: 1,000,000 shots %.2f MiB "
        "over 1000 shots' (goal: within 5 MiB, %s)",
        (million - thousand) / (1024.0 * 1024.0),
        million - thousand <= 5 * 1024.0 * 1024.0 ? "met" : "MISSED");
    summary.addNote(note);
}

} // namespace

int main(int argc, char **argv)
{
    const bool memory = takeOption(&argc, argv, "memory", "yes") != "no";
    if (!initializeBenchmarks(argc, argv))
        return 2;
    // Wall time: the sweep's own threads do the work, which the main
    // thread's CPU time would leave out.
    for (const auto &[data, jobs] :
        { std::pair { 0, 1 }, { 0, kCores }, { 1, kCores }, { 0, kManyJobs } })
        benchmark::RegisterBenchmark("BM_Sweep", BM_Sweep)
            ->ArgNames({ "data", "jobs" })
            ->Args({ data, jobs })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SweepFloor", BM_SweepFloor)->Unit(benchmark::kMillisecond);

    RatioSummary summary;
    const std::string cores = std::to_string(kCores) + " cores";
    runBenchmarks(
        {
            { "1000-shot sweep, tables, " + cores + ", wall", sweepName(false, kCores),
                "BM_SweepFloor", 0.75, 1, Timing::Wall },
            { "1000-shot sweep, --data, " + cores + ", wall", sweepName(true, kCores),
                "BM_SweepFloor", 0.75, 1, Timing::Wall },
            { "1000-shot sweep, tables, --jobs 1, wall", sweepName(false, 1), "BM_SweepFloor", 0, 1,
                Timing::Wall },
            { "speed-up, --jobs 1 over " + cores, sweepName(false, 1), sweepName(false, kCores),
                0.9 * kCores, 1, Timing::Wall, Timing::Wall, true },
            // More threads than cores only take turns; they must not cost time.
            { "--jobs " + std::to_string(kManyJobs) + " over " + cores + ", wall",
                sweepName(false, kManyJobs), sweepName(false, kCores), 1.05, 1, Timing::Wall,
                Timing::Wall },
        },
        summary);
    if (memory)
        measureMemory(summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
