/*
 * Flies the sweep's shot at request.first and writes its range card to a file; drawsRangeCard,
 * also asked here before the font is fetched, tells the pictures from the TSV.
 */
#include "cardcommand.h"

#include "exitstatus.h"
#include "messages.h"
#include "rangecard.h"
#include "rangecardfile.h"
#include "request.h"

#include <QGuiApplication>
#include <QLocale>

bool drawsRangeCard(const Request &request)
{
    // An empty name means no card was asked for.
    return !request.rangeCardFile.isEmpty()
        && cardFormatFor(request.rangeCardFile) != CardFormat::Tsv;
}

int writeRangeCard(const Request &request, QIODevice &err)
{
    Shot shot = request.sweep.shot(request.first);
    // The card is made from the flown shot, so this comes before makeRangeCard.
    shot.computeTrajectory();
    const RangeCard card = makeRangeCard(shot, request.card, cardUnits(shot.mUnits));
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
