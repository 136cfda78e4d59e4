#pragma once

#include <QString>

struct PointBlank;
struct Shot;

// The point-blank analysis said in sentences, as the point-blank window and
// the range card show it: where to sight in and what that gives for a vital
// zone in inches, how far the ball keeps a minimum energy in ft-lb (0: no
// floor), and the effective range; in the shot's units, whose samples the
// analysis read.
QString pointBlankSentences(
    const Shot &flown, const PointBlank &result, double zone, double minimumEnergy);
