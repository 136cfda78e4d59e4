#pragma once

#include <QByteArray>

class Sweep;
struct Request;
struct Shot;

// vellaro-table's --hit-probability output, worked from each shot's
// dispersion at the card's distances, in the sweep's units.

// One shot's table: the ethical range's line, the tab-separated header, then
// one line per distance the flights reach, each with its line feed.
QByteArray hitProbabilityTable(const Request &request, const Shot &shot);

// Over a sweep: the header line, and each shot's line (the shot's values, the
// zone, the share of hits wanted and the ethical range, empty where there is
// none), with their line feeds.
QByteArray hitProbabilityHeader(const Sweep &sweep);
QByteArray hitProbabilityLine(const Request &request, const Shot &shot);
