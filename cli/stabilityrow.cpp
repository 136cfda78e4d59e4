#include "stabilityrow.h"

#include "fixedpoint.h"
#include "parameters.h"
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
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel || !sweep.namesValue(field.parameter))
            continue;
        out += Sweep::optionName(sweep.base(), field.parameter);
        out += '\t';
    }
    if (sweep.hasPointMassSettings())
        out += Sweep::pointMassSettingsHeader();
    out += Sweep::bulletHeader();
    out += "stability\ttwist-for-1.5\n";
    return out;
}

QByteArray stabilityRow(const Sweep &sweep, const Shot &shot)
{
    QByteArray out;
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel || !sweep.namesValue(field.parameter))
            continue;
        sweep.appendValue(out, shot, field.parameter);
        out += '\t';
    }
    if (sweep.hasPointMassSettings())
        sweep.appendPointMassSettings(out, shot);
    sweep.appendBullet(out, shot);
    appendFixed(out, shot.stability().value_or(0), kStabilityDecimals);
    out += '\t';
    out += twistForStabilityText(shot, sweep.units()).toLatin1();
    out += '\n';
    return out;
}
