#pragma once

#include "outcome.h"

class QCommandLineParser;
struct Request;
struct TableOptions;

// Reads --range-card, --card-range and --click into the request, once the
// sweep's size is known and --point-blank's values are read, which set the
// card's summary: refused with a sweep, with another output, or without
// --range-card.
Outcome<void> readRangeCard(
    const QCommandLineParser &parser, const TableOptions &options, Request &request);
