#pragma once

#include "outcome.h"

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QString>

#include <optional>

class QLocale;
struct RangeCard;

enum class CardFormat { Pdf, Svg, Png, Tsv };

// The format a file name asks for by its extension, whatever its case; none
// for any other extension.
std::optional<CardFormat> cardFormatFor(const QString &fileName);

// The paper a card is printed on where the locale is: US Letter in the
// United States and Canada, A4 elsewhere.
QPageSize cardPaperFor(const QLocale &locale);

// The card as a file's bytes: a one-page PDF of the paper, an SVG of the
// paper's size, a PNG of it at 150 dots per inch, or the rows as tab-separated
// text. Empty when the image could not be encoded.
QByteArray rangeCardFileContent(
    CardFormat format, const RangeCard &card, const QPageSize &paper, const QFont &base);

// Writes the card into the file in the format its extension names, whole or
// not at all, as every file of the program is written.
Outcome<void> writeRangeCardFile(
    const QString &fileName, const RangeCard &card, const QPageSize &paper, const QFont &base);
