/*
 * Writes the point-blank table, a header and then a line for each shot, in columns whose order the
 * two functions must keep alike. The zone and energy arrive in the sweep's units, are printed as
 * they are and are converted to stored units only for the analysis.
 */
#include "pointblankrow.h"

#include "fixedpoint.h"
#include "pointblank.h"
#include "quantity.h"
#include "shot.h"
#include "sweep.h"
#include "unitfields.h"

#include <optional>

namespace {

// Yards (metres) are whole, inches (cm) have one decimal.
constexpr int kInchDecimals = 1;

// The tab goes out before the value is looked at, so an empty result still holds its column and
// later ones do not shift.
void appendYards(QByteArray &out, std::optional<int> yards)
{
    out += '\t';
    if (yards)
        appendInteger(out, *yards);
}

void appendHeight(QByteArray &out, std::optional<double> inches, UnitSystem units)
{
    out += '\t';
    if (inches)
        appendFixed(out, shownAs(Quantity::Length, *inches, units), kInchDecimals);
}

} // namespace

QByteArray pointBlankHeader(const Sweep &sweep)
{
    QByteArray out;
    // Only where they tell shots apart: today's scripts read today's columns.
    sweep.appendShotColumnsHeader(out, false);
    // These thirteen names follow the order of the appends in pointBlankRow.
    out += "zone\tmin-energy\tsight-in\tnear-limit\tfar-limit\thighest\thighest-at\tnear-zero\t"
           "far-zero\tat-50\tat-100\tenergy-range\teffective-range\n";
    return out;
}

QByteArray pointBlankRow(
    const Sweep &sweep, const Shot &shot, const Flight &flight, double zone, double minimumEnergy)
{
    QByteArray out;
    sweep.appendShotColumns(out, shot, false);
    const UnitSystem units = sweep.units();
    appendFixed(out, zone, vitalZoneField(units).decimals);
    out += '\t';
    appendFixed(out, minimumEnergy, minimumEnergyField(units).decimals);

    const PointBlank found = analysePointBlank(
        shot, flight, storedZone(zone, units), storedEnergy(minimumEnergy, units));
    std::optional<PointBlankSightIn> best = found.best;
    // Gives the reference something to refer to when no sight-in was found; given() then turns its
    // plain numbers into empty fields instead of printing defaults.
    const PointBlankSightIn none;
    const PointBlankSightIn &sightIn = best ? *best : none;
    const auto given = [&](auto value) { return best ? std::optional(value) : std::nullopt; };
    appendYards(out, given(sightIn.sightIn));
    appendYards(out, given(sightIn.nearLimit));
    appendYards(out, given(sightIn.farLimit));
    appendHeight(out, given(sightIn.highest), units);
    appendYards(out, given(sightIn.highestAt));
    appendYards(out, sightIn.nearZero);
    appendYards(out, sightIn.farZero);
    appendHeight(out, sightIn.at50, units);
    appendHeight(out, sightIn.at100, units);
    // The last two columns come from the analysis itself, not from the best sight-in.
    appendYards(out, found.energyRange);
    appendYards(out, found.effectiveRange);
    out += '\n';
    return out;
}
