#include "hitprobability.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846; // the true pi: this is statistics, not the table
constexpr double kHalfPi = kPi / 2;
constexpr double kTolerance = 1e-10;
constexpr int kMaxDepth = 30;
// Past this many spreads from the centre the normal density adds under 1e-18.
constexpr double kReach = 9;

double normalCdf(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// Gauss-Kronrod 7-15 nodes and weights on [-1, 1].
constexpr double kNodes[8] = { 0.991455371120812639206854697526329,
    0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
    0.741531185599394439863864773280788, 0.586087235467691130294144845693013,
    0.405845151377397166906606412076961, 0.207784955007898467600689403773245, 0.0 };
constexpr double kKronrod[8]
    = { 0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
          0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
          0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
          0.204432940075298892414161999234649, 0.209482141084727828012999174891714 };
constexpr double kGauss[4]
    = { 0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
          0.381830050505118944950369775488975, 0.417959183673469387755102040816327 };

struct Estimate {
    double kronrod;
    double error;
};

template <typename F> Estimate gaussKronrod(const F &f, double a, double b)
{
    const double centre = (a + b) / 2;
    const double half = (b - a) / 2;
    double kronrod = kKronrod[7] * f(centre);
    double gauss = kGauss[3] * f(centre);
    for (int i = 0; i < 7; ++i) {
        const double pair = f(centre - half * kNodes[i]) + f(centre + half * kNodes[i]);
        kronrod += kKronrod[i] * pair;
        if (i % 2 == 1)
            gauss += kGauss[i / 2] * pair;
    }
    return { kronrod * half, std::fabs((kronrod - gauss) * half) };
}

template <typename F>
double adaptive(const F &f, double a, double b, double tolerance, int depth = 0)
{
    const Estimate whole = gaussKronrod(f, a, b);
    if (whole.error <= tolerance || depth >= kMaxDepth)
        return whole.kronrod;
    const double middle = (a + b) / 2;
    return adaptive(f, a, middle, tolerance / 2, depth + 1)
        + adaptive(f, middle, b, tolerance / 2, depth + 1);
}

} // namespace

double hitProbability(double radius, double bias, double sx, double sy)
{
    if (radius <= 0)
        return 0;
    if (sx == 0 && sy == 0)
        return std::fabs(bias) < radius ? 1 : 0;
    if (sy == 0) {
        if (std::fabs(bias) >= radius)
            return 0;
        return 2 * normalCdf(std::sqrt(radius * radius - bias * bias) / sx) - 1;
    }
    if (sx == 0)
        return normalCdf((radius - bias) / sy) - normalCdf((-radius - bias) / sy);
    // With x = r sin(t) the chord's square root becomes r cos(t), smooth to the
    // disk's edge; the integrand is even in t, so one half is taken twice, and
    // only out to where the sideways spread still reaches.
    const double reach = std::asin(std::fmin(1.0, kReach * sx / radius));
    const double end = reach < kHalfPi ? reach : kHalfPi;
    const auto integrand = [&](double t) {
        const double x = radius * std::sin(t);
        const double chord = radius * std::cos(t);
        const double density = std::exp(-0.5 * (x / sx) * (x / sx)) / (sx * std::sqrt(2 * kPi));
        const double inside = normalCdf((chord - bias) / sy) - normalCdf((-chord - bias) / sy);
        return density * inside * chord;
    };
    return 2 * adaptive(integrand, 0.0, end, kTolerance);
}
