#include "dragtable.h"

double DragTable::coefficient(double mach) const
{
    const DragPoint &first = mPoints[0];
    const DragPoint &last = mPoints[mCount - 1];
    // A NaN fails this test too.
    if (!(mach < last.mach))
        return last.cd;
    if (mach < first.mach)
        return first.cd;
    // Guess the segment as if the points were evenly spaced, then walk to the
    // largest tabulated Mach not above the given one. On an evenly spaced table
    // the guess is off by at most a step, from the rounding of the literals; the
    // points themselves decide, so the segment is the same whatever the guess.
    // Below the last Mach the guess is at most the last point, a step back.
    auto i = static_cast<int>((mach - first.mach) * mPointsPerMach);
    while (mPoints[i].mach > mach)
        --i;
    while (mPoints[i + 1].mach <= mach)
        ++i;
    const DragPoint &low = mPoints[i];
    const DragPoint &high = mPoints[i + 1];
    return low.cd + (((mach - low.mach) * (high.cd - low.cd)) / (high.mach - low.mach));
}
