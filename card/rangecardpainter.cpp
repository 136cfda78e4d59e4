#include "rangecardpainter.h"

#include "quantity.h"
#include "rangecard.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// In points: half an inch around the page, and the type's sizes.
constexpr double kMargin = 36;
constexpr double kTitleSize = 22;
constexpr double kTextSize = 12;
constexpr double kLargestRowSize = 18;
constexpr double kSmallestRowSize = 7;
constexpr double kGap = 8;
// Notes that would push the rows off the page keep at most this many lines.
constexpr int kMostShortenedNotesLines = 6;
// Around each cell's text, and between the lines of the rows.
constexpr double kCellPadding = 4;
constexpr double kRowSpacing = 1.45;
// Light enough to read black type on, dark enough to survive a grey print.
const QColor kShade(220, 220, 220);

QFont sized(const QFont &base, double pixels, bool bold = false)
{
    QFont font(base);
    font.setPixelSize(qMax(1, qRound(pixels)));
    // Hinting fits glyphs to a screen's pixels: no use on paper, and the
    // card's many sizes would each be hinted anew.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    return font;
}

constexpr int kParagraphFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The height of the text wrapped to the width.
double paragraphHeight(const QString &text, const QFont &font, double width)
{
    if (text.isEmpty())
        return 0;
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 100000), kParagraphFlags, text)
        .height();
}

// Draws the text wrapped to the width from the top, when there is a
// painter; returns the height used.
double paragraph(QPainter *painter, const QString &text, const QFont &font, double top, double left,
    double width)
{
    if (painter && !text.isEmpty()) {
        painter->setFont(font);
        painter->drawText(QRectF(left, top, width, 100000), kParagraphFlags, text);
    }
    return paragraphHeight(text, font, width);
}

QString heading(const char *source)
{
    return QCoreApplication::translate("RangeCard", source);
}

// The two header lines of each column: what, and its unit.
QList<QStringList> columnHeads(const RangeCard &card)
{
    const UnitSystem units = card.units;
    const QString length = unitSymbol(Quantity::Length, units);
    QList<QStringList> heads { { heading(QT_TRANSLATE_NOOP("RangeCard", "Range")),
                                   unitSymbol(Quantity::Distance, units) },
        { heading(QT_TRANSLATE_NOOP("RangeCard", "Path")), length },
        { heading(QT_TRANSLATE_NOOP("RangeCard", "Elev.")), QStringLiteral("MOA") },
        { heading(QT_TRANSLATE_NOOP("RangeCard", "Elev.")), QStringLiteral("mil") } };
    if (card.clicks)
        heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Elev.")),
            heading(QT_TRANSLATE_NOOP("RangeCard", "clicks")) });
    heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Drift")), length });
    heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Wind.")), QStringLiteral("MOA") });
    heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Wind.")), QStringLiteral("mil") });
    if (card.clicks)
        heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Wind.")),
            heading(QT_TRANSLATE_NOOP("RangeCard", "clicks")) });
    heads.append(
        { heading(QT_TRANSLATE_NOOP("RangeCard", "Speed")), unitSymbol(Quantity::Speed, units) });
    heads.append(
        { heading(QT_TRANSLATE_NOOP("RangeCard", "Energy")), unitSymbol(Quantity::Energy, units) });
    heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Time")), QStringLiteral("s") });
    // The percent is the heading's own: no unit line under it.
    if (card.hits)
        heads.append({ heading(QT_TRANSLATE_NOOP("RangeCard", "Hit %")), QString() });
    return heads;
}

struct RowsLayout {
    QFont font;
    QFont bold;
    QList<double> widths;
    double rowHeight = 0;
    double headHeight = 0;
    bool fits = false; // false when even the smallest type overflows the room
};

// The rows' columns, row height and header height in type of a size.
RowsLayout measureRows(const QFont &base, const QList<QStringList> &heads,
    const QList<QStringList> &cells, double size)
{
    RowsLayout layout;
    layout.font = sized(base, size);
    layout.bold = sized(base, size, true);
    const QFontMetricsF metrics(layout.font);
    const QFontMetricsF boldMetrics(layout.bold);
    for (qsizetype c = 0; c < heads.size(); ++c) {
        double widest = 0;
        for (const QString &line : heads[c])
            widest = std::max(widest, boldMetrics.horizontalAdvance(line));
        for (const QStringList &row : cells)
            widest = std::max(widest, metrics.horizontalAdvance(row[c]));
        layout.widths.append(widest + 2 * kCellPadding);
    }
    layout.rowHeight = metrics.height() * kRowSpacing;
    layout.headHeight = 2 * boldMetrics.height() + kCellPadding;
    return layout;
}

double totalWidth(const RowsLayout &layout)
{
    double total = 0;
    for (double w : layout.widths)
        total += w;
    return total;
}

double totalHeight(const RowsLayout &layout, qsizetype rows)
{
    return layout.headHeight + double(rows) * layout.rowHeight;
}

// The largest type in which the rows fit the width and the height. Text
// grows about in proportion to its size, so one measure in the largest type
// tells which size to try; a few steps down from there make up for what
// does not grow in proportion.
RowsLayout layOutRows(const QFont &base, const QList<QStringList> &heads,
    const QList<QStringList> &cells, double width, double height)
{
    RowsLayout layout = measureRows(base, heads, cells, kLargestRowSize);
    const double scale
        = std::min({ 1.0, width / totalWidth(layout), height / totalHeight(layout, cells.size()) });
    // Rows that do not fit even the smallest type overflow the page in it.
    double size = std::max(kSmallestRowSize, std::floor(kLargestRowSize * scale));
    for (;; size -= 1) {
        if (size < kLargestRowSize)
            layout = measureRows(base, heads, cells, size);
        const double total = totalWidth(layout);
        const bool fits = total <= width && totalHeight(layout, cells.size()) <= height;
        if (fits || size <= kSmallestRowSize) {
            layout.fits = fits;
            // The room left over is shared out, so the table spans the page.
            for (double &w : layout.widths)
                w += std::max(0.0, width - total) / double(layout.widths.size());
            return layout;
        }
    }
}

// The rows' texts, a row sampled past its distance starred as the line
// above the rows explains.
QList<QStringList> rowCells(const RangeCard &card)
{
    QList<QStringList> cells;
    for (const CardRow &row : card.rows) {
        QStringList texts = cardRowTexts(row, card.hits);
        if (sampledPastItsDistance(row))
            texts[0] += QLatin1Char('*');
        cells.append(texts);
    }
    return cells;
}

void paintRows(QPainter &painter, const RangeCard &card, const QFont &base, const QRectF &room)
{
    const QList<QStringList> heads = columnHeads(card);
    const QList<QStringList> cells = rowCells(card);
    const RowsLayout layout = layOutRows(base, heads, cells, room.width(), room.height());

    double y = room.top();
    painter.setFont(layout.bold);
    double x = room.left();
    for (qsizetype c = 0; c < heads.size(); ++c) {
        const QRectF cell(x, y, layout.widths[c] - kCellPadding, layout.headHeight - kCellPadding);
        painter.drawText(cell, Qt::AlignRight | Qt::AlignBottom, heads[c].join(QLatin1Char('\n')));
        x += layout.widths[c];
    }
    y += layout.headHeight;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(room.left(), y), QPointF(room.right(), y));

    painter.setFont(layout.font);
    for (qsizetype r = 0; r < cells.size(); ++r) {
        if (r % 2 == 1)
            painter.fillRect(QRectF(room.left(), y, room.width(), layout.rowHeight), kShade);
        x = room.left();
        for (qsizetype c = 0; c < cells[r].size(); ++c) {
            const QRectF cell(x, y, layout.widths[c] - kCellPadding, layout.rowHeight);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, cells[r][c]);
            x += layout.widths[c];
        }
        y += layout.rowHeight;
    }
    painter.drawLine(QPointF(room.left(), y), QPointF(room.right(), y));
}

// The text above the rows, with the notes as given, drawn when there is a
// painter; returns where the rows begin.
double paintHead(
    QPainter *painter, const RangeCard &card, const QString &notes, QSizeF page, const QFont &base)
{
    const double left = kMargin;
    const double width = page.width() - 2 * kMargin;
    double y = kMargin;
    const QFont title = sized(base, kTitleSize, true);
    const QFont text = sized(base, kTextSize);
    if (painter) {
        painter->setFont(text);
        painter->drawText(QRectF(left, y, width, QFontMetricsF(title).height()),
            Qt::AlignRight | Qt::AlignBottom, card.date);
    }
    // The date's width is kept free of the title, which wraps before it.
    const double dateWidth = QFontMetricsF(text).horizontalAdvance(card.date) + kGap * 2;
    y += paragraph(painter, card.title, title, y, left, width - dateWidth) + kGap;
    for (const QString &fact : card.facts)
        y += paragraph(painter, fact, text, y, left, width);
    y += kGap;
    y += paragraph(painter, card.pointBlank, text, y, left, width) + kGap;
    if (!notes.isEmpty())
        y += paragraph(painter, notes, text, y, left, width) + kGap;
    y += paragraph(painter, card.corrections, text, y, left, width) + kGap;
    if (!card.sampledPast.isEmpty())
        y += paragraph(painter, card.sampledPast, text, y, left, width) + kGap;
    return y;
}

QRectF rowsRoom(const RangeCard &card, const QString &notes, QSizeF page, const QFont &base)
{
    const double top = paintHead(nullptr, card, notes, page, base);
    return QRectF(kMargin, top, page.width() - 2 * kMargin, page.height() - kMargin - top);
}

RowsLayout rowsBelow(const RangeCard &card, const QString &notes, QSizeF page, const QFont &base)
{
    const QRectF room = rowsRoom(card, notes, page, base);
    return layOutRows(base, columnHeads(card), rowCells(card), room.width(), room.height());
}

// The longest start of the text that, ended with an ellipsis, wraps to no
// more than the lines; a pair of surrogates is never cut.
QString cutToLines(const QString &text, int lines, const QFont &font, double width)
{
    const double most = paragraphHeight(
        QStringLiteral("x\n").repeated(lines - 1) + QLatin1Char('x'), font, width);
    const auto cut = [&text](qsizetype length) {
        if (length > 0 && length < text.size() && text[length - 1].isHighSurrogate())
            --length;
        return text.left(length).trimmed() + QChar(0x2026);
    };
    // The height only grows with the length: bisect for the longest that fits.
    qsizetype fits = 0;
    for (qsizetype tooLong = text.size(); tooLong - fits > 1;) {
        const qsizetype length = fits + (tooLong - fits) / 2;
        if (paragraphHeight(cut(length), font, width) <= most)
            fits = length;
        else
            tooLong = length;
    }
    return cut(fits);
}

// The notes as the page shows them: whole while the rows still fit the page
// with them, in the smallest type if need be; otherwise their start, in as
// many lines as leave the rows room (up to kMostShortenedNotesLines), and a
// line that says so. The load book keeps them whole.
QString shownNotes(const RangeCard &card, QSizeF page, const QFont &base)
{
    if (card.notes.isEmpty() || rowsBelow(card, card.notes, page, base).fits)
        return card.notes;
    QString said = QCoreApplication::translate(
        "RangeCard", "(The notes are shortened to leave room for the rows.)");
    const QFont text = sized(base, kTextSize);
    const double width = page.width() - 2 * kMargin;
    for (int lines = kMostShortenedNotesLines; lines > 0; --lines) {
        QString notes = cutToLines(card.notes, lines, text, width) + QLatin1Char('\n') + said;
        if (rowsBelow(card, notes, page, base).fits)
            return notes;
    }
    return said;
}

double rowTypeSize(const RangeCard &card, QSizeF page, const QFont &base)
{
    return rowsBelow(card, shownNotes(card, page, base), page, base).font.pixelSize();
}

} // namespace

void paintRangeCard(QPainter &painter, const RangeCard &card, QSizeF page, const QFont &base)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    painter.setPen(Qt::black);
    const QString notes = shownNotes(card, page, base);
    paintHead(&painter, card, notes, page, base);
    paintRows(painter, card, base, rowsRoom(card, notes, page, base));
    painter.restore();
}

QPageLayout::Orientation rangeCardOrientation(
    const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    const QSizeF upright = paper.size(QPageSize::Point);
    const QSizeF across(upright.height(), upright.width());
    return rowTypeSize(card, across, base) > rowTypeSize(card, upright, base)
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;
}

QSizeF rangeCardPage(const RangeCard &card, const QPageSize &paper, const QFont &base)
{
    const QSizeF upright = paper.size(QPageSize::Point);
    return rangeCardOrientation(card, paper, base) == QPageLayout::Landscape ? upright.transposed()
                                                                             : upright;
}
