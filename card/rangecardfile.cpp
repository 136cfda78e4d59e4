/*
 * Turns a range card into bytes in memory, then puts them into a named file. The extension picks
 * the format; tab-separated text is built straight from the rows, while the three image formats
 * share one page size and one painting routine, both in points. Each image writer therefore only
 * has to make its device count 72 units to the inch. An empty byte array carries an encoding
 * failure back to the file writer, which reports it before touching the file.
 */
#include "rangecardfile.h"

#include "chartfile.h"
#include "rangecard.h"
#include "rangecardpainter.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// The page is laid out in points; an image has this many pixels to the inch.
constexpr int kPointsPerInch = 72;
constexpr int kImageDotsPerInch = 150;

const QString kCreator = QStringLiteral("Vellaro Simulator");

bool writePng(QIODevice &out, const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    const QSizeF page = rangeCardPage(card, paper, base);
    // 150 / 72 is about 2.083, so a Letter page of 612 by 792 points becomes 1275 by 1650 pixels.
    const double scale = double(kImageDotsPerInch) / kPointsPerInch;
    QImage image((page * scale).toSize(), QImage::Format_RGB32);
    // PNG stores its density per metre: 150 / 0.0254 rounds to 5906.
    image.setDotsPerMeterX(qRound(kImageDotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(kImageDotsPerInch / 0.0254));
    image.setText(QStringLiteral("Title"), card.title);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintRangeCard(painter, card, page, base);
    // Painting has to be finished before the image is encoded.
    painter.end();
    return image.save(&out, "PNG");
}

void writeSvg(QIODevice &out, const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    const QSizeF page = rangeCardPage(card, paper, base);
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(page.toSize());
    // With the view box equal to the page in points, the painter's coordinates need no scaling.
    generator.setViewBox(QRectF(QPointF(0, 0), page));
    generator.setResolution(kPointsPerInch);
    generator.setTitle(card.title);
    generator.setDescription(QCoreApplication::translate("RangeCard", "Range card"));
    // Declared after the generator, so it is destroyed first and ends the drawing while the
    // generator and its device still exist.
    QPainter painter(&generator);
    paintRangeCard(painter, card, page, base);
}

void writePdf(QIODevice &out, const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    QPdfWriter writer(&out);
    writer.setTitle(card.title);
    writer.setCreator(kCreator);
    writer.setResolution(kPointsPerInch);
    const QSizeF page = rangeCardPage(card, paper, base);
    // The layout takes the upright paper and turns it itself. It must be set before the painter
    // starts the first page; the margins are zero because the painting keeps its own.
    writer.setPageLayout(QPageLayout(paper,
        page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter(&writer);
    paintRangeCard(painter, card, page, base);
}

} // namespace

std::optional<CardFormat> cardFormatFor(const QString &fileName)
{
    // Tested here because the chart formats have no text form; "card.TSV" matches too.
    if (QFileInfo(fileName).suffix().toLower() == QLatin1String("tsv"))
        return CardFormat::Tsv;
    const std::optional<ChartFormat> image = chartFormatFor(fileName);
    if (!image)
        return std::nullopt;
    switch (*image) {
    case ChartFormat::Pdf:
        return CardFormat::Pdf;
    case ChartFormat::Svg:
        return CardFormat::Svg;
    case ChartFormat::Png:
        return CardFormat::Png;
    }
    return std::nullopt;
}

QPageSize cardPaperFor(const QLocale &locale)
{
    // The territory decides, not the language: French in Canada gets Letter.
    const QLocale::Territory territory = locale.territory();
    if (territory == QLocale::UnitedStates || territory == QLocale::Canada)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

QByteArray rangeCardFileContent(
    CardFormat format, const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    // Text needs neither paper nor font, so both are ignored here.
    if (format == CardFormat::Tsv)
        return rangeCardTsv(card.rows, card.clicks, card.hits, card.units);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case CardFormat::Png:
        if (!writePng(buffer, card, paper, base))
            return {};
        break;
    case CardFormat::Svg:
        writeSvg(buffer, card, paper, base);
        break;
    case CardFormat::Pdf:
        writePdf(buffer, card, paper, base);
        break;
    case CardFormat::Tsv: // written above
        break;
    }
    return buffer.data();
}

Outcome<void> writeRangeCardFile(
    const QString &fileName, const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    const std::optional<CardFormat> format = cardFormatFor(fileName);
    if (!format)
        return Failure { QCoreApplication::translate(
            "RangeCard", "the name does not end in .pdf, .svg, .png or .tsv") };
    // Drawn in memory first, then written whole, so an earlier file of the
    // name is kept when anything fails.
    const QByteArray content = rangeCardFileContent(*format, card, paper, base);
    if (content.isEmpty())
        return Failure { QCoreApplication::translate(
            "RangeCard", "the image could not be encoded") };
    return writeWholeFile(fileName, content);
}
