#pragma once

#include <QByteArray>

class Sweep;
struct Shot;

// vellaro-table's --stability output: one tab-separated line per shot, with
// the shot's values, the bullet's stability factor and the slowest twist that
// gives it 1.5, so that a sweep over the twist shows which barrels suit it.

// The header line, with its line feed.
QByteArray stabilityHeader(const Sweep &sweep);

// The line of a shot of the sweep that has a twist (see Shot::hasTwist), in
// the sweep's units, with its line feed.
QByteArray stabilityRow(const Sweep &sweep, const Shot &shot);
