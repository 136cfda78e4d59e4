#pragma once

#include <QString>

// Where the window's language writes a decimal comma, a number typed with a
// comma means what the same number with a point means; the model reads only
// points, and a comma stays refused in English. Set once, before the window.
void setDecimalCommaTyped(bool typed);
// The typed text as the model reads it.
QString typedNumber(const QString &text);
