/*
 * Reads a VALUE@DISTANCE text into a measurement, fits the shot's drag knob to it and prints the
 * result as two tab-separated lines. A run fits the sweep's first shot, saves it with the fitted
 * knob when asked and prints last, so a refused fit or a failed save puts nothing on standard
 * output.
 */
#include "fitcommand.h"

#include "bookcommand.h"
#include "exitstatus.h"
#include "fixedpoint.h"
#include "messages.h"
#include "parameters.h"
#include "quantity.h"
#include "request.h"
#include "shot.h"
#include "standardoutput.h"

#include <QIODevice>
#include <QStringList>

namespace {

constexpr int kKnobDecimals = 3;

// Speeds print whole and other measures with one decimal, as in 1050 and -6.5.
int tableDecimals(Measure measure)
{
    return measure == Measure::Speed ? 0 : 1;
}

} // namespace

Outcome<Measurement> parseMeasurement(Measure measure, const QString &text, UnitSystem units)
{
    // Exactly one @ is accepted: 1050@50 splits into 1050 and 50, while 1050 gives one part and
    // 1050@50@3 gives three, and both are refused.
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() != 2) {
        // A chronograph's reading of 1050 ft/s at 50, a group 6.5 in low at
        // 100, as the units show them.
        const bool speed = measure == Measure::Speed;
        // Only the value is converted to the units; the example's distance stays 50 or 100 in each
        // system.
        const double example
            = shownAs(speed ? Quantity::Speed : Quantity::Length, speed ? 1050 : -6.5, units);
        return Failure { QStringLiteral("give the value and the distance in %1 as "
                                        "VALUE@DISTANCE, e.g. %2@%3.")
                             .arg(unitName(Quantity::Distance, units))
                             .arg(example, 0, 'f', tableDecimals(measure))
                             .arg(speed ? 50 : 100) };
    }
    const Outcome<double> value = parseMeasured(measure, parts[0], units);
    if (!value)
        return Failure { value.reason() };
    const Outcome<int> distance = parseFitDistance(parts[1], units);
    if (!distance)
        return Failure { distance.reason() };
    return Measurement { measure, distance.value(), value.value() };
}

QByteArray fitLines(const DragKnob &knob, const Measurement &measurement, const DragFit &fit)
{
    QByteArray out("knob\tvalue\tdistance\tmeasured\tmodel\n");
    out += knob.label;
    out += '\t';
    appendFixed(out, fit.knob, kKnobDecimals);
    out += '\t';
    appendInteger(out, measurement.distance);
    out += '\t';
    appendFixed(out, measurement.value, tableDecimals(measurement.measure));
    out += '\t';
    appendFixed(out, fit.model, tableDecimals(measurement.measure));
    out += '\n';
    return out;
}

// Needs request.fit to hold a measurement.
int runFit(const Request &request, QIODevice &out, QIODevice &err)
{
    Shot shot = request.sweep.shot(0);
    const Measurement &measurement = *request.fit;
    const Outcome<DragFit> fit = fitDrag(shot, measurement, request.sweep.units());
    if (!fit) {
        err.write(refusalLine(QStringLiteral("--%1: %2").arg(request.fitOption, fit.reason())));
        return kTableRefused;
    }
    const DragKnob &knob = dragKnob(shot);
    if (request.bookAction == BookAction::Save) {
        // The shot takes the knob as fitted, not rounded to the three decimals that are printed.
        shot.*knob.member = fit.value().knob;
        if (const int saved = saveShot(request, shot, err); saved != kTableDone)
            return saved;
    }
    return print(out, fitLines(knob, measurement, fit.value()), err);
}
