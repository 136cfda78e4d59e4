#include "tableoptions.h"

#include "chartcommand.h"
#include "parameters.h"

#include <QCommandLineParser>

namespace {

const char kDescription[] = "Prints the trajectory table of a shot, as the simulator's window "
                            "shows it after FIRE!.\n"
                            "\n"
                            "Any value may be a sweep FROM:TO:STEP (e.g. --velocity 1200:1800:50): "
                            "every combination is flown, the options varying in the order listed "
                            "below, the first slowest. A sweep of the altitude takes the list's "
                            "entries from FROM to TO that lie a whole number of steps from FROM. "
                            "When more than one shot is flown, each shot's output follows a line "
                            "'# caliber C weight W velocity V sight-height H sight-distance D "
                            "wind X altitude A temperature T'.\n"
                            "\n"
                            "The shots are flown on every core, and printed in the sweep's "
                            "order. While a sweep that takes more than about a second runs, a "
                            "line on standard error shows how far it has got, if that is a "
                            "terminal.\n"
                            "\n"
                            "Exit status: 0 done, 1 a file or standard output could not be "
                            "written, 2 an option or value was refused (nothing is printed then).";

} // namespace

TableOptions addTableOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const ParameterField &field : parameterFields())
        parser.addOption(QCommandLineOption(QString::fromLatin1(field.option),
            QString::fromLatin1(field.description).arg(acceptedValues(field.parameter)),
            QStringLiteral("value")));
    TableOptions options {
        help,
        version,
        { QStringLiteral("data"),
            QStringLiteral("Print the data file (tab-separated) instead of the table.") },
        { QStringLiteral("forces"),
            QStringLiteral("Print the drag-force table instead; no trajectory is flown.") },
        { QStringLiteral("write"),
            QStringLiteral("Write each shot's data file (or, with --forces, forces.csv) into the "
                           "current directory under the window's file name, and print the "
                           "names.") },
        { QStringLiteral("jobs"), QStringLiteral("Fly N shots at once (default: one per core)."),
            QStringLiteral("N") },
        { QStringLiteral("shard"),
            QStringLiteral("Fly only part K of the sweep cut into N contiguous parts, 1 <= K <= "
                           "N. The parts' outputs, in order, make the whole sweep's."),
            QStringLiteral("K/N") },
        { QStringLiteral("quiet"), QStringLiteral("Show no progress on the terminal.") },
        { QStringLiteral("chart"),
            QStringLiteral("Also draw the path, drift and speed of the shot, or of each shot of "
                           "a sweep (at most %1), into <file>: PNG, SVG or PDF by its extension.")
                .arg(maxChartShots()),
            QStringLiteral("file") },
    };
    parser.addOptions({ options.data, options.forces, options.write, options.jobs, options.shard,
        options.quiet, options.chart });
    return options;
}
