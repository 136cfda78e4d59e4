#pragma once

#include <QSize>
#include <QString>

#include <optional>

class TrajectoryChart;
struct ChartLook;

enum class ChartFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension, whatever its case; none
// for any other extension.
std::optional<ChartFormat> chartFormatFor(const QString &fileName);

// Draws the chart at a size in logical pixels into the file in the format its
// extension names: a PNG of size times the device pixel ratio in pixels, an
// SVG whose view box is the size, or a one-page PDF of the size at 96 dots per
// inch. The file is replaced only once everything is written, so a failure
// leaves an earlier file as it was. False when the file could not be written
// or its extension names no format; the reason then says why.
bool writeChartFile(const QString &fileName, const TrajectoryChart &chart, const ChartLook &look,
    QSize size, double devicePixelRatio, QString &reason);
