#include "fitcommand.h"

#include "bookcommand.h"
#include "exitstatus.h"
#include "fixedpoint.h"
#include "messages.h"
#include "parameters.h"
#include "request.h"
#include "shot.h"
#include "standardoutput.h"

#include <QIODevice>
#include <QStringList>

#include <cmath>

namespace {

constexpr int kKnobDecimals = 3;

int tableDecimals(Measure measure)
{
    return measure == Measure::Speed ? 0 : 1;
}

} // namespace

Outcome<Measurement> parseMeasurement(Measure measure, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() != 2)
        return Failure { QStringLiteral("give the value and the distance in yards as "
                                        "VALUE@DISTANCE, e.g. %1.")
                             .arg(measure == Measure::Speed ? QStringLiteral("1050@50")
                                                            : QStringLiteral("-6.5@100")) };
    const Outcome<double> value = parseEntry(measuredRule(measure), parts[0]);
    if (!value)
        return Failure { value.reason() };
    const EntryRule &rule = fitDistanceRule();
    const Outcome<double> distance = parseEntry(rule, parts[1]);
    if (!distance)
        return Failure { distance.reason() };
    if (distance.value() != std::floor(distance.value()))
        return Failure { QString::fromUtf8(rule.notANumber) };
    return Measurement { measure, static_cast<int>(distance.value()), value.value() };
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

int runFit(const Request &request, QIODevice &out, QIODevice &err)
{
    Shot shot = request.sweep.shot(0);
    const Measurement &measurement = *request.fit;
    const Outcome<DragFit> fit = fitDrag(shot, measurement);
    if (!fit) {
        err.write(refusalLine(QStringLiteral("--%1: %2").arg(request.fitOption, fit.reason())));
        return kTableRefused;
    }
    const DragKnob &knob = dragKnob(shot);
    if (request.bookAction == BookAction::Save) {
        shot.*knob.member = fit.value().knob;
        if (const int saved = saveShot(request, shot, err); saved != kTableDone)
            return saved;
    }
    return print(out, fitLines(knob, measurement, fit.value()), err);
}
