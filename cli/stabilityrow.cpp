/*
 * Writes the stability table: the shot's own columns, then its stability factor and the twist
 * text, in the order the header names them.
 */
#include "stabilityrow.h"

#include "fixedpoint.h"
#include "report.h"
#include "shot.h"
#include "sweep.h"

namespace {

// As the pane's stability line gives it.
constexpr int kStabilityDecimals = 2;

} // namespace

QByteArray stabilityHeader(const Sweep &sweep)
{
    QByteArray out;
    sweep.appendShotColumnsHeader(out, true);
    out += "stability\ttwist-for-1.5\n";
    return out;
}

QByteArray stabilityRow(const Sweep &sweep, const Shot &shot)
{
    QByteArray out;
    sweep.appendShotColumns(out, shot, true);
    // A shot without a stability factor would print as 0.00.
    appendFixed(out, shot.stability().value_or(0), kStabilityDecimals);
    out += '\t';
    out += twistForStabilityText(shot, sweep.units()).toLatin1();
    out += '\n';
    return out;
}
