/*
 * Reads the range card's options into the request's card: its zone and energy floor, file,
 * distances and click value. The units come from the sweep, so readUnits has to run first. The
 * distances also serve the hit probability's table, which has a row limit of its own.
 */
#include "parsecard.h"

#include "hitrange.h"
#include "rangecard.h"
#include "rangecardfile.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>

Outcome<void> readCardSummary(Reading &reading)
{
    Request &request = reading.request;
    const UnitSystem units = request.sweep.units();
    // Takes the request's values when their options were given, so readZone and readMinimumEnergy
    // must have run. Otherwise the fields' initial values apply: with --point-blank alone the
    // run's floor is 0, but the card shows the field's initial one.
    request.card.zone = reading.parser.isSet(reading.options.pointBlank)
        ? request.zone
        : vitalZoneField(units).initial;
    request.card.minimumEnergy = reading.parser.isSet(reading.options.minimumEnergy)
        ? request.minimumEnergy
        : minimumEnergyField(units).initial;
    return {};
}

Outcome<void> readCardFile(Reading &reading)
{
    Request &request = reading.request;
    request.rangeCardFile = reading.parser.value(reading.options.rangeCard);
    // The file's ending picks the format, so an unknown ending is refused here, before any card is
    // drawn.
    if (!cardFormatFor(request.rangeCardFile))
        return Failure { QStringLiteral("--range-card: '%1' does not end in .pdf, .svg, .png or "
                                        ".tsv.")
                             .arg(request.rangeCardFile) };
    request.card.date = QDate::currentDate();
    return {};
}

Outcome<void> readCardRange(Reading &reading)
{
    const QString text = reading.parser.value(reading.options.cardRange);
    const UnitSystem units = reading.request.sweep.units();
    // Without a card the distances are the hit probability's rows, which
    // are not held to a page.
    const bool card = reading.parser.isSet(reading.options.rangeCard);
    const Outcome<CardDistances> distances
        = card ? parseCardDistances(text, units) : parseDistances(text, units);
    if (!distances)
        return Failure { QStringLiteral("--card-range: %1").arg(distances.reason()) };
    // Only the table is held to this limit, and exactly kHitTableMaxRows rows still pass.
    if (const int rows = rowCount(distances.value()); !card && rows > kHitTableMaxRows)
        return Failure { QStringLiteral("--card-range: a table holds at most %1 rows; these "
                                        "distances give %2.")
                             .arg(kHitTableMaxRows)
                             .arg(rows) };
    reading.request.card.distances = distances.value();
    return {};
}

Outcome<void> readClick(Reading &reading)
{
    const Outcome<Click> click = parseClick(reading.parser.value(reading.options.click));
    if (!click)
        return Failure { QStringLiteral("--click: %1").arg(click.reason()) };
    reading.request.card.click = click.value();
    return {};
}
