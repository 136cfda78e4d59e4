/*
 * Flies one shot of the sweep, lays the flight out as a range card and writes it to the requested
 * file, turning the outcome into an exit status. main asks the same picture test that the writing
 * asks, so the GUI application exists before its font is read. A flight too short for a single row
 * is refused before the file is written.
 */
#include "cardcommand.h"

#include "exitstatus.h"
#include "messages.h"
#include "quantity.h"
#include "rangecard.h"
#include "rangecardfile.h"
#include "request.h"
#include "shot.h"

#include <QGuiApplication>
#include <QLocale>

bool drawsRangeCard(const Request &request)
{
    return !request.rangeCardFile.isEmpty()
        && cardFormatFor(request.rangeCardFile) != CardFormat::Tsv;
}

int writeRangeCard(const Request &request, QIODevice &err)
{
    const Shot shot = request.sweep.shot(request.first);
    const UnitSystem units = request.sweep.units();
    const Flight flight = shot.fly(sampleGrid(units));
    const RangeCard card = makeRangeCard(shot, flight, request.card, units);
    // A card of no row would be a page of headings only.
    if (card.rows.isEmpty()) {
        const QString unit = unitSymbol(Quantity::Distance, units);
        // The one unit fills both %2 markers: a flight that ends at 80 on a card from 100 reads 80
        // yd and 100 yd.
        err.write(refusalLine(QStringLiteral("--range-card: the flight ends at %1 %2, before the "
                                             "card's first distance (%3 %2).")
                                  .arg(lastRowDistance(flight))
                                  .arg(unit)
                                  .arg(request.card.distances.from)));
        return kTableRefused;
    }
    // A TSV is written without a GUI application, which has the fonts.
    const QFont base = drawsRangeCard(request) ? QGuiApplication::font() : QFont();
    const Outcome<void> written
        = writeRangeCardFile(request.rangeCardFile, card, cardPaperFor(QLocale()), base);
    if (!written) {
        err.write(
            writeFailureLine(QStringLiteral("'%1'").arg(request.rangeCardFile), written.reason()));
        return kTableWriteFailed;
    }
    return kTableDone;
}
