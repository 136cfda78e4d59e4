#pragma once

#include "outcome.h"

#include <QList>
#include <QString>

class QCommandLineOption;
class QCommandLineParser;
struct EntryRule;

// Rules that several of vellaro-table's options share; every refusal names
// the option, as the user typed it.

// The refusal of two options given together.
QString chooseOne(const QCommandLineOption &a, const QCommandLineOption &b);
// The first two of the options that are set, refused together; or nothing.
Outcome<void> atMostOne(
    const QCommandLineParser &parser, const QList<const QCommandLineOption *> &options);
// A value checked by a field's rule.
Outcome<double> readEntry(
    const QCommandLineParser &parser, const QCommandLineOption &option, const EntryRule &rule);
