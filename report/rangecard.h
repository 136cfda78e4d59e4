#pragma once

#include "outcome.h"
#include "parameters.h"
#include "report.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct Flight;
struct Shot;

// A range card: for each distance of a card, where the ball hits and what to
// dial, from one shot's flight, in the unit system of the table it is read
// from: its distances are the flight's whole yards or metres, and its words
// come from the quantity table.

// The distances of a card: first to last by step, in the units' distance.
struct CardDistances {
    int from = 25;
    int to = 300;
    int step = 25;
};

// The most rows one page holds in the card's type, and the largest distance
// a card may ask for.
inline constexpr int kCardMaxRows = 30;
inline constexpr int kCardMaxDistance = 3000;

// Refuses distances a card cannot show, with the sentence that says why: each
// a whole number from 1 to kCardMaxDistance, the last not before the first, no
// more than kCardMaxRows rows.
Outcome<void> checkCardDistances(const CardDistances &distances, UnitSystem units);

// Reads "FROM:TO:STEP" and checks it.
Outcome<CardDistances> parseCardDistances(const QString &text, UnitSystem units);
// The same for a table of rows that is not a card's page: each distance and
// their order checked, the count of rows left to the table.
Outcome<CardDistances> parseDistances(const QString &text, UnitSystem units);
int rowCount(const CardDistances &distances);

// The unit a sight's clicks are counted in.
enum class ClickUnit { Moa, Mil };

// One click of the sight: 0.25 MOA, 0.1 mil.
struct Click {
    double value = 0.25;
    ClickUnit unit = ClickUnit::Moa;
};

// The click's range and refusals, as a field's: the same range in either
// unit, the sentences naming the unit.
const EntryRule &clickRule(ClickUnit unit);
// "moa" or "mil", as a click is typed; "MOA" or "mil" as it is shown.
QString clickUnitName(ClickUnit unit);
QString clickUnitLabel(ClickUnit unit);
// Reads "0.25moa" or "0.1mil" (case and spaces as a field allows).
Outcome<Click> parseClick(const QString &text);
// "0.25 MOA", the click as a card names it.
QString clickText(const Click &click);

// One row of the card. Corrections are angles the sight is moved by:
// elevation positive up, windage positive right.
struct CardRow {
    int distance;
    RowValues shown; // in the units' speed, energy, length and time
    double elevationMoa;
    double elevationMils;
    double windageMoa;
    double windageMils;
    // With a click: the corrections in whole clicks.
    std::optional<double> elevationClicks;
    std::optional<double> windageClicks;
    // Where the row's values were taken, in the units' distance: the first
    // 1 ms step past its distance, or later when the ball outran the samples.
    double sampledAt;
    // With the shooter's dispersion: the share of his shots in its vital zone
    // at the distance, none where the hit table has no row for it.
    std::optional<double> hitProbability = std::nullopt;
};

// Whether the row's values were taken a whole yard (metre) or more past its
// distance; the card marks such a row.
bool sampledPastItsDistance(const CardRow &row);

inline constexpr double kMoaPerRadian = 3437.746770784939;
inline constexpr double kMilsPerRadian = 1000;

// The farthest distance the flight has a row for, where its rows end.
int lastRowDistance(const Flight &flight);

// The rows of the shot's flight at the distances, leaving out those past its
// last sample, shown in the units (those of the flight's grid); with the
// shot's dispersion, each with the hit table's share at its distance.
QList<CardRow> rangeCardRows(const Shot &shot, const Flight &flight, const CardDistances &distances,
    const std::optional<Click> &click, UnitSystem units);

// A row's values as the card shows them, in the TSV's order of columns; the
// clicks only when the rows have them, and with hits the percent of hits
// (whole), empty for a row without one.
QStringList cardRowTexts(const CardRow &row, bool hits);
// The TSV's header names, and its whole content: a header line, then one line
// per row. When a row is sampled past its distance, a last column
// ("sampled-yards") gives where each such row was taken, empty for the others.
QStringList cardColumnNames(bool clicks, bool hits, UnitSystem units);
QByteArray rangeCardTsv(const QList<CardRow> &rows, bool clicks, bool hits, UnitSystem units);

// What a card is made from besides the flown shot.
struct CardSettings {
    CardDistances distances;
    std::optional<Click> click;
    // The point-blank summary's vital zone and energy floor (0 for none) as
    // typed in the card's units: inches and ft-lb, or cm and J; at first the
    // point-blank window's first values.
    double zone = vitalZoneField().initial;
    double minimumEnergy = minimumEnergyField().initial;
    QString loadName; // the load the shot came from, if it came from the book
    QString notes;    // that load's
    QDate date;       // the day the card is made
};

// Everything a card's page says, as text, and its rows.
struct RangeCard {
    QString title;       // the load's name, or "Range Card"
    QString date;        // ISO 8601
    QStringList facts;   // the shot's values; its model; its sight-in
    QString pointBlank;  // the point-blank summary's sentences
    QString corrections; // which way the corrections turn the sight
    QString notes;       // "Notes: ...", empty without notes
    QString sampledPast; // why some rows are marked, empty when none is
    bool clicks = false; // whether the rows have clicks
    bool hits = false;   // whether they have a hit column: the shot has a dispersion
    QList<CardRow> rows;
    UnitSystem units = UnitSystem::Imperial; // of every value and word on it
};

// The shot's values and sentences are in the card's units, and its flight
// sampled on their grid; its words in the reader's language (context
// "RangeCard"), English without a translator. The TSV's are never translated.
RangeCard makeRangeCard(
    const Shot &shot, const Flight &flight, const CardSettings &settings, UnitSystem units);
