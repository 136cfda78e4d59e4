/*
 * Closed-form estimates that keep no state: the factor computed first is the input from which the
 * others derive a twist, a word or a drift.
 */
#include "stability.h"

#include <QtGlobal>

#include <cmath>

double stabilityFactor(double weight, double caliber, double length, double twist, double velocity,
    double temperature, double pressure)
{
    // Miller's rule in calibres: the twist and the length over the calibre.
    const double m = weight;
    const double d = caliber;
    const double t = twist / d;
    const double l = length / d;
    // The last three factors are each 1 at 2800 ft/s, 59 degrees F and 29.92 inHg. Twist and
    // length must not be zero, which Shot::hasTwist() checks.
    return 30 * m / (t * t * d * d * d * l * (1 + l * l)) * std::pow(velocity / 2800, 1.0 / 3)
        * ((temperature + 460) / 519) * (29.92 / pressure);
}

double twistForStability(double twist, double stability, double wanted)
{
    // The factor falls with the twist squared, hence the root: 10 in at 6, wanted 1.5, gives 20
    // in.
    return twist * std::sqrt(stability / wanted);
}

const char *stabilityWord(double stability)
{
    if (stability < 1.0)
        return QT_TRANSLATE_NOOP("Stability", "unstable");
    if (stability < 1.4)
        return QT_TRANSLATE_NOOP("Stability", "marginal");
    return QT_TRANSLATE_NOOP("Stability", "stable");
}

double spinDrift(double stability, double time, TwistHand hand)
{
    const double side = hand == TwistHand::Right ? 1 : -1;
    return side * 1.25 * (stability + 1.2) * std::pow(time, 1.83);
}
