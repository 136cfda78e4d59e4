#pragma once

#include "load.h"
#include "outcome.h"

#include <QByteArray>
#include <QList>

// Loads as a small JSON document that can be mailed to a friend:
//   {"format": "vellaro-loads", "version": 1, "loads": [{"name": ..., ...}]}
// Each load has its name, the eight parameters as stored (JSON numbers that
// read back to the same doubles), its model and form factor, its notes and the
// time it was saved (UTC, ISO 8601), and from version 4 the shooter's
// dispersion (an object of its hold's name and values, or null). A load that checkLoad() refuses
// refuses the whole document, so that no file passes on values a user could not enter.
Outcome<QByteArray> loadsToJson(const QList<Load> &loads);

// The same document a piece at a time, for a book too long to hold at once:
// the head, each load's piece in turn and the tail join into loadsToJson's
// bytes for those loads.
class LoadsJsonWriter {
public:
    QByteArray head() const;
    // The load's piece; refused as loadsToJson refuses the load.
    Outcome<QByteArray> piece(const Load &load);
    QByteArray tail() const;

private:
    qsizetype mPieces = 0;
};

// The loads of such a document, each checked as a save checks it; a document
// of another format or a newer version, a load that lacks a value (a
// version-1 load may lack its model, form factor, point-mass settings and
// notes, which read as their defaults), or a name given twice refuses the
// whole document with a sentence. The bytes are let go once read.
Outcome<QList<Load>> loadsFromJson(QByteArray json);
