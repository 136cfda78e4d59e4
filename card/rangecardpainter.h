#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

class QPainter;
struct RangeCard;

// Paints a card on one page of the size in points (1/72 in), the painter's
// units being points: large type for the rows, which are shaded every other
// one, black on white only, so that it prints on any printer. The rows' type
// is as large as lets every row and column fit the page; the font's family is
// the base font's.
void paintRangeCard(QPainter &painter, const RangeCard &card, QSizeF page, const QFont &base);

// Which way up the paper gives the rows the larger type: a short card's
// twelve columns read larger across a landscape page, a long one's rows fit
// better down a portrait one.
QPageLayout::Orientation rangeCardOrientation(
    const RangeCard &card, const QPageSize &paper, const QFont &base);
// The paper's size in points, turned that way.
QSizeF rangeCardPage(const RangeCard &card, const QPageSize &paper, const QFont &base);
