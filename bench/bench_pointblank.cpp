/*
 * Times the point-blank analysis and the flight it reads as separate benchmarks at the same two
 * muzzle velocities, then prints the first as a ratio of the second. The pairs in main find their
 * results by name, so those strings must match the registered function names and arguments.
 */
#include "bench_support.h"
#include "pointblank.h"
#include "shot.h"

namespace {

// The window's shot at sea level, with the muzzle velocity as the argument.
Shot shotAt(double muzzleVelocity)
{
    Shot shot;
    shot.mMuzzleVelocity = muzzleVelocity;
    return shot;
}

// The whole analysis the window shows: a 6 in zone and a 500 ft-lb floor.
void BM_PointBlank(benchmark::State &state)
{
    const Shot shot = shotAt(double(state.range(0)));
    // Flown once, outside the timed loop, so only the analysis is measured; BM_Trajectory times
    // this same call.
    const Flight flight = shot.fly(SampleGrid::Yards);
    for (auto _ : state) {
        // Handing the pointer to DoNotOptimize stops the compiler from treating the input as
        // constant and moving the analysis out of the loop.
        const Flight *input = &flight;
        benchmark::DoNotOptimize(input);
        PointBlank result = analysePointBlank(shot, *input, 6, 500);
        benchmark::DoNotOptimize(result);
    }
    state.counters["samples"] = double(flight.mDrops.size());
}

void BM_Trajectory(benchmark::State &state)
{
    const Shot shot = shotAt(double(state.range(0)));
    for (auto _ : state) {
        const Flight flight = shot.fly(SampleGrid::Yards);
        benchmark::DoNotOptimize(flight.mVelocities.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_PointBlank)->Arg(1400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Trajectory)->Arg(1400)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    runBenchmarks({ { "point-blank analysis against its flight, default shot (1400 ft/s)",
                        "BM_PointBlank/1400", "BM_Trajectory/1400", 0.5 },
                      { "point-blank analysis against its flight, 4000 ft/s (553 samples)",
                          "BM_PointBlank/4000", "BM_Trajectory/4000", 0.5 } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
