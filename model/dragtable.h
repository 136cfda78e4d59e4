#pragma once

// A drag function as data: the drag coefficient tabulated against the Mach
// number, linear between points.
struct DragPoint {
    double mach;
    double cd;
};

class DragTable {
public:
    // The points rise strictly in Mach; the table keeps a pointer to them, so
    // they live as long as the program.
    template <int N>
    constexpr explicit DragTable(const DragPoint (&points)[N])
        : mPoints(points), mCount(N),
          mPointsPerMach((N - 1) / (points[N - 1].mach - points[0].mach))
    {
        static_assert(N >= 2, "a drag table needs two points to interpolate");
    }

    // Drag coefficient at a Mach number: linear between the two points around
    // it; below the first point's Mach the first value, from the last point's
    // Mach on, and for a Mach that is not a number, the last value.
    double coefficient(double mach) const;

    const DragPoint *begin() const { return mPoints; }
    const DragPoint *end() const { return mPoints + mCount; }

private:
    const DragPoint *mPoints;
    int mCount;
    // The average spacing, for a first guess of the segment.
    double mPointsPerMach;
};
