#include "pointblankrow.h"

#include "fixedpoint.h"
#include "parameters.h"
#include "pointblank.h"
#include "shot.h"
#include "sweep.h"

#include <optional>

namespace {

// Yards are whole, inches have one decimal.
constexpr int kInchDecimals = 1;

void appendYards(QByteArray &out, std::optional<int> yards)
{
    out += '\t';
    if (yards)
        appendInteger(out, *yards);
}

void appendInches(QByteArray &out, std::optional<double> inches)
{
    out += '\t';
    if (inches)
        appendFixed(out, *inches, kInchDecimals);
}

} // namespace

QByteArray pointBlankHeader(const Sweep &sweep)
{
    QByteArray out;
    for (const ParameterField &field : parameterFields()) {
        out += field.option;
        out += '\t';
    }
    // Only where they tell shots apart: today's scripts read today's columns.
    if (sweep.hasPointMassSettings())
        out += Sweep::pointMassSettingsHeader();
    out += "zone\tmin-energy\tsight-in\tnear-limit\tfar-limit\thighest\thighest-at\tnear-zero\t"
           "far-zero\tat-50\tat-100\tenergy-range\teffective-range\n";
    return out;
}

QByteArray pointBlankRow(const Sweep &sweep, const Shot &flown, double zone, double minimumEnergy)
{
    QByteArray out;
    for (const ParameterField &field : parameterFields()) {
        sweep.appendValue(out, flown, field.parameter);
        out += '\t';
    }
    if (sweep.hasPointMassSettings())
        sweep.appendPointMassSettings(out, flown);
    appendFixed(out, zone, vitalZoneField().decimals);
    out += '\t';
    appendFixed(out, minimumEnergy, minimumEnergyField().decimals);

    const PointBlank found = analysePointBlank(flown, zone, minimumEnergy);
    std::optional<PointBlankSightIn> best = found.best;
    const PointBlankSightIn none;
    const PointBlankSightIn &sightIn = best ? *best : none;
    const auto given = [&](auto value) { return best ? std::optional(value) : std::nullopt; };
    appendYards(out, given(sightIn.sightIn));
    appendYards(out, given(sightIn.nearLimit));
    appendYards(out, given(sightIn.farLimit));
    appendInches(out, given(sightIn.highest));
    appendYards(out, given(sightIn.highestAt));
    appendYards(out, sightIn.nearZero);
    appendYards(out, sightIn.farZero);
    appendInches(out, sightIn.at50);
    appendInches(out, sightIn.at100);
    appendYards(out, found.energyRange);
    appendYards(out, found.effectiveRange);
    out += '\n';
    return out;
}
