/*
 * Turns one flown shot into a range card: where the ball is at the chosen distances and the angles
 * and clicks that correct for it, as a page of text and as tab-separated text. Typed distances and
 * clicks are parsed here and refused with a sentence that says why, and the row loop relies on
 * distances that have passed. rangeCardRows reads the flight's samples, works out the corrections,
 * then lays the hit table's shares over the finished rows. makeRangeCard gathers facts, sentences
 * and rows, while cardRowTexts and cardColumnNames must keep one column order for rangeCardTsv to
 * line up.
 */
#include "rangecard.h"

#include "airsettings.h"
#include "fixedpoint.h"
#include "hitfields.h"
#include "hitrange.h"
#include "parameters.h"
#include "pointblank.h"
#include "pointblanksentences.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "report.h"
#include "shot.h"
#include "unitfields.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The callers wrap their literals in QT_TRANSLATE_NOOP with this same context, because Qt's
// extraction tool cannot see through this function. With no translation the English source comes
// back.
QString cardText(const char *source)
{
    return QCoreApplication::translate("RangeCard", source);
}

// The sample at a whole yard or metre of the flight's grid.
std::optional<RowValues> sampleAt(const Shot &shot, const Flight &flight, int distance)
{
    // The bound is tested first because hasTableRow indexes the velocities without a check of its
    // own. A negative distance is not caught here, so the caller must not pass one.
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
constexpr int kPercentDecimals = 0;

// Takes one angle in both units and picks the one the click is counted in, so that dividing by the
// click's value gives clicks.
double inClickUnit(const Click &click, double moa, double mils)
{
    return click.unit == ClickUnit::Moa ? moa : mils;
}

// The sphere's line as cards have always said it; a standard projectile's
// table and coefficient, and a slope or a wind direction, as the pane names
// them.
QString modelFact(const Shot &shot)
{
    // Leaves early, so a slope or a wind direction is added to the line for the point-mass model
    // alone.
    if (shot.mModel != BallisticModel::PointMass)
        return cardText(QT_TRANSLATE_NOOP("RangeCard", "Classic model"));
    QString fact = shot.mDragFunction == DragFunction::Sphere
        ? cardText(
            QT_TRANSLATE_NOOP("RangeCard", "Point-mass model (standard sphere), form factor %1"))
              .arg(fixedText(shot.mFormFactor, 2))
        : cardText(QT_TRANSLATE_NOOP("RangeCard", "Point-mass model (%1)"))
              .arg(dragText(shot, Wording::Reader));
    if (isSlopedShot(shot))
        fact += QStringLiteral(", ") + angleText(shot, Wording::Reader);
    if (hasOwnWindDirection(shot))
        fact += QStringLiteral(", ") + windFromText(shot, Wording::Reader);
    return fact;
}

// What the hit column assumes, in the card's units: the zone, the group and
// the spreads, and how the shooter holds.
QString hitFact(const Dispersion &dispersion, UnitSystem units)
{
    // hitMember gives a pointer to the member that holds the value, so one lambda serves the group
    // and the spreads, each with its own field's decimals.
    const auto shown = [&dispersion, units](HitValue value, Quantity quantity) {
        return QStringLiteral("%1 %2").arg(
            fixedText(shownHitValue(value, dispersion.*hitMember(value), units),
                hitField(value, units).decimals),
            unitSymbol(quantity, units));
    };
    const QString zone
        = QStringLiteral("%1 %2").arg(fixedText(shownAs(Quantity::Length, dispersion.zone, units),
                                          vitalZoneField(units).decimals),
            unitSymbol(Quantity::Length, units));
    const QString group = shown(HitValue::Group, Quantity::Length);
    const QString distance = unitSymbol(Quantity::Distance, units);
    const QString velocity = shown(HitValue::VelocitySd, Quantity::Speed);
    const QString wind = shown(HitValue::WindSd, Quantity::WindSpeed);
    // Holding for the judged range brings in a sixth value, the range SD. Both wordings are whole
    // sentences rather than joined pieces, so that a translator can reorder them.
    if (dispersion.hold == Hold::Range)
        return QCoreApplication::translate("RangeCard",
            "Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD "
            "%5, range SD %6; held for the judged range")
            .arg(zone, group, distance, velocity, wind,
                shown(HitValue::RangeSd, Quantity::Distance));
    return QCoreApplication::translate("RangeCard",
        "Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD "
        "%5; held dead on")
        .arg(zone, group, distance, velocity, wind);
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
    // The list must not be empty here, since both iterators are dereferenced below.
    const auto [least, most] = std::minmax_element(past.cbegin(), past.cend());
    const QString unit = unitSymbol(Quantity::Distance, units);
    const QString near = fixedText(*least, kLengthDecimals);
    // The texts are compared, not the numbers: 1.21 and 1.24 both print as 1.2, and the range
    // would read "1.2 to 1.2". Such rows get the shorter sentence below.
    if (const QString far = fixedText(*most, kLengthDecimals); far != near)
        return cardText(QT_TRANSLATE_NOOP("RangeCard",
                            "* Sampled %1 to %2 %3 past its distance: the flight takes at most "
                            "one sample a 1 ms step, and the ball was covering more than 1 %3 a "
                            "step."))
            .arg(near, far, unit);
    return cardText(QT_TRANSLATE_NOOP("RangeCard",
                        "* Sampled %1 %2 past its distance: the flight takes at most one sample "
                        "a 1 ms step, and the ball was covering more than 1 %2 a step."))
        .arg(near, unit);
}

// Each distance within a card's and the last not before the first.
Outcome<void> checkDistances(const CardDistances &distances, UnitSystem units)
{
    const QString unit = unitSymbol(Quantity::Distance, units);
    // The step is held to the same limits as the two ends. At least 1 means that rowCount does not
    // divide by zero and the row loop moves on; the upper limit keeps adding a step far from
    // overflowing an int.
    for (const int distance : { distances.from, distances.to, distances.step }) {
        if (distance < 1 || distance > kCardMaxDistance)
            return Failure { cardText(
                QT_TRANSLATE_NOOP("RangeCard", "distances are whole %1 from 1 to %2."))
                                 .arg(unit)
                                 .arg(kCardMaxDistance) };
    }
    // An equal first and last pass, and give a card of one row.
    if (distances.to < distances.from)
        return Failure { cardText(
            QT_TRANSLATE_NOOP("RangeCard", "the last distance is before the first.")) };
    return {};
}

// Distances checked already, as many rows as a page holds.
Outcome<void> checkCardRows(const CardDistances &distances)
{
    // 25:300:10 gives 275 / 10 + 1 = 28 rows and passes; 25:325:10 gives 31 and is refused.
    const int rows = rowCount(distances);
    if (rows > kCardMaxRows)
        return Failure { cardText(QT_TRANSLATE_NOOP("RangeCard",
                                      "a card holds at most %1 rows; these distances give %2."))
                             .arg(kCardMaxRows)
                             .arg(rows) };
    return {};
}

} // namespace

Outcome<void> checkCardDistances(const CardDistances &distances, UnitSystem units)
{
    // The range check has to come first, because checkCardRows divides by the step.
    if (Outcome<void> checked = checkDistances(distances, units); !checked)
        return checked;
    return checkCardRows(distances);
}

Outcome<CardDistances> parseCardDistances(const QString &text, UnitSystem units)
{
    Outcome<CardDistances> distances = parseDistances(text, units);
    if (!distances)
        return distances;
    // parseDistances has already checked the range and the order, so the count of rows is what
    // remains. The reason is wrapped anew because an Outcome<void> is not the type returned here.
    if (const Outcome<void> checked = checkCardRows(distances.value()); !checked)
        return Failure { checked.reason() };
    return distances;
}

Outcome<CardDistances> parseDistances(const QString &text, UnitSystem units)
{
    // Empty parts are kept by split, so "25::25" still has three parts and fails in toInt, while
    // "25:300" fails on the count.
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    bool ok = parts.size() == 3;
    CardDistances distances;
    // In the order the text is typed, FROM:TO:STEP.
    int *const targets[] = { &distances.from, &distances.to, &distances.step };
    // toInt writes ok, which is also the loop's condition, so the first part that is not a whole
    // number ends the loop. With a wrong count ok is false from the start and parts is never
    // indexed.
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
    // Integer division drops an unfinished last step: 25 to 310 by 25 is 285 / 25 + 1 = 12 rows,
    // the last at 300. The step must not be zero.
    return (distances.to - distances.from) / distances.step + 1;
}

const EntryRule &clickRule(ClickUnit unit)
{
    // Static, since a reference to the rule is returned. The sentences are marked for translation
    // here but not translated; their context travels with them as the last member.
    static constexpr EntryRule moa { 0.01, 10,
        QT_TRANSLATE_NOOP("RangeCard", "Click is not a valid number"),
        QT_TRANSLATE_NOOP("RangeCard", "Click must be greater than 0.01 MOA"),
        QT_TRANSLATE_NOOP("RangeCard", "Click must be less than 10 MOA"), "RangeCard" };
    static constexpr EntryRule mil { 0.01, 10,
        QT_TRANSLATE_NOOP("RangeCard", "Click is not a valid number"),
        QT_TRANSLATE_NOOP("RangeCard", "Click must be greater than 0.01 mil"),
        QT_TRANSLATE_NOOP("RangeCard", "Click must be less than 10 mil"), "RangeCard" };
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
    // The lazy group leaves the spaces before the unit to \s*, so "0.25 MOA" is captured as "0.25"
    // and "MOA". A bare "moa" matches too, with an empty number that is left to parseEntry.
    static const QRegularExpression form(
        QStringLiteral("^(.*?)\\s*(moa|mil)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return Failure { QStringLiteral("give a click and its unit, such as 0.25moa or 0.1mil.") };
    // Matching ignored case, so the unit is lowered before it is compared. The pattern leaves mil
    // as the one other possibility.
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
    // 1.000 loses its zeros up to the point and then the point itself, leaving 1. The point stops
    // the loop, so zeros of the whole part stay.
    while (value.endsWith(QLatin1Char('0')))
        value.chop(1);
    if (value.endsWith(QLatin1Char('.')))
        value.chop(1);
    return QStringLiteral("%1 %2").arg(value, clickUnitLabel(click.unit));
}

int lastRowDistance(const Flight &flight)
{
    // Counts up to the first distance without a row, so samples beyond a gap do not count. Index 0
    // is not tested: an empty flight, or one with no row at 1, gives 0.
    int last = 0;
    while (last + 1 < flight.mVelocities.size() && hasTableRow(flight, last + 1))
        ++last;
    return last;
}

QList<CardRow> rangeCardRows(const Shot &shot, const Flight &flight, const CardDistances &distances,
    const std::optional<Click> &click, UnitSystem units)
{
    QList<CardRow> rows;
    // Stops at the first distance without a sample instead of skipping it, so row n is at from + n
    // * step; the hit shares below are placed by that rule. The step must be at least 1, or the
    // loop would not advance.
    for (int d = distances.from; d <= distances.to; d += distances.step) {
        const std::optional<RowValues> sample = sampleAt(shot, flight, d);
        if (!sample)
            break;
        const double distanceInches = gridInches(d, flight.mGrid);
        // Worked from the sample before it is converted for display, with path and distance both
        // in inches. The sign is turned because the sight is moved against the error: a path of -3
        // at 100 yards is atan2(3, 3600), about 0.000833 radians, or +2.86 MOA and +0.83 mil.
        const double elevation = std::atan2(-sample->path, distanceInches);
        // In the same way a positive drift, to the right, gives a negative windage: dial left.
        const double windage = std::atan2(-sample->drift, distanceInches);
        // A flight made without its distances is taken at them.
        const double sampledAt
            = d < flight.mDistances.size() ? onGridFromFeet(flight.mDistances[d], flight.mGrid) : d;
        CardRow row { d, shownRowValues(*sample, units), elevation * kMoaPerRadian,
            elevation * kMilsPerRadian, windage * kMoaPerRadian, windage * kMilsPerRadian,
            std::nullopt, std::nullopt, sampledAt };
        // Rounded to the nearest whole click from the full angle, not from the two decimals shown:
        // 2.86 MOA at 0.25 MOA a click is 11.46, so 11 clicks. The click's value is a divisor and
        // must not be zero.
        if (click) {
            row.elevationClicks = std::round(
                inClickUnit(*click, row.elevationMoa, row.elevationMils) / click->value);
            row.windageClicks
                = std::round(inClickUnit(*click, row.windageMoa, row.windageMils) / click->value);
        }
        rows.append(row);
    }
    // With no rows there is nothing to place a share on, so the hit table is not flown.
    if (shot.mDispersion && !rows.isEmpty()) {
        const HitTable hits = flyHitTable(
            shot, flight, *shot.mDispersion, distances.from, distances.to, distances.step);
        for (const HitRow &hit : hits.rows) {
            // The row's place follows from its distance: with 25:300:25 a hit row at 100 is (100 -
            // 25) / 25 = 3, the fourth row. One past the card's last row is dropped, and a card
            // row that gets no share keeps its empty optional.
            const qsizetype n = (hit.distance - distances.from) / distances.step;
            if (n < rows.size())
                rows[n].hitProbability = hit.probability;
        }
    }
    return rows;
}

bool sampledPastItsDistance(const CardRow &row)
{
    // A row for 100 taken at 100.9 is not marked, one taken at 101 is. The card's sentence and the
    // TSV's extra column both go by this test, so they agree on which rows are meant.
    return row.sampledAt - row.distance >= 1;
}

QStringList cardRowTexts(const CardRow &row, bool hits)
{
    // Must follow cardColumnNames column by column. The click cells depend on the row's own
    // optionals, while the names go by a flag, so that flag has to say what the rows hold.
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
    // A missing share still gives a cell, so the number of columns stays the same. A share of
    // 0.934 shows as 93.
    if (hits)
        texts << (row.hitProbability ? fixedText(*row.hitProbability * 100, kPercentDecimals)
                                     : QString());
    return texts;
}

QStringList cardColumnNames(bool clicks, bool hits, UnitSystem units)
{
    const QString length = unitColumn(Quantity::Length, units);
    // Ten names without clicks or hits; clicks add two in the middle and hits one at the end.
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
    if (hits)
        names << QStringLiteral("hit-percent");
    return names;
}

QByteArray rangeCardTsv(const QList<CardRow> &rows, bool clicks, bool hits, UnitSystem units)
{
    // The column comes last, and only when needed, so that the others stay
    // where a reader of earlier cards finds them.
    const bool marked = std::any_of(rows.cbegin(), rows.cend(), sampledPastItsDistance);
    QByteArray out = cardColumnNames(clicks, hits, units).join(QLatin1Char('\t')).toUtf8();
    if (marked)
        out += "\tsampled-" + unitColumn(Quantity::Distance, units).toUtf8();
    out += '\n';
    for (const CardRow &row : rows) {
        out += cardRowTexts(row, hits).join(QLatin1Char('\t')).toUtf8();
        // The tab is written for unmarked rows too, so that their lines have as many cells as the
        // header.
        if (marked) {
            out += '\t';
            if (sampledPastItsDistance(row))
                out += fixedText(row.sampledAt, kLengthDecimals).toUtf8();
        }
        out += '\n';
    }
    return out;
}

// The distances are used as they stand, so they must have passed checkCardDistances before.
RangeCard makeRangeCard(
    const Shot &shot, const Flight &flight, const CardSettings &settings, UnitSystem units)
{
    RangeCard card;
    card.units = units;
    card.title = settings.loadName.isEmpty()
        ? cardText(QT_TRANSLATE_NOOP("RangeCard", "Range Card"))
        : settings.loadName;
    card.date = settings.date.toString(Qt::ISODate);
    // Each value as its field shows it in the units.
    const auto shown = [&shot, units](Parameter parameter) {
        return fixedText(shownValue(shot, parameter, units), shownDecimals(parameter, units));
    };
    QStringList values;
    // The first line takes values that belong to every model. The aim distance and the sight
    // height are kept for the sight-in line, and the measured air for its own, so that none of
    // them is said twice.
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy == TakenBy::EveryModel && field.parameter != Parameter::AimDistance
            && field.parameter != Parameter::SightHeight && !isMeasuredAirValue(field.parameter))
            values << legendFormat(field.parameter, units).arg(shown(field.parameter));
    }
    card.facts << values.join(QStringLiteral(", "));
    // The measured air on a line of its own, as the pane has it.
    if (hasMeasuredAir(shot))
        card.facts << cardText(QT_TRANSLATE_NOOP("RangeCard", "Air: %1"))
                          .arg(airDescription(shot, units, Wording::Reader));
    card.facts << modelFact(shot);
    if (const QString stability = stabilityLine(shot, units, Wording::Reader); !stability.isEmpty())
        card.facts << stability;
    card.facts << cardText(
        QT_TRANSLATE_NOOP("RangeCard", "Sighted in at %1 %2, the sight %3 %4 above the bore"))
                      .arg(shown(Parameter::AimDistance), unitSymbol(Quantity::Distance, units),
                          shown(Parameter::SightHeight), unitSymbol(Quantity::Length, units));
    if (settings.click)
        card.facts << cardText(QT_TRANSLATE_NOOP("RangeCard", "Clicks of %1"))
                          .arg(clickText(*settings.click));
    if (shot.mDispersion)
        card.facts << hitFact(*shot.mDispersion, units);
    // The analysis gets the zone and the energy converted to stored units; the sentences get them
    // as typed, so the card repeats the reader's own figures.
    card.pointBlank = pointBlankSentences(shot, flight,
        analysePointBlank(shot, flight, storedZone(settings.zone, units),
            storedEnergy(settings.minimumEnergy, units)),
        settings.zone, settings.minimumEnergy, units);
    // Each hand's spin drift in a whole sentence of its own.
    const char *corrections = !shot.hasTwist()
        ? QT_TRANSLATE_NOOP("RangeCard",
            "Elevation: + dial up, \u2212 dial down. Windage: + dial right, \u2212 dial left; "
            "the drift is downwind.")
        : shot.mTwistHand == TwistHand::Left
        ? QT_TRANSLATE_NOOP("RangeCard",
            "Elevation: + dial up, \u2212 dial down. Windage: + dial right, \u2212 dial left; "
            "the drift is downwind, plus the spin drift to the left.")
        : QT_TRANSLATE_NOOP("RangeCard",
            "Elevation: + dial up, \u2212 dial down. Windage: + dial right, \u2212 dial left; "
            "the drift is downwind, plus the spin drift to the right.");
    card.corrections = cardText(corrections);
    if (!settings.notes.isEmpty())
        card.notes = cardText(QT_TRANSLATE_NOOP("RangeCard", "Notes: %1")).arg(settings.notes);
    // Both flags come from the optionals that rangeCardRows goes by, which keeps the column names
    // in step with the cells.
    card.clicks = settings.click.has_value();
    card.hits = shot.mDispersion.has_value();
    card.rows = rangeCardRows(shot, flight, settings.distances, settings.click, units);
    // Reads the finished rows, so it has to come after they are made.
    card.sampledPast = sampledPastLine(card.rows, units);
    return card;
}
