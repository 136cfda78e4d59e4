/*
 * Refuses a chart by its file name or shot count, and flies a range of shots into one image of
 * fixed size. Palette and font come from QGuiApplication, so one must exist before a chart is
 * written.
 */
#include "chartcommand.h"

#include "chartfile.h"
#include "chartpainter.h"
#include "shot.h"
#include "sweep.h"
#include "trajectorychart.h"

#include <QGuiApplication>

namespace {

constexpr QSize kChartSize(960, 720);

} // namespace

qsizetype maxChartShots()
{
    return TrajectoryChart::kMaxShots;
}

Outcome<void> checkChartable(const QString &fileName, qsizetype shots)
{
    if (!chartFormatFor(fileName))
        return Failure { QStringLiteral("'%1' does not end in .png, .svg or .pdf.").arg(fileName) };
    if (shots > maxChartShots())
        return Failure { QStringLiteral("a chart shows at most %1 shots; this run flies %2.")
                             .arg(maxChartShots())
                             .arg(shots) };
    return {};
}

Outcome<void> writeSweepChart(
    const QString &fileName, const Sweep &sweep, qsizetype first, qsizetype end)
{
    TrajectoryChart chart;
    chart.setUnits(sweep.units());
    const SampleGrid grid = sampleGrid(sweep.units());
    // The end is exclusive: first 2 and end 5 chart shots 2, 3 and 4, all flown on the one grid.
    for (qsizetype n = first; n < end; ++n) {
        const Shot shot = sweep.shot(n);
        chart.addShot(shot, shot.fly(grid));
    }
    return writeChartFile(fileName, chart,
        ChartLook { QGuiApplication::palette(), QGuiApplication::font() }, kChartSize, 1);
}
