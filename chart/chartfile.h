#pragma once

#include "outcome.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class TrajectoryChart;
struct ChartLook;

enum class ChartFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension, whatever its case; none
// for any other extension.
std::optional<ChartFormat> chartFormatFor(const QString &fileName);

// The chart drawn at a size in logical pixels: a PNG of size times the device
// pixel ratio in pixels, an SVG whose view box is the size, or a one-page PDF
// of the size at 96 dots per inch. Empty when the image could not be encoded.
QByteArray chartFileContent(ChartFormat format, const TrajectoryChart &chart, const ChartLook &look,
    QSize size, double devicePixelRatio);

// Writes the chart into the file in the format its extension names, whole or
// not at all, as the reports' files are written.
Outcome<void> writeChartFile(const QString &fileName, const TrajectoryChart &chart,
    const ChartLook &look, QSize size, double devicePixelRatio);
