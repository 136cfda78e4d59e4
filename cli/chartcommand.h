#pragma once

#include <QString>

class Sweep;

// vellaro-table's --chart: the shots of a run drawn into one image file.

// The most shots one chart tells apart.
qsizetype maxChartShots();

// Why a chart of so many shots cannot be drawn into that file; empty when it
// can.
QString chartRefusal(const QString &fileName, qsizetype shots);

// Flies the sweep's shots first to end - 1 and writes their chart. Returns why
// the file could not be written; empty when it was.
[[nodiscard]] QString writeSweepChart(
    const QString &fileName, const Sweep &sweep, qsizetype first, qsizetype end);

// Whether the command line asks for a chart, before any parsing: only then
// does vellaro-table start a GUI application, for its fonts.
bool asksForChart(int argc, const char *const *argv);
