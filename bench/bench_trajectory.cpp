#include "bench_support.h"
#include "dragfit.h"
#include "shot.h"
#include "trajectory_floor.h"

namespace {

// The window's shot at sea level, with the muzzle velocity as the argument.
Shot shotAt(double muzzleVelocity)
{
    Shot shot;
    shot.mMuzzleVelocity = muzzleVelocity;
    return shot;
}

void flyRepeatedly(benchmark::State &state, const Shot &shot)
{
    qsizetype samples = 0;
    for (auto _ : state) {
        const Flight flight = shot.fly(SampleGrid::Yards);
        benchmark::DoNotOptimize(flight.mVelocities.data());
        benchmark::ClobberMemory();
        samples = flight.mVelocities.size();
    }
    state.counters["samples"] = double(samples);
}

void BM_Trajectory(benchmark::State &state)
{
    flyRepeatedly(state, shotAt(double(state.range(0))));
}

// The same shot with the point-mass model; its yardstick is the classic run.
void BM_TrajectoryPointMass(benchmark::State &state)
{
    Shot shot = shotAt(double(state.range(0)));
    shot.mModel = BallisticModel::PointMass;
    flyRepeatedly(state, shot);
}

// A .451 in 250 gr bullet with a G1 coefficient, with the classic model and
// then the point-mass one, level and 20 degrees uphill (two flights).
Shot bulletAt(double muzzleVelocity)
{
    Shot shot = shotAt(muzzleVelocity);
    shot.mCaliber = 0.451;
    shot.mWeight = 250;
    shot.mDragFunction = DragFunction::G1;
    shot.mBallisticCoefficient = 0.190;
    return shot;
}

void BM_BulletClassic(benchmark::State &state)
{
    flyRepeatedly(state, bulletAt(double(state.range(0))));
}

void BM_BulletG1(benchmark::State &state)
{
    Shot shot = bulletAt(double(state.range(0)));
    shot.mModel = BallisticModel::PointMass;
    flyRepeatedly(state, shot);
}

void BM_BulletG1Sloped(benchmark::State &state)
{
    Shot shot = bulletAt(double(state.range(0)));
    shot.mModel = BallisticModel::PointMass;
    shot.mShootingAngle = 20;
    shot.mCrossWind = 10;
    shot.mWindDirection = 45;
    flyRepeatedly(state, shot);
}

// A fit to a chronograph reading at 50 yd: both limits, sixty halvings and
// the fitted value flown, against one flight of the same shot.
void BM_FitSpeed(benchmark::State &state)
{
    Shot shot = shotAt(1400);
    shot.mModel = BallisticModel::PointMass;
    for (auto _ : state) {
        Outcome<DragFit> fit = fitDrag(shot, { Measure::Speed, 50, 1050 }, UnitSystem::Imperial);
        benchmark::DoNotOptimize(fit);
    }
}

void BM_TrajectoryFloor(benchmark::State &state)
{
    const Shot shot = shotAt(double(state.range(0)));
    if (!trajectory_floor::matches(shot.fly(SampleGrid::Yards), trajectory_floor::run(shot))) {
        state.SkipWithError("the floor no longer does the integrator's arithmetic");
        return;
    }
    for (auto _ : state) {
        // The shot is opaque to the optimiser, so every run is computed anew.
        const Shot *input = &shot;
        benchmark::DoNotOptimize(input);
        trajectory_floor::Result result = trajectory_floor::run(*input);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(BM_Trajectory)->Arg(1400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrajectoryPointMass)->Arg(1400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitSpeed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrajectoryFloor)->Arg(1400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletClassic)->Arg(1800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletG1)->Arg(1800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletG1Sloped)->Arg(1800)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    runBenchmarks({ { "computeTrajectory, default shot (1400 ft/s)", "BM_Trajectory/1400",
                        "BM_TrajectoryFloor/1400", 1.10 },
                      { "computeTrajectory, 4000 ft/s", "BM_Trajectory/4000",
                          "BM_TrajectoryFloor/4000", 1.10 },
                      { "point-mass trajectory vs classic, default shot",
                          "BM_TrajectoryPointMass/1400", "BM_Trajectory/1400", 1.0 },
                      { "point-mass trajectory vs classic, 4000 ft/s",
                          "BM_TrajectoryPointMass/4000", "BM_Trajectory/4000", 1.0 },
                      { "G1 bullet vs the classic flight of the same shot", "BM_BulletG1/1800",
                          "BM_BulletClassic/1800", 1.0 },
                      { "G1 bullet uphill in a quartering wind (two flights) vs classic",
                          "BM_BulletG1Sloped/1800", "BM_BulletClassic/1800", 2.0 },
                      { "a drag fit vs one point-mass flight, default shot", "BM_FitSpeed",
                          "BM_TrajectoryPointMass/1400", 70.0 } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
