#pragma once

#include <QList>
#include <QString>

// An axis from low to high with ticks at the multiples of 1, 2 or 5 times a
// power of ten that lie on it.
struct Ticks {
    double low = 0;
    double high = 1;
    double step = 1;
    double first = 0; // the lowest tick
    int decimals = 0; // enough to tell the ticks apart

    QList<double> values() const;
    // A tick's label, to its decimals.
    QString label(double value) const;

    bool operator==(const Ticks &other) const;
    bool operator!=(const Ticks &other) const { return !(*this == other); }
};

// Ticks about count steps apart on an axis from low to high; an axis of no
// length is widened by one each way.
Ticks niceTicks(double low, double high, double count);
