/*
 * Judges options by whether they are set and by their values, and names each in a refusal by the
 * first of its names.
 */
#include "optionrules.h"

#include "parameters.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

QString chooseOne(const QCommandLineOption &a, const QCommandLineOption &b)
{
    return QStringLiteral("choose one of --%1 and --%2.").arg(a.names().first(), b.names().first());
}

Outcome<void> atMostOne(
    const QCommandLineParser &parser, const QList<const QCommandLineOption *> &options)
{
    // Holds the first set option until a second turns up: with the last two of three set, the
    // refusal names those two, in the list's order, not the command line's.
    const QCommandLineOption *first = nullptr;
    for (const QCommandLineOption *option : options) {
        if (!parser.isSet(*option))
            continue;
        if (first)
            return Failure { chooseOne(*first, *option) };
        first = option;
    }
    return {};
}

Outcome<double> readEntry(
    const QCommandLineParser &parser, const QCommandLineOption &option, const EntryRule &rule)
{
    Outcome<double> value = parseEntry(rule, parser.value(option));
    if (!value)
        return Failure { QStringLiteral("--%1: %2").arg(option.names().first(), value.reason()) };
    return value;
}
