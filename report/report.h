#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "units.h"
#include "wording.h"

struct Flight;
struct Shot;

// The five values a table row shows for one sampled yard (or metre).
struct RowValues {
    double speed;  // ft/s (m/s in metric units)
    double energy; // ft-lb (J)
    double path;   // in (cm), against the line of sight; positive above it
    double drift;  // in (cm)
    double time;   // s
};

// In imperial units, whatever the flight's grid: sample index of the flight
// of the shot.
RowValues rowValues(const Shot &shot, const Flight &flight, int index);
// In the units, as the tables show them.
RowValues shownRowValues(const Shot &shot, const Flight &flight, int index, UnitSystem units);
// Imperial values in the units, as the tables show them.
RowValues shownRowValues(const RowValues &row, UnitSystem units);

// The yards both the pane and the data file visit: every yard below 50, every
// second below 100 and every fifth below 400, never at or past n.
template <typename Visit> void forEachSampledYard(int n, Visit visit)
{
    int i = 0;
    for (; i < n && i < 50; i += 1)
        visit(i);
    for (; i < n && i < 100; i += 2)
        visit(i);
    for (; i < n && i < 400; i += 5)
        visit(i);
}

// Whether the pane shows a row for the yard: only where the speed is positive
// (not for a stalled ball, nor a speed that is not a number).
bool hasTableRow(const Flight &flight, int yard);

// The line that names a model other than the classic one; empty for the
// classic model, whose pane shows the table alone.
QString modelLine(const Shot &shot);
// The line that gives a bullet's stability in its twist, in the units:
// "Stability 2.39 (stable) in a 1:28 in right-hand twist; 1:35.3 or faster
// gives 1.5"; empty for a shot without a twist (see Shot::hasTwist). The
// table's in English; the card and the window say it in the reader's words
// (context "Stability").
QString stabilityLine(const Shot &shot, UnitSystem units, Wording wording = Wording::Files);
// The shot's twist as the stability line names it, in the units: "1:28 in
// right-hand twist", a whole one without its decimals; empty without a twist.
QString twistText(const Shot &shot, UnitSystem units, Wording wording = Wording::Files);
// The slowest twist that gives the bullet a stability of 1.5, as the
// stability line and the command line write it, in the units.
QString twistForStabilityText(const Shot &shot, UnitSystem units);
// The line that says the table's units in words; empty in the imperial
// units, whose table has always gone without.
QString unitsLine(UnitSystem units);
// The measured air's line, after the units': "Air: station pressure 25.12
// inHg, humidity 40 %, ..."; empty in the altitude's standard air.
QString airLine(const Shot &shot, UnitSystem units);

// The results pane: a 65-character header and rows right-aligned in
// 10-character fields.
QString tableHeader(UnitSystem units);
QString tableRow(int yard, const RowValues &row);
// The model's, stability and units' lines if any, the header and the row of every
// sampled yard that has one, each line ended by a line feed: the shot's flight
// in the units, flown on their grid.
QByteArray tableContent(const Shot &shot, const Flight &flight, UnitSystem units);
// The same lines without their line feeds.
QStringList tableLines(const Shot &shot, const Flight &flight, UnitSystem units);

// The spreadsheet file: tab-separated, a line feed after every line. The
// base name ends in "_pm" for the point-mass model, then "_m" in metric units.
QString dataFileBaseName(const Shot &shot, UnitSystem units);
QString csvFileName(const QString &baseName);
QByteArray dataFileContent(const Shot &shot, const Flight &flight, UnitSystem units);

// The drag-force table for the shot's calibre, air and model, in the units:
// "forces.csv", "forces_pm.csv", "forces_m.csv" or "forces_pm_m.csv".
QString forceFileName(const Shot &shot, UnitSystem units);
QByteArray forceFileContent(const Shot &shot, UnitSystem units);
