#include "spheredrag.h"

namespace {

// The standard smooth-sphere drag function (Mach, Cd), as the open ballistic
// libraries tabulate it (js-ballistics' table GS). The Mach numbers stay
// decimal literals: a segment is found by comparing against these very values.
struct Point {
    double mach;
    double cd;
};

constexpr int kPoints = 81;
constexpr int kLast = kPoints - 1;

constexpr Point kTable[kPoints] = {
    { 0.00, 0.4662 },
    { 0.05, 0.4689 },
    { 0.10, 0.4717 },
    { 0.15, 0.4745 },
    { 0.20, 0.4772 },
    { 0.25, 0.48 },
    { 0.30, 0.4827 },
    { 0.35, 0.4852 },
    { 0.40, 0.4882 },
    { 0.45, 0.492 },
    { 0.50, 0.497 },
    { 0.55, 0.508 },
    { 0.60, 0.526 },
    { 0.65, 0.559 },
    { 0.70, 0.592 },
    { 0.75, 0.6258 },
    { 0.80, 0.661 },
    { 0.85, 0.6985 },
    { 0.90, 0.737 },
    { 0.95, 0.7757 },
    { 1.00, 0.814 },
    { 1.05, 0.8512 },
    { 1.10, 0.887 },
    { 1.15, 0.921 },
    { 1.20, 0.951 },
    { 1.25, 0.974 },
    { 1.30, 0.991 },
    { 1.35, 0.999 },
    { 1.40, 1.003 },
    { 1.45, 1.006 },
    { 1.50, 1.008 },
    { 1.55, 1.009 },
    { 1.60, 1.009 },
    { 1.65, 1.009 },
    { 1.70, 1.009 },
    { 1.75, 1.008 },
    { 1.80, 1.007 },
    { 1.85, 1.006 },
    { 1.90, 1.004 },
    { 1.95, 1.0025 },
    { 2.00, 1.001 },
    { 2.05, 0.999 },
    { 2.10, 0.997 },
    { 2.15, 0.9956 },
    { 2.20, 0.994 },
    { 2.25, 0.9916 },
    { 2.30, 0.989 },
    { 2.35, 0.9869 },
    { 2.40, 0.985 },
    { 2.45, 0.983 },
    { 2.50, 0.981 },
    { 2.55, 0.979 },
    { 2.60, 0.977 },
    { 2.65, 0.975 },
    { 2.70, 0.973 },
    { 2.75, 0.971 },
    { 2.80, 0.969 },
    { 2.85, 0.967 },
    { 2.90, 0.965 },
    { 2.95, 0.963 },
    { 3.00, 0.961 },
    { 3.05, 0.9589 },
    { 3.10, 0.957 },
    { 3.15, 0.9555 },
    { 3.20, 0.954 },
    { 3.25, 0.952 },
    { 3.30, 0.95 },
    { 3.35, 0.9485 },
    { 3.40, 0.947 },
    { 3.45, 0.945 },
    { 3.50, 0.943 },
    { 3.55, 0.9414 },
    { 3.60, 0.94 },
    { 3.65, 0.9385 },
    { 3.70, 0.937 },
    { 3.75, 0.9355 },
    { 3.80, 0.934 },
    { 3.85, 0.9325 },
    { 3.90, 0.931 },
    { 3.95, 0.9295 },
    { 4.00, 0.928 },
};

constexpr double kPointsPerMach = 20;

} // namespace

double sphereDragCoefficient(double mach)
{
    // A NaN fails this test too.
    if (!(mach < kTable[kLast].mach))
        return kTable[kLast].cd;
    if (mach < 0)
        return kTable[0].cd;
    // The points are evenly spaced, so the product finds the segment up to
    // the rounding of the literals; one comparison each way settles it on the
    // largest tabulated Mach not above the given one. A guess of 80 (a Mach a
    // hair below 4) steps back at the first comparison.
    auto i = static_cast<int>(mach * kPointsPerMach);
    if (kTable[i].mach > mach)
        --i;
    else if (kTable[i + 1].mach <= mach)
        ++i;
    const Point &low = kTable[i];
    const Point &high = kTable[i + 1];
    return low.cd + (((mach - low.mach) * (high.cd - low.cd)) / (high.mach - low.mach));
}
