// Checks the hit table's straight-line sensitivities against shots flown one
// by one: each shot draws its muzzle velocity and wind, is flown through the
// shot's own model, and at every row draws its aim and, held for the range, a
// judged distance; it hits when it lands in the zone. Not a benchmark: it is
// built with them but scripts/bench does not run it.
//
//   hitmontecarlo [--load rifle|ball] [--shots N] [--seed S] [--threads T]
//                 [--hold dead-on|range|both] [--range F:T:S]
//                 [--zone IN] [--group IN] [--velocity-sd FPS] [--wind-sd MPH]
//                 [--range-sd YD] [--velocity FPS] [--wind MPH] [--sight-distance YD]
//
// Each shot is flown once and read at every row, as a bullet passes them all;
// the aim and the judged distance are drawn afresh at each. The defaults are
// the window's: a 6 in zone, a 2 in group, 10 ft/s, 2 mph and 10 yd, 100,000
// shots, seed 1, and as many threads as the machine has cores. The same seed
// gives the same numbers whatever the thread count: the shots are drawn in
// fixed chunks, each from its own generator.

#include "flightvalues.h"
#include "hitfields.h"
#include "hitrange.h"
#include "shot.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kChunk = 1000;

struct Options {
    std::string load = "rifle";
    long shots = 100000;
    std::uint64_t seed = 1;
    int threads = int(std::thread::hardware_concurrency());
    std::string hold = "both";
    int from = 25;
    int to = 300;
    int step = 25;
    Dispersion dispersion;
    double velocity = -1; // ft/s, the load's when not given
    double wind = 0;
    double sightDistance = -1; // yd, the load's when not given
};

// The hunter's rifle: the README's .308 bullet, a scope 1.5 in over the bore;
// and the window's default round ball in the classic model.
Shot loadShot(const Options &options)
{
    Shot shot;
    if (options.load == "rifle") {
        shot.mModel = BallisticModel::PointMass;
        shot.mDragFunction = DragFunction::G1;
        shot.mBallisticCoefficient = 0.447;
        shot.setCaliber(0.308);
        shot.mWeight = 168;
        shot.mMuzzleVelocity = 2650;
        shot.mSightHeight = 1.5;
        shot.mAimDistance = 200;
    }
    if (options.velocity > 0)
        shot.mMuzzleVelocity = options.velocity;
    if (options.sightDistance > 0)
        shot.mAimDistance = options.sightDistance;
    shot.mCrossWind = options.wind;
    return shot;
}

// Normal deviates by Box and Muller from the generator's 53-bit uniforms, so
// that the numbers do not hang on the library's own normal distribution.
class Normal {
public:
    explicit Normal(std::uint64_t seed) : mEngine(seed) { }
    double operator()()
    {
        if (mHasSpare) {
            mHasSpare = false;
            return mSpare;
        }
        const double u1 = (double(mEngine() >> 11) + 1) / 9007199254740992.0; // (0, 1]
        const double u2 = double(mEngine() >> 11) / 9007199254740992.0;       // [0, 1)
        const double r = std::sqrt(-2 * std::log(u1));
        mSpare = r * std::sin(2 * kPi * u2);
        mHasSpare = true;
        return r * std::cos(2 * kPi * u2);
    }

private:
    std::mt19937_64 mEngine;
    double mSpare = 0;
    bool mHasSpare = false;
};

std::uint64_t splitmix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// What a row's shots add up to, for one hold.
struct Tally {
    long shots = 0;
    long hits = 0;
    long fellShort = 0; // flights that never reached the row: misses
    double sumY = 0;
    double sumYY = 0;
    double sumX = 0;
    double sumXX = 0;

    void add(double x, double y, double radius)
    {
        ++shots;
        if (x * x + y * y < radius * radius)
            ++hits;
        sumY += y;
        sumYY += y * y;
        sumX += x;
        sumXX += x * x;
    }
    void merge(const Tally &other)
    {
        shots += other.shots;
        hits += other.hits;
        fellShort += other.fellShort;
        sumY += other.sumY;
        sumYY += other.sumYY;
        sumX += other.sumX;
        sumXX += other.sumXX;
    }
};

// A series read between its samples, clamped to its ends.
double between(const QList<double> &series, double at)
{
    if (at <= 0)
        return series.front();
    const auto last = double(series.size() - 1);
    if (at >= last)
        return series.back();
    const auto below = static_cast<qsizetype>(at);
    const double share = at - double(below);
    return series[below] + share * (series[below + 1] - series[below]);
}

struct Nominal {
    Flight flight;
    QList<double> paths;
};

struct Chunk {
    std::vector<Tally> deadOn;
    std::vector<Tally> range;
};

Chunk flyChunk(const Options &options, const Shot &base, const Nominal &nominal,
    const std::vector<int> &rows, long first, long count)
{
    Chunk chunk { std::vector<Tally>(rows.size()), std::vector<Tally>(rows.size()) };
    Normal normal(splitmix(options.seed ^ splitmix(std::uint64_t(first))));
    const Dispersion &d = options.dispersion;
    const double radius = d.zone / 2;
    Shot shot = base;
    for (long s = 0; s < count; ++s) {
        shot.mMuzzleVelocity = base.mMuzzleVelocity + d.velocitySd * normal();
        shot.mCrossWind = base.mCrossWind + d.windSd * normal();
        const Flight flight = shot.fly(SampleGrid::Yards);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int distance = rows[r];
            const double aim = (d.group / kFiveShotSpreadInSigmas) * distance / 100;
            const double aimX = aim * normal();
            const double aimY = aim * normal();
            const double judged = distance + d.rangeSd * normal();
            if (distance >= flight.mDrops.size()) {
                ++chunk.deadOn[r].shots;
                ++chunk.deadOn[r].fellShort;
                ++chunk.range[r].shots;
                ++chunk.range[r].fellShort;
                continue;
            }
            // The bore is the rifle's, sighted in with the nominal load.
            const double path = pathAt(
                distance, nominal.flight.mSightSlope, base.mSightHeight, flight.mDrops[distance]);
            const double drift = flight.mDrifts[distance];
            // Dead on: the centre held, the called wind allowed for at the
            // true distance. For the range: the nominal path and drift of
            // the judged distance held for.
            chunk.deadOn[r].add(
                drift - nominal.flight.mDrifts[distance] + aimX, path + aimY, radius);
            chunk.range[r].add(drift - between(nominal.flight.mDrifts, judged) + aimX,
                path - between(nominal.paths, judged) + aimY, radius);
        }
    }
    return chunk;
}

std::vector<Chunk> flyAll(
    const Options &options, const Shot &base, const Nominal &nominal, const std::vector<int> &rows)
{
    const long chunks = (options.shots + kChunk - 1) / kChunk;
    std::vector<Chunk> results(static_cast<std::size_t>(chunks));
    std::atomic<long> next { 0 };
    const auto work = [&] {
        for (long c = next++; c < chunks; c = next++) {
            const long first = c * kChunk;
            const long count = std::min<long>(kChunk, options.shots - first);
            results[static_cast<std::size_t>(c)]
                = flyChunk(options, base, nominal, rows, first, count);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < options.threads; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return results;
}

void printHold(const char *name, const HitTable &table, const std::vector<Tally> &tallies,
    const std::vector<int> &rows)
{
    std::printf("# hold %s, ethical range (table) %s\n", name,
        table.ethicalRange ? std::to_string(*table.ethicalRange).c_str() : "none");
    std::printf("yards\ttable-%%\tmc-%%\tse-pp\tdiff-pp\tdiff/se\t"
                "bias\tsy\tsx\tmc-mean-y\tmc-sd-y\tmc-sd-x\tshort\n");
    double worst = 0;
    int worstAt = 0;
    for (const HitRow &row : table.rows) {
        std::size_t r = 0;
        while (r < rows.size() && rows[r] != row.distance)
            ++r;
        const Tally &t = tallies[r];
        const auto n = double(t.shots);
        const double p = double(t.hits) / n;
        const double se = std::sqrt(p * (1 - p) / n);
        const double reached = double(t.shots - t.fellShort);
        const double meanY = t.sumY / reached;
        const double meanX = t.sumX / reached;
        const double sdY = std::sqrt(t.sumYY / reached - meanY * meanY);
        const double sdX = std::sqrt(t.sumXX / reached - meanX * meanX);
        const double diff = 100 * (row.probability - p);
        if (std::fabs(diff) > std::fabs(worst)) {
            worst = diff;
            worstAt = row.distance;
        }
        std::printf("%d\t%.2f\t%.2f\t%.2f\t%+.2f\t%+.1f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%ld\n",
            row.distance, 100 * row.probability, 100 * p, 100 * se, diff,
            se > 0 ? diff / (100 * se) : 0.0, row.bias, row.sigmaY, row.sigmaX, meanY, sdY, sdX,
            t.fellShort);
    }
    std::printf("# largest difference %+.2f points at %d yd\n", worst, worstAt);
}

bool parseRange(const char *text, Options &options)
{
    return std::sscanf(text, "%d:%d:%d", &options.from, &options.to, &options.step) == 3
        && options.from >= 1 && options.step >= 1 && options.to >= options.from;
}

bool parse(int argc, char **argv, Options &options)
{
    Dispersion &d = options.dispersion;
    const std::pair<const char *, double *> numbers[] = { { "--zone", &d.zone },
        { "--group", &d.group }, { "--velocity-sd", &d.velocitySd }, { "--wind-sd", &d.windSd },
        { "--range-sd", &d.rangeSd }, { "--velocity", &options.velocity },
        { "--wind", &options.wind }, { "--sight-distance", &options.sightDistance } };
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char *value = argv[i + 1];
        bool known = true;
        if (option == "--load")
            options.load = value;
        else if (option == "--shots")
            options.shots = std::atol(value);
        else if (option == "--seed")
            options.seed = std::strtoull(value, nullptr, 10);
        else if (option == "--threads")
            options.threads = std::atoi(value);
        else if (option == "--hold")
            options.hold = value;
        else if (option == "--range")
            known = parseRange(value, options);
        else {
            known = false;
            for (const auto &[name, member] : numbers) {
                if (option == name) {
                    *member = std::atof(value);
                    known = true;
                }
            }
        }
        if (!known)
            return false;
    }
    return argc % 2 == 1 && (options.load == "rifle" || options.load == "ball") && options.shots > 0
        && (options.hold == "both" || options.hold == "dead-on" || options.hold == "range");
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    // The window's initial values (group 2 in, 10 ft/s, 2 mph, 10 yd, 6 in),
    // without an energy floor: the check is of the share of hits alone.
    options.dispersion = defaultDispersion();
    options.dispersion.minimumEnergy = 0;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: hitmontecarlo [--load rifle|ball] [--shots N] [--seed S] [--threads T]\n"
            "  [--hold dead-on|range|both] [--range F:T:S] [--zone IN] [--group IN]\n"
            "  [--velocity-sd FPS] [--wind-sd MPH] [--range-sd YD] [--velocity FPS]\n"
            "  [--wind MPH] [--sight-distance YD]\n");
        return 2;
    }
    options.threads = std::max(1, options.threads);
    const Shot base = loadShot(options);
    Nominal nominal { base.fly(SampleGrid::Yards), {} };
    for (qsizetype i = 0; i < nominal.flight.mDrops.size(); ++i)
        nominal.paths.append(pathAt(
            int(i), nominal.flight.mSightSlope, base.mSightHeight, nominal.flight.mDrops[i]));
    std::vector<int> rows;
    for (int distance = options.from; distance <= options.to; distance += options.step)
        rows.push_back(distance);

    const Dispersion &d = options.dispersion;
    std::printf("# %s: %s, %.3f in %.1f gr at %.0f ft/s, sight %.1f in, sighted in at %.0f yd, "
                "wind %.1f mph\n",
        options.load.c_str(),
        base.mModel == BallisticModel::PointMass ? "point-mass G1" : "classic", base.mCaliber,
        base.mWeight, base.mMuzzleVelocity, base.mSightHeight, base.mAimDistance, base.mCrossWind);
    std::printf("# zone %.1f in, group %.1f in, velocity SD %.1f ft/s, wind SD %.1f mph, range SD "
                "%.1f yd; %ld shots, seed %llu\n",
        d.zone, d.group, d.velocitySd, d.windSd, d.rangeSd, options.shots,
        static_cast<unsigned long long>(options.seed));

    const std::vector<Chunk> chunks = flyAll(options, base, nominal, rows);
    std::vector<Tally> deadOn(rows.size());
    std::vector<Tally> range(rows.size());
    for (const Chunk &chunk : chunks) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            deadOn[r].merge(chunk.deadOn[r]);
            range[r].merge(chunk.range[r]);
        }
    }
    for (Hold hold : { Hold::DeadOn, Hold::Range }) {
        const bool isRange = hold == Hold::Range;
        if (options.hold != "both" && (options.hold == "range") != isRange)
            continue;
        Dispersion held = d;
        held.hold = hold;
        held.threshold = 0.9;
        const HitTable table
            = flyHitTable(base, held, SampleGrid::Yards, options.from, options.to, options.step);
        printHold(isRange ? "range" : "dead-on", table, isRange ? range : deadOn, rows);
    }
    return 0;
}
