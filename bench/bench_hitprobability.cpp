/*
 * Times the hit probability table against a single flight of the same shot, for two ballistic
 * models. Both benchmarks take their shot from shotFor, which picks it by the benchmark's
 * argument, so runs with the same argument can be compared. main then reports the two pairs as
 * ratios.
 */
#include "bench_support.h"
#include "hitfields.h"
#include "hittable.h"
#include "request.h"
#include "shot.h"

namespace {

// The window's ball at sea level, or with the argument 1 the point-mass
// model's .451 in 250 gr G1 bullet at 1400 ft/s.
Shot shotFor(const benchmark::State &state)
{
    Shot shot;
    if (state.range(0) == 1) {
        shot.mModel = BallisticModel::PointMass;
        shot.mCaliber = 0.451;
        shot.mWeight = 250;
        shot.mDragFunction = DragFunction::G1;
        shot.mBallisticCoefficient = 0.190;
    }
    // Set for both shots, so they differ in model and bullet but not in spread.
    shot.mDispersion = defaultDispersion();
    return shot;
}

// The whole of --hit-probability 6's output for one shot: the four flights,
// the twelve rows of 25:300:25 and their lines.
void BM_HitTable(benchmark::State &state)
{
    const Shot shot = shotFor(state);
    Request request;
    request.output = Output::HitProbability;
    request.zone = 6;
    request.threshold = 90;
    request.minimumEnergy = 500;
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Showing the pointer to DoNotOptimize makes the compiler treat the shot as possibly
        // changed, so it cannot compute the table once and reuse it for each pass.
        const Shot *input = &shot;
        benchmark::DoNotOptimize(input);
        const QByteArray table = hitProbabilityTable(request, *input);
        benchmark::DoNotOptimize(table.data());
        bytes = table.size();
    }
    state.counters["bytes"] = double(bytes);
}

void BM_Trajectory(benchmark::State &state)
{
    const Shot shot = shotFor(state);
    for (auto _ : state) {
        const Flight flight = shot.fly(SampleGrid::Yards);
        benchmark::DoNotOptimize(flight.mVelocities.data());
        // Counts the flight's stored values as read, so that writing them is not optimized away.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_HitTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Trajectory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    // Runs are found by name, function/argument, so "BM_HitTable/1" exists only through the Arg(1)
    // registered above. Change both together.
    runBenchmarks({ { "12-row hit table against one flight, classic ball (1400 ft/s)",
                        "BM_HitTable/0", "BM_Trajectory/0", 6 },
                      { "12-row hit table against one flight, point-mass G1 bullet",
                          "BM_HitTable/1", "BM_Trajectory/1", 6 } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
