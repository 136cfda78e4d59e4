#pragma once

#include <QIODevice>

struct Request;

// vellaro-table's --range-card: one shot's range card drawn into a file.

// Whether the run draws a card's picture, which needs a GUI application for
// its fonts; the TSV needs none.
bool drawsRangeCard(const Request &request);

// Flies the shot and writes its card, whole or not at all; says on standard
// error why not.
int writeRangeCard(const Request &request, QIODevice &err);
