/*
 * Carries out the load book commands: runBookAction picks a handler by request.bookAction, and the
 * handler makes a LoadBook on request.bookPath for that one run. A handler asks the book for an
 * Outcome, turns a failure or a refused name into a message and a status through ended, and
 * otherwise returns kTableDone or what print returns. The listing and the export are built whole
 * in memory before print sees them, so a load that is refused halfway leaves out untouched.
 */
#include "bookcommand.h"

#include "exitstatus.h"
#include "loadbook.h"
#include "loadexchange.h"
#include "messages.h"
#include "request.h"
#include "standardoutput.h"

#include <QFile>
#include <QIODevice>

namespace {

// The status and the message of a run that ends in a failure.
struct Ending {
    int status;
    QString message;
};

int ended(QIODevice &err, const Ending &ending)
{
    err.write(refusalLine(ending.message));
    return ending.status;
}

Ending bookFailed(const Request &request, const QString &reason)
{
    return { kTableBookFailed, bookFailure(request.bookPath, reason) };
}

QString quotedNames(const QStringList &names)
{
    // Names A and B become 'A', 'B', in the order given.
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(QStringLiteral("'%1'").arg(name));
    return quoted.join(QStringLiteral(", "));
}

// Notes may hold tabs and line breaks; the listing keeps one load a line.
QString oneLine(QString text)
{
    // Each control character becomes one space, so the length stays: a tab gives one space, a CR
    // LF pair two.
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

// One line per load, its values as the shot line of a run with that --load
// writes them in the units; refused, as that run would be, when a load breaks
// an entry rule.
Outcome<QByteArray> listing(const QList<Load> &loads, UnitSystem units)
{
    QByteArray out("name");
    // The header and the rows walk the same parameterFields(), which keeps each value under its
    // option; a column added to one needs its match in the other.
    for (const ParameterField &field : parameterFields()) {
        out += '\t';
        out += field.option;
    }
    out += "\tmodel\tnotes\tsaved\n";
    Sweep labels;
    labels.setUnits(units);
    for (const Load &load : loads) {
        // A fresh shot for each load, so that nothing of the load before carries over.
        Shot shot;
        shot.setUnits(units);
        if (Outcome<void> applied = applyLoad(shot, load); !applied)
            return Failure { applied.reason() };
        out += oneLine(load.name).toUtf8();
        for (const ParameterField &field : parameterFields()) {
            out += '\t';
            labels.appendValue(out, shot, field.parameter);
        }
        out += '\t';
        out += load.model.toUtf8();
        out += '\t';
        out += oneLine(load.notes).toUtf8();
        out += '\t';
        // Saved times are put in UTC, so 14:00 at two hours ahead is written as 12:00 with a Z,
        // whatever the zone of the machine.
        out += load.saved.toUTC().toString(Qt::ISODate).toLatin1();
        out += '\n';
    }
    return out;
}

} // namespace

int saveShot(const Request &request, const Shot &shot, QIODevice &err)
{
    LoadBook book(request.bookPath);
    const Load load = loadFromShot(request.loadName, shot, request.notes);
    // Keep makes a taken name come back as the value NameTaken, not as a failure, so the failure
    // is checked first and the value after it.
    const Outcome<LoadBook::Saved> saved = book.save(
        load, request.replace ? LoadBook::IfNameTaken::Replace : LoadBook::IfNameTaken::Keep);
    if (!saved)
        return ended(err, bookFailed(request, saved.reason()));
    // A taken name ends with status 2, a book failure with 1. The two-argument arg fills both
    // marks in one pass, so a %2 within the path is left as it is.
    if (saved.value() == LoadBook::Saved::NameTaken)
        return ended(err,
            { kTableRefused,
                QStringLiteral("--save-load: the load book '%1' already holds a load named "
                               "'%2'; delete it first, or add --replace.")
                    .arg(request.bookPath, request.loadName) });
    return kTableDone;
}

namespace {

int list(const Request &request, QIODevice &out, QIODevice &err)
{
    const Outcome<QList<Load>> loads = LoadBook(request.bookPath).loads();
    if (!loads)
        return ended(err, bookFailed(request, loads.reason()));
    const Outcome<QByteArray> listed = listing(loads.value(), request.sweep.units());
    if (!listed)
        return ended(err, bookFailed(request, listed.reason()));
    return print(out, listed.value(), err);
}

int remove(const Request &request, QIODevice &err)
{
    const Outcome<bool> removed = LoadBook(request.bookPath).remove(request.loadName);
    if (!removed)
        return ended(err, bookFailed(request, removed.reason()));
    // The Outcome tells whether the book could be worked on, the bool within it whether the name
    // was found; testing removed alone would miss an unknown name.
    if (!removed.value())
        return ended(err,
            { kTableRefused,
                QStringLiteral("--delete-load: %1")
                    .arg(unknownLoad(request.bookPath, request.loadName)) });
    return kTableDone;
}

int exportLoads(const Request &request, QIODevice &out, QIODevice &err)
{
    const Outcome<QList<Load>> loads = LoadBook(request.bookPath).loads();
    if (!loads)
        return ended(err, bookFailed(request, loads.reason()));
    const Outcome<QByteArray> json = loadsToJson(loads.value());
    if (!json)
        return ended(err, bookFailed(request, json.reason()));
    return print(out, json.value(), err);
}

// All of the document's loads or none: a name the book holds already stops
// the import, unless --replace lets the document's load replace the book's.
int importLoads(const Request &request, QIODevice &err)
{
    QFile file(request.importFile);
    if (!file.open(QIODevice::ReadOnly))
        return ended(err,
            { kTableWriteFailed,
                QStringLiteral("could not read '%1': %2")
                    .arg(request.importFile, file.errorString()) });
    // The document is parsed in full before the book is touched, so a malformed one changes
    // nothing.
    const Outcome<QList<Load>> loads = loadsFromJson(file.readAll());
    if (!loads)
        return ended(err,
            { kTableRefused,
                QStringLiteral("--import-loads: '%1': %2.")
                    .arg(request.importFile, loads.reason()) });
    LoadBook book(request.bookPath);
    const auto taken = [&](const QStringList &names) {
        return Ending { kTableRefused,
            QStringLiteral("--import-loads: the load book '%1' already holds %2; delete "
                           "them first, or add --replace.")
                .arg(request.bookPath, quotedNames(names)) };
    };
    const Outcome<LoadBook::Imported> imported = book.import(loads.value(),
        request.replace ? LoadBook::IfNameTaken::Replace : LoadBook::IfNameTaken::Refuse);
    if (!imported)
        return ended(err, bookFailed(request, imported.reason()));
    // With Refuse, a conflict is a success that lists the names in skipped, so it needs its own
    // test.
    if (!imported.value().skipped.isEmpty())
        return ended(err, taken(imported.value().skipped));
    return kTableDone;
}

} // namespace

int runBookAction(const Request &request, QIODevice &out, QIODevice &err)
{
    switch (request.bookAction) {
    case BookAction::Save:
        return saveShot(request, request.sweep.shot(0), err);
    case BookAction::List:
        return list(request, out, err);
    case BookAction::Delete:
        return remove(request, err);
    case BookAction::Export:
        return exportLoads(request, out, err);
    case BookAction::Import:
        return importLoads(request, err);
    case BookAction::None:
        // Nothing was asked of the book, so this is no failure.
        break;
    }
    return kTableDone;
}
