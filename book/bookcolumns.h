#pragma once

#include "hitrange.h"
#include "parameters.h"

#include <QList>
#include <QString>

// The load book's columns, the file's format: their names never follow a
// rename elsewhere. A column is a load's text, one of its values (a row of
// the parameter table, whose column it names), or the hold or a value of its
// dispersion (NULL in every one of those columns for a load without one).
enum class BookText {
    Name,
    Model,
    Drag,
    PressureSource,
    TwistHand,
    Notes,
    Saved,
    Value,
    HitHold,
    HitValue,
};

struct BookColumn {
    BookText text;
    Parameter parameter; // for a value
    QString name;
    // The SQL of its definition in CREATE TABLE and ADD COLUMN.
    QString definition;
    // The book format that added it; a book of an older format reads it as
    // this SQL value, the default a classic load has.
    int sinceFormat;
    QString defaultValue;
    double Dispersion::*hitMember; // for a dispersion's value
};

// In the order a load is read and written: the name, the values in the
// parameter table's order with the model's name before the first value only
// the point-mass model takes, the drag table's before the first value of
// the second format, the pressure's source before the pressure and the
// twist's hand after the twist, then the dispersion's hold and values, the
// notes and the saved time.
const QList<BookColumn> &bookColumns();
