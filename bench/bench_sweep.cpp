#include "bench_support.h"
#include "shot.h"
#include "tablecommand.h"
#include "trajectory_floor.h"

#include <QBuffer>

#include <vector>

namespace {

// A thousand shots: the default shot at every muzzle velocity from 1000 to 1999 ft/s.
constexpr int kFirstVelocity = 1000;
constexpr int kShots = 1000;
const QStringList kSweep { QStringLiteral("vellaro-table"), QStringLiteral("--velocity"),
    QStringLiteral("1000:1999:1") };

// Runs vellaro-table in process, printing into memory; the printed size, or -1
// when it refused or failed.
qint64 runSweep(const QStringList &arguments)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    if (runTable(arguments, out, err) != kTableDone)
        return -1;
    return out.size();
}

void BM_Sweep(benchmark::State &state)
{
    QStringList arguments = kSweep;
    if (state.range(0))
        arguments.append(QStringLiteral("--data"));
    const qint64 printed = runSweep(arguments);
    if (printed <= 0) {
        state.SkipWithError("the sweep was refused");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runSweep(arguments));
    state.counters["per_shot"] = benchmark::Counter(double(kShots),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The trajectories alone, with nothing stored, formatted or printed.
void BM_SweepFloor(benchmark::State &state)
{
    std::vector<Shot> shots(kShots);
    for (int n = 0; n < kShots; ++n) {
        shots[n].mMuzzleVelocity = double(kFirstVelocity + n);
        shots[n].updateDensityRatio();
    }
    Shot computed = shots.front();
    computed.computeTrajectory();
    if (!trajectory_floor::matches(computed, trajectory_floor::run(shots.front()))) {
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

BENCHMARK(BM_Sweep)->ArgName("data")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    runBenchmarks({ { "vellaro-table, 1000-shot velocity sweep, tables", "BM_Sweep/data:0",
                        "BM_SweepFloor", 3.5 },
                      { "vellaro-table, 1000-shot velocity sweep, --data", "BM_Sweep/data:1",
                          "BM_SweepFloor", 3.5 } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
