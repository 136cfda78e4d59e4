#include "parsecard.h"

#include "optionrules.h"
#include "rangecard.h"
#include "rangecardfile.h"
#include "request.h"
#include "tableoptions.h"
#include "unitfields.h"

#include <QCommandLineParser>

Outcome<void> readRangeCard(
    const QCommandLineParser &parser, const TableOptions &options, Request &request)
{
    if (!parser.isSet(options.rangeCard)) {
        for (const QCommandLineOption *option : { &options.cardRange, &options.click }) {
            if (parser.isSet(*option))
                return Failure {
                    QStringLiteral("--%1: give it with --range-card.").arg(option->names().first())
                };
        }
        return {};
    }
    for (const QCommandLineOption *other :
        { &options.data, &options.forces, &options.write, &options.chart, &options.saveLoad,
            &options.shard, &options.fitSpeed, &options.fitPath }) {
        if (parser.isSet(*other))
            return Failure { chooseOne(options.rangeCard, *other) };
    }
    // --point-blank and --min-energy, read as for their own lines in the
    // run's units, set the card's summary; the floor stays the window's
    // unless given.
    const UnitSystem units = request.sweep.units();
    request.card.zone
        = parser.isSet(options.pointBlank) ? request.zone : vitalZoneField(units).initial;
    request.card.minimumEnergy = parser.isSet(options.minimumEnergy)
        ? request.minimumEnergy
        : minimumEnergyField(units).initial;
    if (request.count > 1)
        return Failure { QStringLiteral("--range-card: give one shot, not a sweep.") };
    request.rangeCardFile = parser.value(options.rangeCard);
    if (!cardFormatFor(request.rangeCardFile))
        return Failure { QStringLiteral("--range-card: '%1' does not end in .pdf, .svg, .png or "
                                        ".tsv.")
                             .arg(request.rangeCardFile) };
    if (parser.isSet(options.cardRange)) {
        const Outcome<CardDistances> distances
            = parseCardDistances(parser.value(options.cardRange), units);
        if (!distances)
            return Failure { QStringLiteral("--card-range: %1").arg(distances.reason()) };
        request.card.distances = distances.value();
    }
    if (parser.isSet(options.click)) {
        const Outcome<Click> click = parseClick(parser.value(options.click));
        if (!click)
            return Failure { QStringLiteral("--click: %1").arg(click.reason()) };
        request.card.click = click.value();
    }
    request.card.date = QDate::currentDate();
    return {};
}
