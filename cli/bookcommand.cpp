#include "bookcommand.h"

#include "exitstatus.h"
#include "loadbook.h"
#include "loadexchange.h"
#include "messages.h"
#include "request.h"
#include "standardoutput.h"

#include <QFile>
#include <QIODevice>

#include <functional>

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

QByteArray listingHeader()
{
    QByteArray out("name");
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel)
            continue;
        out += '\t';
        out += field.option;
    }
    out += "\tmodel\tnotes\tsaved\n";
    return out;
}

// The load's line, its values as the shot line of a run with that --load
// writes them in the labels' units; refused, as that run would be, when the
// load breaks an entry rule.
Outcome<QByteArray> listingLine(const Load &load, const Sweep &labels)
{
    Shot shot;
    if (Outcome<void> applied = applyLoad(shot, load); !applied)
        return Failure { applied.reason() };
    QByteArray out = oneLine(load.name).toUtf8();
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::EveryModel)
            continue;
        out += '\t';
        labels.appendValue(out, shot, field.parameter);
    }
    out += '\t';
    out += load.model.toUtf8();
    out += '\t';
    out += oneLine(load.notes).toUtf8();
    out += '\t';
    out += load.saved.toUTC().toString(Qt::ISODate).toLatin1();
    out += '\n';
    return out;
}

// What a command prints of the book: a head, a piece for each load and a
// tail; a load the check refuses refuses the whole of it.
struct Printout {
    QByteArray head;
    std::function<Outcome<void>(const Load &)> check;
    std::function<Outcome<QByteArray>(const Load &)> piece;
    std::function<QByteArray()> tail;
};

// Reads the book twice, both times as it was at the first: every load is
// checked before a byte is printed, then printed a block at a time. Only a
// load and a block are held, however many loads the book has.
int printEachLoad(const Request &request, const Printout &printout, QIODevice &out, QIODevice &err)
{
    constexpr qsizetype kBlock = 65536;
    QByteArray block = printout.head;
    int status = kTableDone;
    const auto printPiece = [&](const Load &load) -> Outcome<void> {
        const Outcome<QByteArray> piece = printout.piece(load);
        if (!piece)
            return Failure { piece.reason() };
        block += piece.value();
        if (block.size() < kBlock)
            return {};
        status = print(out, block, err);
        block.clear();
        if (status != kTableDone)
            return Failure {}; // said already
        return {};
    };
    const Outcome<void> read = LoadBook(request.bookPath).readEach({ printout.check, printPiece });
    if (status != kTableDone)
        return status;
    if (!read)
        return ended(err, bookFailed(request, read.reason()));
    block += printout.tail();
    return print(out, block, err);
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
    // The book's commands take no values, so the run's sweep writes each
    // value with its field's decimals.
    const Sweep &labels = request.sweep;
    const auto line = [&labels](const Load &load) { return listingLine(load, labels); };
    return printEachLoad(request,
        { listingHeader(),
            [&line](const Load &load) -> Outcome<void> {
                if (const Outcome<QByteArray> made = line(load); !made)
                    return Failure { made.reason() };
                return {};
            },
            line, [] { return QByteArray(); } },
        out, err);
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
    LoadsJsonWriter writer;
    return printEachLoad(request,
        { writer.head(), [](const Load &load) { return checkLoad(load); },
            [&writer](const Load &load) { return writer.piece(load); },
            [&writer] { return writer.tail(); } },
        out, err);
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
