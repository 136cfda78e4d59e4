#include "rangecard.h"

#include "airsettings.h"
#include "fixedpoint.h"
#include "parameters.h"
#include "pointblank.h"
#include "pointblanksentences.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "report.h"
#include "shot.h"
#include "unitfields.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The sample at a whole yard or metre of the flight's grid.
std::optional<RowValues> sampleAt(const Shot &shot, const Flight &flight, int distance)
{
    if (distance >= flight.mVelocities.size() || !hasTableRow(flight, distance))
        return std::nullopt;
    return rowValues(shot, flight, distance);
}

// Decimals of the card's columns.
constexpr int kLengthDecimals = 1;
constexpr int kAngleDecimals = 2;
constexpr int kSpeedDecimals = 0;
constexpr int kEnergyDecimals = 0;
constexpr int kTimeDecimals = 3;

double inClickUnit(const Click &click, double moa, double mils)
{
    return click.unit == ClickUnit::Moa ? moa : mils;
}

// The sphere's line as cards have always said it; a standard projectile's
// table and coefficient, and a slope or a wind direction, as the pane names
// them.
QString modelFact(const Shot &shot)
{
    if (shot.mModel != BallisticModel::PointMass)
        return QStringLiteral("Classic model");
    QString fact = shot.mDragFunction == DragFunction::Sphere
        ? QStringLiteral("Point-mass model (standard sphere), form factor %1")
              .arg(fixedText(shot.mFormFactor, 2))
        : QStringLiteral("Point-mass model (%1)").arg(dragText(shot));
    if (isSlopedShot(shot))
        fact += QStringLiteral(", ") + angleText(shot);
    if (hasOwnWindDirection(shot))
        fact += QStringLiteral(", ") + windFromText(shot);
    return fact;
}

// Why the card marks some rows, and how far past their distances they were
// taken; empty when no row is marked.
QString sampledPastLine(const QList<CardRow> &rows, UnitSystem units)
{
    QList<double> past;
    for (const CardRow &row : rows) {
        if (sampledPastItsDistance(row))
            past.append(row.sampledAt - row.distance);
    }
    if (past.isEmpty())
        return {};
    const auto [least, most] = std::minmax_element(past.cbegin(), past.cend());
    const QString unit = unitSymbol(Quantity::Distance, units);
    QString span = fixedText(*least, kLengthDecimals);
    if (const QString far = fixedText(*most, kLengthDecimals); far != span)
        span += QStringLiteral(" to ") + far;
    return QStringLiteral("* Sampled %1 %2 past its distance: the flight takes at most one "
                          "sample a 1 ms step, and the ball was covering more than 1 %2 a step.")
        .arg(span, unit);
}

// Each distance within a card's and the last not before the first.
Outcome<void> checkDistances(const CardDistances &distances, UnitSystem units)
{
    const QString unit = unitSymbol(Quantity::Distance, units);
    for (const int distance : { distances.from, distances.to, distances.step }) {
        if (distance < 1 || distance > kCardMaxDistance)
            return Failure { QStringLiteral("distances are whole %1 from 1 to %2.")
                                 .arg(unit)
                                 .arg(kCardMaxDistance) };
    }
    if (distances.to < distances.from)
        return Failure { QStringLiteral("the last distance is before the first.") };
    return {};
}

} // namespace

Outcome<void> checkCardDistances(const CardDistances &distances, UnitSystem units)
{
    if (Outcome<void> checked = checkDistances(distances, units); !checked)
        return checked;
    const int rows = rowCount(distances);
    if (rows > kCardMaxRows)
        return Failure { QStringLiteral("a card holds at most %1 rows; these distances give %2.")
                             .arg(kCardMaxRows)
                             .arg(rows) };
    return {};
}

Outcome<CardDistances> parseCardDistances(const QString &text, UnitSystem units)
{
    Outcome<CardDistances> distances = parseDistances(text, units);
    if (!distances)
        return distances;
    if (const Outcome<void> checked = checkCardDistances(distances.value(), units); !checked)
        return Failure { checked.reason() };
    return distances;
}

Outcome<CardDistances> parseDistances(const QString &text, UnitSystem units)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    bool ok = parts.size() == 3;
    CardDistances distances;
    int *const targets[] = { &distances.from, &distances.to, &distances.step };
    for (int n = 0; ok && n < 3; ++n)
        *targets[n] = parts[n].trimmed().toInt(&ok);
    if (!ok)
        return Failure { QStringLiteral("give FROM:TO:STEP in whole %1, such as 25:300:25.")
                             .arg(unitSymbol(Quantity::Distance, units)) };
    if (const Outcome<void> checked = checkDistances(distances, units); !checked)
        return Failure { checked.reason() };
    return distances;
}

int rowCount(const CardDistances &distances)
{
    return (distances.to - distances.from) / distances.step + 1;
}

const EntryRule &clickRule(ClickUnit unit)
{
    static constexpr EntryRule moa { 0.01, 10, "Click is not a valid number",
        "Click must be greater than 0.01 MOA", "Click must be less than 10 MOA" };
    static constexpr EntryRule mil { 0.01, 10, "Click is not a valid number",
        "Click must be greater than 0.01 mil", "Click must be less than 10 mil" };
    return unit == ClickUnit::Moa ? moa : mil;
}

QString clickUnitName(ClickUnit unit)
{
    return unit == ClickUnit::Moa ? QStringLiteral("moa") : QStringLiteral("mil");
}

QString clickUnitLabel(ClickUnit unit)
{
    return unit == ClickUnit::Moa ? QStringLiteral("MOA") : QStringLiteral("mil");
}

Outcome<Click> parseClick(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(.*?)\\s*(moa|mil)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return Failure { QStringLiteral("give a click and its unit, such as 0.25moa or 0.1mil.") };
    const ClickUnit unit = match.captured(2).toLower() == clickUnitName(ClickUnit::Moa)
        ? ClickUnit::Moa
        : ClickUnit::Mil;
    const Outcome<double> value = parseEntry(clickRule(unit), match.captured(1));
    if (!value)
        return Failure { value.reason() };
    return Click { value.value(), unit };
}

QString clickText(const Click &click)
{
    // As many decimals as the click has, up to three: 0.25, 0.125, 1.
    QString value = fixedText(click.value, 3);
    while (value.endsWith(QLatin1Char('0')))
        value.chop(1);
    if (value.endsWith(QLatin1Char('.')))
        value.chop(1);
    return QStringLiteral("%1 %2").arg(value, clickUnitLabel(click.unit));
}

int lastRowDistance(const Flight &flight)
{
    int last = 0;
    while (last + 1 < flight.mVelocities.size() && hasTableRow(flight, last + 1))
        ++last;
    return last;
}

QList<CardRow> rangeCardRows(const Shot &shot, const Flight &flight, const CardDistances &distances,
    const std::optional<Click> &click, UnitSystem units)
{
    QList<CardRow> rows;
    for (int d = distances.from; d <= distances.to; d += distances.step) {
        const std::optional<RowValues> sample = sampleAt(shot, flight, d);
        if (!sample)
            break;
        const double distanceInches = gridInches(d, flight.mGrid);
        const double elevation = std::atan2(-sample->path, distanceInches);
        const double windage = std::atan2(-sample->drift, distanceInches);
        // A flight made without its distances is taken at them.
        const double sampledAt
            = d < flight.mDistances.size() ? onGridFromFeet(flight.mDistances[d], flight.mGrid) : d;
        CardRow row { d, shownRowValues(*sample, units), elevation * kMoaPerRadian,
            elevation * kMilsPerRadian, windage * kMoaPerRadian, windage * kMilsPerRadian,
            std::nullopt, std::nullopt, sampledAt };
        if (click) {
            row.elevationClicks = std::round(
                inClickUnit(*click, row.elevationMoa, row.elevationMils) / click->value);
            row.windageClicks
                = std::round(inClickUnit(*click, row.windageMoa, row.windageMils) / click->value);
        }
        rows.append(row);
    }
    return rows;
}

bool sampledPastItsDistance(const CardRow &row)
{
    return row.sampledAt - row.distance >= 1;
}

QStringList cardRowTexts(const CardRow &row)
{
    QStringList texts { fixedText(row.distance, 0), fixedText(row.shown.path, kLengthDecimals),
        fixedText(row.elevationMoa, kAngleDecimals), fixedText(row.elevationMils, kAngleDecimals) };
    if (row.elevationClicks)
        texts << fixedText(*row.elevationClicks, 0);
    texts << fixedText(row.shown.drift, kLengthDecimals)
          << fixedText(row.windageMoa, kAngleDecimals)
          << fixedText(row.windageMils, kAngleDecimals);
    if (row.windageClicks)
        texts << fixedText(*row.windageClicks, 0);
    texts << fixedText(row.shown.speed, kSpeedDecimals)
          << fixedText(row.shown.energy, kEnergyDecimals)
          << fixedText(row.shown.time, kTimeDecimals);
    return texts;
}

QStringList cardColumnNames(bool clicks, UnitSystem units)
{
    const QString length = unitColumn(Quantity::Length, units);
    QStringList names { unitColumn(Quantity::Distance, units), QStringLiteral("path-") + length,
        QStringLiteral("elevation-moa"), QStringLiteral("elevation-mil") };
    if (clicks)
        names << QStringLiteral("elevation-clicks");
    names << QStringLiteral("drift-") + length << QStringLiteral("windage-moa")
          << QStringLiteral("windage-mil");
    if (clicks)
        names << QStringLiteral("windage-clicks");
    names << QStringLiteral("velocity-") + unitColumn(Quantity::Speed, units)
          << QStringLiteral("energy-") + unitColumn(Quantity::Energy, units)
          << QStringLiteral("time-s");
    return names;
}

QByteArray rangeCardTsv(const QList<CardRow> &rows, bool clicks, UnitSystem units)
{
    // The column comes last, and only when needed, so that the others stay
    // where a reader of earlier cards finds them.
    const bool marked = std::any_of(rows.cbegin(), rows.cend(), sampledPastItsDistance);
    QByteArray out = cardColumnNames(clicks, units).join(QLatin1Char('\t')).toUtf8();
    if (marked)
        out += "\tsampled-" + unitColumn(Quantity::Distance, units).toUtf8();
    out += '\n';
    for (const CardRow &row : rows) {
        out += cardRowTexts(row).join(QLatin1Char('\t')).toUtf8();
        if (marked) {
            out += '\t';
            if (sampledPastItsDistance(row))
                out += fixedText(row.sampledAt, kLengthDecimals).toUtf8();
        }
        out += '\n';
    }
    return out;
}

RangeCard makeRangeCard(
    const Shot &shot, const Flight &flight, const CardSettings &settings, UnitSystem units)
{
    RangeCard card;
    card.units = units;
    card.title = settings.loadName.isEmpty() ? QStringLiteral("Range Card") : settings.loadName;
    card.date = settings.date.toString(Qt::ISODate);
    // Each value as its field shows it in the units.
    const auto shown = [&shot, units](Parameter parameter) {
        return fixedText(shownValue(shot, parameter, units), shownDecimals(parameter, units));
    };
    QStringList values;
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy == TakenBy::EveryModel && field.parameter != Parameter::AimDistance
            && field.parameter != Parameter::SightHeight && !isMeasuredAirValue(field.parameter))
            values << QString::fromUtf8(legendFormat(field.parameter, units))
                          .arg(shown(field.parameter));
    }
    card.facts << values.join(QStringLiteral(", "));
    // The measured air on a line of its own, as the pane has it.
    if (hasMeasuredAir(shot))
        card.facts << QStringLiteral("Air: %1").arg(airDescription(shot, units));
    card.facts << modelFact(shot);
    if (const QString stability = stabilityLine(shot, units); !stability.isEmpty())
        card.facts << stability;
    card.facts << QStringLiteral("Sighted in at %1 %2, the sight %3 %4 above the bore")
                      .arg(shown(Parameter::AimDistance), unitSymbol(Quantity::Distance, units),
                          shown(Parameter::SightHeight), unitSymbol(Quantity::Length, units));
    if (settings.click)
        card.facts << QStringLiteral("Clicks of %1").arg(clickText(*settings.click));
    card.pointBlank = pointBlankSentences(shot, flight,
        analysePointBlank(shot, flight, storedZone(settings.zone, units),
            storedEnergy(settings.minimumEnergy, units)),
        settings.zone, settings.minimumEnergy, units);
    card.corrections = QStringLiteral("Elevation: + dial up, \u2212 dial down. Windage: + dial "
                                      "right, \u2212 dial left; the drift is downwind.");
    if (shot.hasTwist())
        card.corrections = QStringLiteral("Elevation: + dial up, \u2212 dial down. Windage: + "
                                          "dial right, \u2212 dial left; the drift is downwind, "
                                          "plus the spin drift to the %1.")
                               .arg(twistHandName(shot.mTwistHand));
    if (!settings.notes.isEmpty())
        card.notes = QStringLiteral("Notes: %1").arg(settings.notes);
    card.clicks = settings.click.has_value();
    card.rows = rangeCardRows(shot, flight, settings.distances, settings.click, units);
    card.sampledPast = sampledPastLine(card.rows, units);
    return card;
}
