/*
 * Builds the option rules as plain records and carries them out. The builders reduce each option
 * to its first name, so a rule holds strings and keeps no pointer to an option. apply then checks
 * one rule against the Reading: it passes, refuses with a sentence, or hands over to the rule's
 * reader. Some checks look at the request or the base shot, so the order in which rules are
 * applied matters.
 */
#include "optionrules.h"

#include "messages.h"
#include "parameters.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

QStringList namesOf(const QList<const QCommandLineOption *> &options)
{
    QStringList names;
    for (const QCommandLineOption *option : options)
        names.append(optionName(*option));
    return names;
}

QString dashed(const QString &name)
{
    return QStringLiteral("--%1").arg(name);
}

// "--save-load or --import-loads"
QString anyOf(const QStringList &names)
{
    QStringList dashedNames;
    for (const QString &name : names)
        dashedNames.append(dashed(name));
    return dashedNames.join(QStringLiteral(" or "));
}

} // namespace

bool Reading::given(const QString &option) const
{
    return parser.isSet(option);
}

QString Reading::value(const QString &option) const
{
    return parser.value(option);
}

QString optionName(const QCommandLineOption &option)
{
    // An option with several names goes by its first one in rules and refusals alike.
    return option.names().first();
}

OptionRule needs(const QCommandLineOption &option, const QList<const QCommandLineOption *> &others)
{
    // The last field, the reader, stays empty here and in the other rules that only check. apply
    // returns from their cases before it reaches the call to the reader, and calling an empty
    // std::function would throw.
    return { Check::Needs, optionName(option), namesOf(others), {}, {} };
}

OptionRule needs(const QCommandLineOption &option, const QList<const QCommandLineOption *> &others,
    const QList<const QCommandLineOption *> &later)
{
    OptionRule rule = needs(option, others);
    rule.unnamed = namesOf(later);
    return rule;
}

OptionRule clashes(
    const QCommandLineOption &option, const QList<const QCommandLineOption *> &others)
{
    return { Check::Clashes, optionName(option), namesOf(others), {}, {} };
}

OptionRule takesOnly(
    const QCommandLineOption &option, const QList<const QCommandLineOption *> &others)
{
    return { Check::TakesOnly, optionName(option), namesOf(others), {}, {} };
}

OptionRule oneShot(const QCommandLineOption &option)
{
    return { Check::OneShot, optionName(option), {}, {}, {} };
}

OptionRule pointMassOnly(const QString &option, const QString &noun)
{
    return { Check::PointMassOnly, option, {}, noun, {} };
}

OptionRule reads(const QString &option, Reader read)
{
    return { Check::Reads, option, {}, {}, std::move(read) };
}

OptionRule reads(const QCommandLineOption &option, Reader read)
{
    return reads(optionName(option), std::move(read));
}

OptionRule always(Reader read)
{
    return { Check::Always, {}, {}, {}, std::move(read) };
}

QList<OptionRule> oneOf(const QList<const QCommandLineOption *> &options)
{
    QList<OptionRule> rules;
    // Each option clashes with those after it, so every pair is covered once: a, b and c give two
    // rules, a against b and c, then b against c. An empty list or a single option gives none.
    for (qsizetype n = 0; n + 1 < options.size(); ++n)
        rules.append(clashes(*options[n], options.mid(n + 1)));
    return rules;
}

Outcome<void> apply(const OptionRule &rule, Reading &reading)
{
    // Comes before the test below because such a rule has no option name to look up.
    if (rule.check == Check::Always)
        return rule.read(reading);
    if (!reading.given(rule.option))
        return {};
    switch (rule.check) {
    case Check::Needs:
        // Either list satisfies the rule, but the refusal below spells out only the first.
        for (const QString &other : rule.others + rule.unnamed)
            if (reading.given(other))
                return {};
        return Failure { optionRefusal(
            rule.option, QStringLiteral("give it with %1.").arg(anyOf(rule.others))) };
    case Check::Clashes:
        for (const QString &other : rule.others)
            if (reading.given(other))
                return Failure { chooseOne(rule.option, other) };
        return {};
    case Check::TakesOnly:
        // The parser lists the options in the order they were typed, so the refusal names the
        // first one that doesn't belong.
        for (const QString &name : reading.parser.optionNames())
            if (name != rule.option && !rule.others.contains(name))
                return Failure {
                    QStringLiteral("%1 takes no %2.").arg(dashed(rule.option), dashed(name))
                };
        return {};
    case Check::OneShot:
        // Reads the count that readSweepSize stores, so this rule has to be applied after it.
        if (reading.request.count > 1)
            return Failure { optionRefusal(
                rule.option, QStringLiteral("give one shot, not a sweep.")) };
        return {};
    case Check::PointMassOnly:
        // Judged on the base shot, so the rule must come after whatever settles the model there.
        if (reading.base.mModel == BallisticModel::Classic)
            return Failure { optionRefusal(rule.option,
                QStringLiteral("the classic model has no %1; give --model point-mass as well.")
                    .arg(rule.noun)) };
        return {};
    case Check::Reads:
    // Returned before the switch already; listed so that the switch covers every Check.
    case Check::Always:
        break;
    }
    return rule.read(reading);
}

QString chooseOne(const QString &a, const QString &b)
{
    return QStringLiteral("choose one of %1 and %2.").arg(dashed(a), dashed(b));
}

Outcome<double> readEntry(const Reading &reading, const QString &option, const EntryRule &rule)
{
    // The number comes back in the units of the rule passed in, with no conversion here.
    Outcome<double> value = parseEntry(rule, reading.value(option));
    if (!value)
        return Failure { optionRefusal(option, value.reason()) };
    return value;
}
