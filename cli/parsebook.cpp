/*
 * Reads the load book's options into the request and, for --load, a saved load into the base shot.
 * Saving, deleting and importing are only noted here as an action with its name or file. readLoad
 * does fetch a load, through the Reading's readLoad function, and uses the path that readBookPath
 * stored, so that reader must run first.
 */
#include "parsebook.h"

#include "loadbook.h"
#include "messages.h"
#include "tableoptions.h"

#include <QCommandLineParser>

namespace {

// A name as a load book takes it; the refusal names the option.
Outcome<void> readLoadName(Reading &reading, const QCommandLineOption &option)
{
    const QString name = reading.parser.value(option);
    if (const Outcome<void> checked = checkLoadName(name); !checked)
        return Failure { QStringLiteral("--%1: %2.").arg(optionName(option), checked.reason()) };
    // Stored only once the name has passed the check.
    reading.request.loadName = name;
    return {};
}

} // namespace

Outcome<void> readBookPath(Reading &reading)
{
    reading.request.bookPath = reading.parser.isSet(reading.options.book)
        ? reading.parser.value(reading.options.book)
        : LoadBook::defaultPath();
    return {};
}

Outcome<void> readNotes(Reading &reading)
{
    const QString notes = reading.parser.value(reading.options.notes);
    if (const Outcome<void> checked = checkLoadNotes(notes); !checked)
        return Failure { QStringLiteral("--notes: %1.").arg(checked.reason()) };
    reading.request.notes = notes;
    return {};
}

Outcome<void> readSaveLoad(Reading &reading)
{
    reading.request.bookAction = BookAction::Save;
    return readLoadName(reading, reading.options.saveLoad);
}

Outcome<void> readDeleteLoad(Reading &reading)
{
    reading.request.bookAction = BookAction::Delete;
    return readLoadName(reading, reading.options.deleteLoad);
}

Outcome<void> readImportLoads(Reading &reading)
{
    reading.request.bookAction = BookAction::Import;
    reading.request.importFile = reading.parser.value(reading.options.importLoads);
    return {};
}

Outcome<void> readLoad(Reading &reading)
{
    const QString &path = reading.request.bookPath;
    const QString name = reading.parser.value(reading.options.load);
    const Outcome<std::optional<Load>> read = reading.readLoad(path, name);
    if (!read) {
        // A book that can't be read ends the run with its own status; the name missing from a
        // readable book, below, leaves the status as it was.
        reading.status = kTableBookFailed;
        return Failure { bookFailure(path, read.reason()) };
    }
    if (!read.value())
        return Failure { QStringLiteral("--load: %1").arg(unknownLoad(path, name)) };
    // A load edited outside the program is refused as the book's fault.
    if (const Outcome<void> applied = applyLoad(reading.base, *read.value()); !applied) {
        reading.status = kTableBookFailed;
        return Failure { bookFailure(path, applied.reason()) };
    }
    // The card is filled last, so a load that was refused leaves no name or notes on it.
    reading.request.card.loadName = read.value()->name;
    reading.request.card.notes = read.value()->notes;
    return {};
}

Outcome<std::optional<Load>> readSavedLoad(const QString &bookPath, const QString &name)
{
    // An empty optional means no such load, which is a success here; Failure is kept for a book
    // that can't be read.
    return LoadBook(bookPath).find(name);
}
