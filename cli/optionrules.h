#pragma once

#include "exitstatus.h"
#include "jobsandshard.h"
#include "outcome.h"
#include "request.h"
#include "shot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCommandLineOption;
class QCommandLineParser;
struct EntryRule;
struct TableOptions;

// The rules of vellaro-table's options as data: which options go together,
// which clash, which take one shot or the point-mass model, and which reader
// fills the request from an option's value. Every refusal names the option,
// as the user typed it.

// What the rules see and fill while the arguments are read.
struct Reading {
    const QCommandLineParser &parser;
    const TableOptions &options;
    const LoadReader &readLoad;
    Request &request;
    Shard shard;                // until the sweep's size is known
    Shot base;                  // until the sweep takes it
    int status = kTableRefused; // what a refusal ends the run with

    bool given(const QString &option) const;
    QString value(const QString &option) const;
};

// Fills the request from the option's value, or refuses it.
using Reader = std::function<Outcome<void>(Reading &)>;

enum class Check {
    Needs,         // refused unless one of the others is given too
    Clashes,       // refused with the first of the others that is given
    TakesOnly,     // refused with any option but itself and the others
    OneShot,       // refused with a sweep, once its size is known
    PointMassOnly, // refused with the classic model, named by its noun
    Reads,         // the reader, given the option
    Always,        // the reader, whatever is given
};

// One rule about one option, applied when the option is given.
struct OptionRule {
    Check check;
    QString option; // none for Always
    QStringList others;
    QString noun;
    Reader read;
    // With Needs: others that serve as well, which the refusal leaves out.
    QStringList unnamed = {};
};

QString optionName(const QCommandLineOption &option);

OptionRule needs(const QCommandLineOption &option, const QList<const QCommandLineOption *> &others);
// The same, the later options serving as well: the refusal still names the
// others alone, as it did before those options came, and scripts match it.
OptionRule needs(const QCommandLineOption &option, const QList<const QCommandLineOption *> &others,
    const QList<const QCommandLineOption *> &later);
OptionRule clashes(
    const QCommandLineOption &option, const QList<const QCommandLineOption *> &others);
OptionRule takesOnly(
    const QCommandLineOption &option, const QList<const QCommandLineOption *> &others);
OptionRule oneShot(const QCommandLineOption &option);
OptionRule pointMassOnly(const QString &option, const QString &noun);
OptionRule reads(const QString &option, Reader read);
OptionRule reads(const QCommandLineOption &option, Reader read);
OptionRule always(Reader read);
// At most one of the options: the first given clashes with the next.
QList<OptionRule> oneOf(const QList<const QCommandLineOption *> &options);

// The reader that stores a value into a field of the request.
template <typename T, typename V> Reader sets(T Request::*field, V value)
{
    return [field, value](Reading &reading) -> Outcome<void> {
        reading.request.*field = value;
        return {};
    };
}

// Applies the rule; fails with the sentence of its refusal.
Outcome<void> apply(const OptionRule &rule, Reading &reading);

// The refusal of two options given together.
QString chooseOne(const QString &a, const QString &b);
// The option's value checked by a field's rule.
Outcome<double> readEntry(const Reading &reading, const QString &option, const EntryRule &rule);
