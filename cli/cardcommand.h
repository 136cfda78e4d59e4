#pragma once

#include "outcome.h"

#include <QIODevice>

class QCommandLineParser;
struct Request;
struct TableOptions;

// vellaro-table's --range-card: one shot's range card drawn into a file.

// Reads --range-card, --card-range and --click into the request, once the
// sweep's size is known and --point-blank's values are read, which set the
// card's summary: refused with a sweep, with another output, or without
// --range-card.
Outcome<void> readRangeCard(
    const QCommandLineParser &parser, const TableOptions &options, Request &request);

// Whether the run draws a card's picture, which needs a GUI application for
// its fonts; the TSV needs none.
bool drawsRangeCard(const Request &request);

// Flies the shot and writes its card, whole or not at all; says on standard
// error why not.
int writeRangeCard(const Request &request, QIODevice &err);
