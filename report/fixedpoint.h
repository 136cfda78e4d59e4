#pragma once

#include <QByteArray>
#include <QString>

// Numbers written straight into bytes, each exactly as QString::arg writes it:
// appendFixed(out, value, decimals, width) as arg(value, width, 'f', decimals)
// and appendInteger(out, value, width) as arg(value, width). That is the binary
// value rounded with ties away from zero, '-' on every value below zero (one
// that rounds to zero too, but not -0.0), "nan", "inf" and "-inf", right-aligned
// in width characters with spaces (left-aligned when width is negative) and
// never cut.
void appendFixed(QByteArray &out, double value, int decimals, int width = 0);
void appendInteger(QByteArray &out, int value, int width = 0);
// The same digits as a string, for the fields, sentences and labels that show
// a number: fixedText(value, decimals) is arg(value, 0, 'f', decimals).
QString fixedText(double value, int decimals);
