#pragma once

#include <QByteArray>

class Sweep;
struct Flight;
struct Shot;

// vellaro-table's --point-blank output: one tab-separated line per shot, with
// the shot's values, the zone and energy asked for, and what the analysis
// found; an empty field where it found nothing.

// The header line, with its line feed.
QByteArray pointBlankHeader(const Sweep &sweep);

// The line of a flown shot of the sweep (whose shot line gives the values'
// decimals and units), the zone and energy in those units, with its line feed.
QByteArray pointBlankRow(
    const Sweep &sweep, const Shot &shot, const Flight &flight, double zone, double minimumEnergy);
