#pragma once

#include "outcome.h"

#include <QString>

class Sweep;

// vellaro-table's --chart: the shots of a run drawn into one image file.

// The most shots one chart tells apart.
qsizetype maxChartShots();

// Refuses a chart of so many shots, or into a file whose extension names no
// format, with the sentence that says why.
Outcome<void> checkChartable(const QString &fileName, qsizetype shots);

// Flies the sweep's shots first to end - 1 and writes their chart. Fails with
// the reason the file could not be written.
Outcome<void> writeSweepChart(
    const QString &fileName, const Sweep &sweep, qsizetype first, qsizetype end);
