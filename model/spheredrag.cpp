#include "spheredrag.h"

namespace {

// The standard smooth-sphere drag function (Mach, Cd), as the open ballistic
// libraries tabulate it (js-ballistics' table GS). The Mach numbers stay
// decimal literals: a segment is found by comparing against these very values.
constexpr int kPoints = 81;
constexpr int kLast = kPoints - 1;

constexpr double kMach[kPoints] = {
    0.00, 0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, //
    0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, //
    0.90, 0.95, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25, 1.30, //
    1.35, 1.40, 1.45, 1.50, 1.55, 1.60, 1.65, 1.70, 1.75, //
    1.80, 1.85, 1.90, 1.95, 2.00, 2.05, 2.10, 2.15, 2.20, //
    2.25, 2.30, 2.35, 2.40, 2.45, 2.50, 2.55, 2.60, 2.65, //
    2.70, 2.75, 2.80, 2.85, 2.90, 2.95, 3.00, 3.05, 3.10, //
    3.15, 3.20, 3.25, 3.30, 3.35, 3.40, 3.45, 3.50, 3.55, //
    3.60, 3.65, 3.70, 3.75, 3.80, 3.85, 3.90, 3.95, 4.00, //
};

constexpr double kCd[kPoints] = {
    0.4662, 0.4689, 0.4717, 0.4745, 0.4772, 0.48, 0.4827, 0.4852, 0.4882, //
    0.492, 0.497, 0.508, 0.526, 0.559, 0.592, 0.6258, 0.661, 0.6985,      //
    0.737, 0.7757, 0.814, 0.8512, 0.887, 0.921, 0.951, 0.974, 0.991,      //
    0.999, 1.003, 1.006, 1.008, 1.009, 1.009, 1.009, 1.009, 1.008,        //
    1.007, 1.006, 1.004, 1.0025, 1.001, 0.999, 0.997, 0.9956, 0.994,      //
    0.9916, 0.989, 0.9869, 0.985, 0.983, 0.981, 0.979, 0.977, 0.975,      //
    0.973, 0.971, 0.969, 0.967, 0.965, 0.963, 0.961, 0.9589, 0.957,       //
    0.9555, 0.954, 0.952, 0.95, 0.9485, 0.947, 0.945, 0.943, 0.9414,      //
    0.94, 0.9385, 0.937, 0.9355, 0.934, 0.9325, 0.931, 0.9295, 0.928,     //
};

constexpr double kPointsPerMach = 20;

} // namespace

double sphereDragCoefficient(double mach)
{
    // A NaN fails this test too.
    if (!(mach < kMach[kLast]))
        return kCd[kLast];
    if (mach < 0)
        return kCd[0];
    // The points are evenly spaced, so the product finds the segment up to
    // the rounding of the literals; one comparison each way settles it on the
    // largest tabulated Mach not above the given one. A guess of 80 (a Mach a
    // hair below 4) steps back at the first comparison.
    auto i = static_cast<int>(mach * kPointsPerMach);
    if (kMach[i] > mach)
        --i;
    else if (kMach[i + 1] <= mach)
        ++i;
    return kCd[i] + (((mach - kMach[i]) * (kCd[i + 1] - kCd[i])) / (kMach[i + 1] - kMach[i]));
}
