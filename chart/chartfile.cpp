/*
 * Turns a trajectory chart into the bytes of a PNG, SVG or PDF, and those bytes into a file. The
 * file name's extension picks the format, and each format has a writer that sets up its own paint
 * device over a buffer in memory. All three then draw through paintInto, so layout and painting
 * are shared and only the device differs. Sizes arrive in logical pixels, which each writer maps
 * to its device's units before any painting starts.
 */
#include "chartfile.h"

#include "chartlayout.h"
#include "chartpainter.h"
#include "trajectorychart.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Logical pixels are CSS pixels: 96 to the inch, 72 points.
constexpr int kDotsPerInch = 96;
// 0.75: a chart 640 by 480 pixels makes a PDF page of 480 by 360 points.
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;

// The files' title, in the reader's language.
QString chartTitle()
{
    return QCoreApplication::translate("Chart", "Trajectory chart");
}

// The device also supplies the layout's font metrics, so text is measured at the resolution it is
// drawn at. The painter ends on return, which must happen before the caller saves the image or
// lets go of the device.
void paintInto(
    QPaintDevice &device, const TrajectoryChart &chart, const ChartLook &look, QSize size)
{
    QPainter painter(&device);
    const ChartLayout layout(
        chart, look, QRectF(QPointF(0, 0), QSizeF(size)), &device, chart.lastYardShown());
    ChartPainter(chart, layout).paint(painter);
}

bool writePng(QIODevice &out, const TrajectoryChart &chart, const ChartLook &look, QSize size,
    double devicePixelRatio)
{
    // At a ratio of 2, 800 by 600 becomes 1600 by 1200 pixels; setting the ratio on the image
    // keeps the painter's coordinates at 800 by 600.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // 96 / 0.0254 rounds to 3780 dots per metre. Set before painting, since fonts sized in points
    // scale with the device's resolution.
    image.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    image.setText(QStringLiteral("Title"), chartTitle());
    image.setText(QStringLiteral("Description"), chart.description());
    paintInto(image, chart, look, size);
    return image.save(&out, "PNG");
}

void writeSvg(QIODevice &out, const TrajectoryChart &chart, const ChartLook &look, QSize size)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(size);
    // With the view box equal to the size, one unit of the drawing is one logical pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kDotsPerInch);
    generator.setTitle(chartTitle());
    generator.setDescription(chart.description());
    paintInto(generator, chart, look, size);
}

void writePdf(QIODevice &out, const TrajectoryChart &chart, const ChartLook &look, QSize size)
{
    QPdfWriter writer(&out);
    writer.setTitle(chartTitle());
    writer.setCreator(QStringLiteral("Vellaro Simulator"));
    writer.setResolution(kDotsPerInch);
    // ExactMatch keeps the page from snapping to a standard paper size that is merely close.
    writer.setPageSize(QPageSize(
        QSizeF(size) * kPointsPerPixel, QPageSize::Point, chartTitle(), QPageSize::ExactMatch));
    // Without margins the painter's origin is the page's corner, as the layout's area assumes.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    paintInto(writer, chart, look, size);
}

} // namespace

std::optional<ChartFormat> chartFormatFor(const QString &fileName)
{
    // Only what follows the last dot counts: "a.svg.PNG" is a PNG, and a name without a dot has no
    // format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

QByteArray chartFileContent(ChartFormat format, const TrajectoryChart &chart, const ChartLook &look,
    QSize size, double devicePixelRatio)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ChartFormat::Png:
        // A failed save may leave part of an image in the buffer, so it is dropped for an empty
        // result, which writeChartFile takes as failure.
        if (!writePng(buffer, chart, look, size, devicePixelRatio))
            return {};
        break;
    case ChartFormat::Svg:
        writeSvg(buffer, chart, look, size);
        break;
    case ChartFormat::Pdf:
        writePdf(buffer, chart, look, size);
        break;
    }
    return buffer.data();
}

Outcome<void> writeChartFile(const QString &fileName, const TrajectoryChart &chart,
    const ChartLook &look, QSize size, double devicePixelRatio)
{
    const std::optional<ChartFormat> format = chartFormatFor(fileName);
    if (!format)
        return Failure { QCoreApplication::translate(
            "Chart", "the name does not end in .png, .svg or .pdf") };
    // Drawn in memory first, so that the file is written as every other file
    // of the program is: through a temporary file that replaces it only once
    // complete.
    const QByteArray content = chartFileContent(*format, chart, look, size, devicePixelRatio);
    // Returning here leaves a file already under that name as it was.
    if (content.isEmpty())
        return Failure { QCoreApplication::translate("Chart", "the image could not be encoded") };
    return writeWholeFile(fileName, content);
}
