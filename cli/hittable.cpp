/*
 * Flies a shot's hit table at the card's distances and prints it in one of two shapes: a full
 * table for one shot, or a header and one line per shot for a sweep. Both shapes get their figures
 * from the same flying helper and share the helpers that print the zone and the threshold. The
 * zone, threshold, minimum energy and distances are printed as they stand, while a row's lengths
 * and energy go through shownAs first.
 */
#include "hittable.h"

#include "fixedpoint.h"
#include "hitfields.h"
#include "hitrange.h"
#include "quantity.h"
#include "request.h"
#include "shot.h"
#include "unitfields.h"

namespace {

// Lengths (in or cm) have one decimal; the percent, energy and distances are
// whole.
constexpr int kLengthDecimals = 1;

QByteArray symbolOf(Quantity quantity, UnitSystem units)
{
    return unitSymbol(quantity, units).toUtf8();
}

QByteArray columnOf(Quantity quantity, UnitSystem units)
{
    return unitColumn(quantity, units).toUtf8();
}

// A shot without a dispersion of its own is flown with the default one, so the table can be worked
// for either.
HitTable flyRows(const Request &request, const Shot &shot)
{
    const CardDistances &rows = request.card.distances;
    return flyHitTable(shot, shot.mDispersion.value_or(defaultDispersion()),
        sampleGrid(request.sweep.units()), rows.from, rows.to, rows.step);
}

void appendZone(QByteArray &out, const Request &request)
{
    appendFixed(out, request.zone, vitalZoneField(request.sweep.units()).decimals);
}

void appendThreshold(QByteArray &out, const Request &request)
{
    appendFixed(
        out, request.threshold, hitField(HitValue::Threshold, request.sweep.units()).decimals);
}

// "# ethical range: 115 yd (90 % in a 6.0 in zone, 500 ft·lb)"
void appendEthicalRange(QByteArray &out, const Request &request, const HitTable &table)
{
    const UnitSystem units = request.sweep.units();
    out += "# ethical range: ";
    // With no ethical range this line says none; the sweep's line leaves the column empty instead.
    if (table.ethicalRange) {
        appendInteger(out, *table.ethicalRange);
        out += ' ' + symbolOf(Quantity::Distance, units);
    } else {
        out += "none";
    }
    out += " (";
    appendThreshold(out, request);
    out += " % in a ";
    appendZone(out, request);
    out += ' ' + symbolOf(Quantity::Length, units) + " zone, ";
    appendFixed(out, request.minimumEnergy, minimumEnergyField(units).decimals);
    out += ' ' + symbolOf(Quantity::Energy, units) + ")\n";
}

void appendRow(QByteArray &out, const HitRow &row, UnitSystem units)
{
    appendInteger(out, row.distance);
    out += '\t';
    // The probability is a fraction: 0.9 prints as 90.
    appendFixed(out, row.probability * 100, 0);
    // The order must match the header that hitProbabilityTable writes: bias, then vertical, then
    // horizontal.
    for (const double length : { row.bias, row.sigmaY, row.sigmaX }) {
        out += '\t';
        appendFixed(out, shownAs(Quantity::Length, length, units), kLengthDecimals);
    }
    out += '\t';
    // As the table shows it.
    appendFixed(out, shownAs(Quantity::Energy, row.energy, units), 0);
    out += '\n';
}

} // namespace

QByteArray hitProbabilityTable(const Request &request, const Shot &shot)
{
    const UnitSystem units = request.sweep.units();
    const HitTable table = flyRows(request, shot);
    QByteArray out;
    appendEthicalRange(out, request, table);
    const QByteArray length = columnOf(Quantity::Length, units);
    out += columnOf(Quantity::Distance, units) + "\thit-percent\tbias-" + length
        + "\tsigma-vertical-" + length + "\tsigma-horizontal-" + length + "\tenergy-"
        + columnOf(Quantity::Energy, units) + '\n';
    for (const HitRow &row : table.rows)
        appendRow(out, row, units);
    return out;
}

QByteArray hitProbabilityHeader(const Sweep &sweep)
{
    QByteArray out;
    // The false must match the one in hitProbabilityLine, or the names and the values could fall
    // out of step.
    sweep.appendShotColumnsHeader(out, false);
    out += "zone\tthreshold\tethical-range\n";
    return out;
}

QByteArray hitProbabilityLine(const Request &request, const Shot &shot)
{
    const HitTable table = flyRows(request, shot);
    QByteArray out;
    request.sweep.appendShotColumns(out, shot, false);
    appendZone(out, request);
    out += '\t';
    appendThreshold(out, request);
    out += '\t';
    // The tab before it is written either way, so a line without a range keeps its last column.
    if (table.ethicalRange)
        appendInteger(out, *table.ethicalRange);
    out += '\n';
    return out;
}
