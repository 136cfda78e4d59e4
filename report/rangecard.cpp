#include "rangecard.h"

#include "fixedpoint.h"
#include "parameters.h"
#include "pointblank.h"
#include "pointblanksentences.h"
#include "pointmasssettings.h"
#include "shot.h"
#include "unitfields.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The sample at a whole yard or metre, as the shot's units take them.
std::optional<RowValues> sampleAt(const Shot &flown, int distance)
{
    if (distance >= flown.mVelocities.size() || !hasTableRow(flown, distance))
        return std::nullopt;
    return rowValues(flown, distance);
}

double yardInches(int yard)
{
    return yard * 36;
}

double metreInches(int metres)
{
    return metres / units::kMetresPerInch;
}

// As takesSample places the samples.
double feetInYards(double feet)
{
    return feet / units::kFeetPerYard;
}

double feetInMetres(double feet)
{
    return feet * units::kMetresPerFoot;
}

RowValues asSampled(const RowValues &sample)
{
    return sample;
}

RowValues inMetric(const RowValues &sample)
{
    return shownRowValues(sample, UnitSystem::Metric);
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
QString modelFact(const Shot &flown)
{
    if (flown.mModel != BallisticModel::PointMass)
        return QStringLiteral("Classic model");
    QString fact = flown.mDragFunction == DragFunction::Sphere
        ? QStringLiteral("Point-mass model (standard sphere), form factor %1")
              .arg(fixedText(flown.mFormFactor, 2))
        : QStringLiteral("Point-mass model (%1)").arg(dragText(flown));
    if (isSlopedShot(flown))
        fact += QStringLiteral(", ") + angleText(flown);
    if (hasOwnWindDirection(flown))
        fact += QStringLiteral(", ") + windFromText(flown);
    return fact;
}

// Why the card marks some rows, and how far past their distances they were
// taken; empty when no row is marked.
QString sampledPastLine(const QList<CardRow> &rows, const CardUnits &units)
{
    QList<double> past;
    for (const CardRow &row : rows) {
        if (sampledPastItsDistance(row))
            past.append(row.sampledAt - row.distance);
    }
    if (past.isEmpty())
        return {};
    const auto [least, most] = std::minmax_element(past.cbegin(), past.cend());
    const QString unit = QString::fromUtf8(units.distance);
    QString span = fixedText(*least, kLengthDecimals);
    if (const QString far = fixedText(*most, kLengthDecimals); far != span)
        span += QStringLiteral(" to ") + far;
    return QStringLiteral("* Sampled %1 %2 past its distance: the flight takes at most one "
                          "sample a 1 ms step, and the ball was covering more than 1 %2 a step.")
        .arg(span, unit);
}

} // namespace

const CardUnits &imperialCardUnits()
{
    static const CardUnits units { "yd", "in", "ft/s", "ft\u00b7lb", "s", "yards", "in", "fps",
        "ftlb", sampleAt, yardInches, feetInYards, asSampled };
    return units;
}

const CardUnits &metricCardUnits()
{
    static const CardUnits units { "m", "cm", "m/s", "J", "s", "metres", "cm", "mps", "joules",
        sampleAt, metreInches, feetInMetres, inMetric };
    return units;
}

const CardUnits &cardUnits(UnitSystem units)
{
    return units == UnitSystem::Metric ? metricCardUnits() : imperialCardUnits();
}

Outcome<void> checkCardDistances(const CardDistances &distances, const CardUnits &units)
{
    const QString unit = QString::fromUtf8(units.distance);
    for (const int distance : { distances.from, distances.to, distances.step }) {
        if (distance < 1 || distance > kCardMaxDistance)
            return Failure { QStringLiteral("distances are whole %1 from 1 to %2.")
                                 .arg(unit)
                                 .arg(kCardMaxDistance) };
    }
    if (distances.to < distances.from)
        return Failure { QStringLiteral("the last distance is before the first.") };
    const int rows = (distances.to - distances.from) / distances.step + 1;
    if (rows > kCardMaxRows)
        return Failure { QStringLiteral("a card holds at most %1 rows; these distances give %2.")
                             .arg(kCardMaxRows)
                             .arg(rows) };
    return {};
}

Outcome<CardDistances> parseCardDistances(const QString &text, const CardUnits &units)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    bool ok = parts.size() == 3;
    CardDistances distances;
    int *const targets[] = { &distances.from, &distances.to, &distances.step };
    for (int n = 0; ok && n < 3; ++n)
        *targets[n] = parts[n].trimmed().toInt(&ok);
    if (!ok)
        return Failure { QStringLiteral("give FROM:TO:STEP in whole %1, such as 25:300:25.")
                             .arg(QString::fromUtf8(units.distance)) };
    if (const Outcome<void> checked = checkCardDistances(distances, units); !checked)
        return Failure { checked.reason() };
    return distances;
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

int lastRowDistance(const Shot &flown, const CardUnits &units)
{
    int last = 0;
    while (units.sampleAt(flown, last + 1))
        ++last;
    return last;
}

QList<CardRow> rangeCardRows(const Shot &flown, const CardDistances &distances,
    const std::optional<Click> &click, const CardUnits &units)
{
    QList<CardRow> rows;
    for (int d = distances.from; d <= distances.to; d += distances.step) {
        const std::optional<RowValues> sample = units.sampleAt(flown, d);
        if (!sample)
            break;
        const double distanceInches = units.distanceInches(d);
        const double elevation = std::atan2(-sample->path, distanceInches);
        const double windage = std::atan2(-sample->drift, distanceInches);
        // A flight made without its distances is taken at them.
        const double sampledAt
            = d < flown.mDistances.size() ? units.fromFeet(flown.mDistances[d]) : d;
        CardRow row { d, units.shown(*sample), elevation * kMoaPerRadian,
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

QStringList cardColumnNames(bool clicks, const CardUnits &units)
{
    const QString length = QString::fromUtf8(units.lengthColumn);
    QStringList names { QString::fromUtf8(units.distanceColumn), QStringLiteral("path-") + length,
        QStringLiteral("elevation-moa"), QStringLiteral("elevation-mil") };
    if (clicks)
        names << QStringLiteral("elevation-clicks");
    names << QStringLiteral("drift-") + length << QStringLiteral("windage-moa")
          << QStringLiteral("windage-mil");
    if (clicks)
        names << QStringLiteral("windage-clicks");
    names << QStringLiteral("velocity-") + QString::fromUtf8(units.speedColumn)
          << QStringLiteral("energy-") + QString::fromUtf8(units.energyColumn)
          << QStringLiteral("time-") + QString::fromUtf8(units.time);
    return names;
}

QByteArray rangeCardTsv(const QList<CardRow> &rows, bool clicks, const CardUnits &units)
{
    // The column comes last, and only when needed, so that the others stay
    // where a reader of earlier cards finds them.
    const bool marked = std::any_of(rows.cbegin(), rows.cend(), sampledPastItsDistance);
    QByteArray out = cardColumnNames(clicks, units).join(QLatin1Char('\t')).toUtf8();
    if (marked)
        out += "\tsampled-" + QByteArray(units.distanceColumn);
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

RangeCard makeRangeCard(const Shot &flown, const CardSettings &settings, const CardUnits &units)
{
    RangeCard card;
    card.units = &units;
    card.title = settings.loadName.isEmpty() ? QStringLiteral("Range Card") : settings.loadName;
    card.date = settings.date.toString(Qt::ISODate);
    // Each value as its field shows it in the shot's units.
    const auto shown = [&flown](Parameter parameter) {
        return fixedText(shownValue(flown, parameter), shownDecimals(parameter, flown.mUnits));
    };
    QStringList values;
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy == TakenBy::EveryModel && field.parameter != Parameter::AimDistance
            && field.parameter != Parameter::SightHeight)
            values << QString::fromUtf8(legendFormat(field.parameter, flown.mUnits))
                          .arg(shown(field.parameter));
    }
    card.facts << values.join(QStringLiteral(", "));
    card.facts << modelFact(flown);
    card.facts << QStringLiteral("Sighted in at %1 %2, the sight %3 %4 above the bore")
                      .arg(shown(Parameter::AimDistance), QString::fromUtf8(units.distance),
                          shown(Parameter::SightHeight), QString::fromUtf8(units.length));
    if (settings.click)
        card.facts << QStringLiteral("Clicks of %1").arg(clickText(*settings.click));
    card.pointBlank = pointBlankSentences(flown,
        analysePointBlank(flown, storedZone(settings.zone, flown.mUnits),
            storedEnergy(settings.minimumEnergy, flown.mUnits)),
        settings.zone, settings.minimumEnergy);
    card.corrections = QStringLiteral("Elevation: + dial up, \u2212 dial down. Windage: + dial "
                                      "right, \u2212 dial left; the drift is downwind.");
    if (!settings.notes.isEmpty())
        card.notes = QStringLiteral("Notes: %1").arg(settings.notes);
    card.clicks = settings.click.has_value();
    card.rows = rangeCardRows(flown, settings.distances, settings.click, units);
    card.sampledPast = sampledPastLine(card.rows, units);
    return card;
}
