/*
 * Works out which load book command is asked for and which book it concerns, checks a load's name,
 * and looks up a load by name. The command is settled first among the commands themselves, then
 * against the options that belong to particular commands, and last against the rest of the command
 * line. Saving needs a shot, so it is checked against other outputs only; the other commands are
 * checked against a list of what they accept.
 */
#include "parsebook.h"

#include "load.h"
#include "loadbook.h"
#include "optionrules.h"
#include "tableoptions.h"

#include <QCommandLineParser>

namespace {

// One row for each command, so the rules below read their facts from the table; replaces marks the
// commands that --replace may go with.
struct BookCommand {
    const QCommandLineOption *option;
    BookAction action;
    bool replaces;
};

} // namespace

Outcome<BookAction> readBookAction(const QCommandLineParser &parser, const TableOptions &options)
{
    const BookCommand commands[] = {
        { &options.saveLoad, BookAction::Save, true },
        { &options.listLoads, BookAction::List, false },
        { &options.deleteLoad, BookAction::Delete, false },
        { &options.exportLoads, BookAction::Export, false },
        { &options.importLoads, BookAction::Import, true },
    };
    QList<const QCommandLineOption *> exclusive;
    for (const BookCommand &command : commands)
        exclusive.append(command.option);
    if (const Outcome<void> one = atMostOne(parser, exclusive); !one)
        return Failure { one.reason() };
    // With two commands refused above, the loop finds the only one set, or leaves this null for an
    // ordinary run, which the checks below allow for by testing given first.
    const BookCommand *given = nullptr;
    for (const BookCommand &command : commands) {
        if (parser.isSet(*command.option))
            given = &command;
    }
    if (parser.isSet(options.replace) && !(given && given->replaces))
        return Failure { QStringLiteral("--replace: give it with --save-load or --import-loads.") };
    if (parser.isSet(options.notes) && !(given && given->action == BookAction::Save))
        return Failure { QStringLiteral("--notes: give it with --save-load.") };
    if (const Outcome<void> notes = checkLoadNotes(parser.value(options.notes)); !notes)
        return Failure { QStringLiteral("--notes: %1.").arg(notes.reason()) };
    if (!given)
        return BookAction::None;
    if (given->action == BookAction::Save) {
        for (const QCommandLineOption *output : { &options.data, &options.forces, &options.write,
                 &options.chart, &options.pointBlank }) {
            if (parser.isSet(*output))
                return Failure { chooseOne(options.saveLoad, *output) };
        }
        return BookAction::Save;
    }
    // Each option found on the command line must be in this list, so a new option is refused with
    // these commands until it is added here: --import-loads with --units ends in "--import-loads
    // takes no --units."
    QStringList allowed { options.book.names().first(), options.quiet.names().first(),
        given->option->names().first() };
    if (given->replaces)
        allowed.append(options.replace.names().first());
    // The listing shows the values in the units asked for.
    if (given->action == BookAction::List)
        allowed.append(options.units.names().first());
    for (const QString &name : parser.optionNames()) {
        if (!allowed.contains(name))
            return Failure {
                QStringLiteral("--%1 takes no --%2.").arg(given->option->names().first(), name)
            };
    }
    return given->action;
}

QString bookPath(const QCommandLineParser &parser, const TableOptions &options)
{
    return parser.isSet(options.book) ? parser.value(options.book) : LoadBook::defaultPath();
}

Outcome<QString> readLoadName(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QString name = parser.value(option);
    if (const Outcome<void> checked = checkLoadName(name); !checked)
        return Failure {
            QStringLiteral("--%1: %2.").arg(option.names().first(), checked.reason())
        };
    return name;
}

Outcome<std::optional<Load>> readSavedLoad(const QString &bookPath, const QString &name)
{
    return LoadBook(bookPath).find(name);
}
