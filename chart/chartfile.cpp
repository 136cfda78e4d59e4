#include "chartfile.h"

#include "chartpainter.h"
#include "trajectorychart.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Logical pixels are CSS pixels: 96 to the inch, 72 points.
constexpr int kDotsPerInch = 96;
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;

const QString kTitle = QStringLiteral("Trajectory chart");

void paintInto(
    QPaintDevice &device, const TrajectoryChart &chart, const ChartLook &look, QSize size)
{
    QPainter painter(&device);
    ChartPainter(chart, look, QRectF(QPointF(0, 0), QSizeF(size)), &device).paint(painter);
}

bool writePng(QSaveFile &file, const TrajectoryChart &chart, const ChartLook &look, QSize size,
    double devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    image.setText(QStringLiteral("Title"), kTitle);
    image.setText(QStringLiteral("Description"), chart.description());
    paintInto(image, chart, look, size);
    return image.save(&file, "PNG");
}

void writeSvg(QSaveFile &file, const TrajectoryChart &chart, const ChartLook &look, QSize size)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kDotsPerInch);
    generator.setTitle(kTitle);
    generator.setDescription(chart.description());
    paintInto(generator, chart, look, size);
}

void writePdf(QSaveFile &file, const TrajectoryChart &chart, const ChartLook &look, QSize size)
{
    QPdfWriter writer(&file);
    writer.setTitle(kTitle);
    writer.setCreator(QStringLiteral("Vellaro Simulator"));
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(
        QPageSize(QSizeF(size) * kPointsPerPixel, QPageSize::Point, kTitle, QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    paintInto(writer, chart, look, size);
}

} // namespace

std::optional<ChartFormat> chartFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

bool writeChartFile(const QString &fileName, const TrajectoryChart &chart, const ChartLook &look,
    QSize size, double devicePixelRatio, QString &reason)
{
    const std::optional<ChartFormat> format = chartFormatFor(fileName);
    if (!format) {
        reason = QStringLiteral("the name does not end in .png, .svg or .pdf");
        return false;
    }
    // PDF goes through the same save file: QPdfWriter writes to any device.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    bool encoded = true;
    switch (*format) {
    case ChartFormat::Png:
        encoded = writePng(file, chart, look, size, devicePixelRatio);
        break;
    case ChartFormat::Svg:
        writeSvg(file, chart, look, size);
        break;
    case ChartFormat::Pdf:
        writePdf(file, chart, look, size);
        break;
    }
    if (!encoded) {
        file.cancelWriting();
        reason = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("the image could not be encoded");
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}
