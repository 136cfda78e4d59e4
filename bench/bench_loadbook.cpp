#include "bench_support.h"
#include "gui_bench.h"
#include "loadbook.h"
#include "openloaddialog.h"
#include "shot.h"
#include "tablecommand.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSmallBook = 1000;
constexpr int kLargeBook = 1000000;
// As many rows as the list reads before its first paint.
constexpr int kFirstPage = 256;

QString bookPath(const QTemporaryDir &dir, int loads)
{
    return dir.filePath(QStringLiteral("loads-%1.sqlite").arg(loads));
}

// A book of that many loads: the first saved by the program, which makes the
// book, the rest added in one SQL statement, their names in no order the
// table keeps (a permutation of the numbers) and of either case.
bool makeBook(const QString &path, int loads)
{
    Shot shot;
    if (!LoadBook(path).save(
            loadFromShot(QStringLiteral("a first load"), shot), LoadBook::IfNameTaken::Keep))
        return false;
    const QString connection = QStringLiteral("bench-fill");
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // 7919 is prime to any count of loads a power of ten.
            filled = query.exec(QStringLiteral(
                R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO loads (name, caliber, weight, muzzle_velocity, sight_height, sight_distance,
  cross_wind, altitude, temperature, notes, saved)
SELECT printf('%s %07d', CASE i % 2 WHEN 0 THEN 'load' ELSE 'Load' END, (i * 7919) % %1),
  0.5, 187.5, 1300 + i % 200, 1, 50, i % 20, 0, 70,
  'patched ball, 90 gr FFg, ' || i || ' yards on the club''s range', '2025-01-02T03:04:05Z'
FROM n)")
                                    .arg(loads - 1));
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return filled;
}

struct Books {
    QTemporaryDir dir;
    bool made = false;
};

Books &books()
{
    static Books made = [] {
        Books books;
        books.made = books.dir.isValid() && makeBook(bookPath(books.dir, kSmallBook), kSmallBook)
            && makeBook(bookPath(books.dir, kLargeBook), kLargeBook);
        return books;
    }();
    return made;
}

// The Open Load dialog as Loads > Open Load… makes it, shown and painted.
std::unique_ptr<OpenLoadDialog> showOpenLoad(const QString &path)
{
    const LoadBook book(path);
    Outcome<std::unique_ptr<LoadBook::Listing>> listing = book.listing();
    if (!listing)
        return nullptr;
    auto dialog
        = std::make_unique<OpenLoadDialog>(book, std::move(listing).value(), UnitSystem::Imperial);
    if (!dialog->listed())
        return nullptr;
    dialog->show();
    processUntilIdle();
    return dialog;
}

// From the command to the dialog painted with its first rows.
void BM_OpenLoad(benchmark::State &state)
{
    if (!books().made) {
        state.SkipWithError("the books could not be made");
        return;
    }
    const QString path = bookPath(books().dir, int(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<OpenLoadDialog> dialog = showOpenLoad(path);
        state.PauseTiming();
        if (!dialog)
            state.SkipWithError("the book could not be listed");
        dialog.reset();
        processUntilIdle();
        state.ResumeTiming();
    }
}

// The floor: what SQLite must do for the same first rows, with no widget:
// open the book, check it as every reading does, and read its first page of
// loads in the book's order.
void BM_OpenLoadFloor(benchmark::State &state)
{
    if (!books().made) {
        state.SkipWithError("the books could not be made");
        return;
    }
    const QString path = bookPath(books().dir, int(state.range(0)));
    const QString connection = QStringLiteral("bench-floor");
    for (auto _ : state) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            QSqlQuery query(db);
            if (!db.open() || !query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next()
                || !query.exec(QStringLiteral("SELECT * FROM loads ORDER BY name COLLATE NOCASE, "
                                              "name LIMIT %1")
                                   .arg(kFirstPage))) {
                state.SkipWithError("the floor's query failed");
                break;
            }
            int rows = 0;
            while (query.next()) {
                for (int column = 0; column < 17; ++column)
                    benchmark::DoNotOptimize(query.value(column));
                ++rows;
            }
            benchmark::DoNotOptimize(rows);
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
}

// A letter typed in the filter, and the list painted again; by turns a
// narrower and a wider text, as typing and deleting would.
void BM_OpenLoadFilterKey(benchmark::State &state)
{
    if (!books().made) {
        state.SkipWithError("the books could not be made");
        return;
    }
    std::unique_ptr<OpenLoadDialog> dialog
        = showOpenLoad(bookPath(books().dir, int(state.range(0))));
    auto *filter = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("mFilter")) : nullptr;
    if (!filter) {
        state.SkipWithError("the book could not be listed");
        return;
    }
    bool narrower = true;
    for (auto _ : state) {
        filter->setText(narrower ? QStringLiteral("load 12") : QStringLiteral("load 1"));
        processUntilIdle();
        narrower = !narrower;
    }
}

BENCHMARK(BM_OpenLoad)
    ->Arg(kSmallBook)
    ->Arg(kLargeBook)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_OpenLoadFloor)
    ->Arg(kLargeBook)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_OpenLoadFilterKey)
    ->Arg(kLargeBook)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One Open Load in a fresh process, the SQL driver and the dialog's first
// use included: prints its CPU and wall seconds to the first paint.
int probe(int argc, char **argv, const std::string &path)
{
    QApplication application(argc, argv);
    const double cpuStart = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<OpenLoadDialog> dialog = showOpenLoad(QString::fromStdString(path));
    const double wall
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!dialog)
        return 1;
    std::printf("probe %.9f %.9f\n", processCpuSeconds() - cpuStart, wall);
    return 0;
}

// The least CPU and wall time of a few fresh processes, each opening the
// large book's list; a note says whether the goal is met.
void runProbes(int count, RatioSummary &summary)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int i = 0; i < count; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--probe=") + bookPath(books().dir, kLargeBook) });
        const QList<QByteArray> fields = process.waitForFinished(120000) && process.exitCode() == 0
            ? process.readAllStandardOutput().trimmed().split(' ')
            : QList<QByteArray>();
        if (fields.size() != 3 || fields[0] != "probe") {
            summary.addNote("an Open Load probe failed; no fresh-process figures");
            return;
        }
        cpu.push_back(fields[1].toDouble());
        wall.push_back(fields[2].toDouble());
    }
    const double leastCpu = *std::min_element(cpu.begin(), cpu.end());
    const double leastWall = *std::min_element(wall.begin(), wall.end());
    char note[200];
    std::snprintf(note, sizeof note,
        "Open Load, 1,000,000 loads, fresh process, to first paint: %.3f s CPU, %.3f s wall "
        "(least of %d; goal: CPU within 1 s, %s)",
        leastCpu, leastWall, count, leastCpu <= 1.0 ? "met" : "MISSED");
    summary.addNote(note);
}

// One of vellaro-table's printing commands on the book, run in this fresh
// process with its output thrown away: prints the peak resident set the
// process reached. Its own figure, read from the process: the rusage its
// parent would get counts the parent's own peak too, which a spawned child
// takes over at its start.
int tableProbe(int argc, char **argv, const std::string &book, const std::string &command)
{
    QCoreApplication application(argc, argv);
    QFile out(QStringLiteral("/dev/null"));
    QBuffer err;
    if (!out.open(QIODevice::WriteOnly) || !err.open(QIODevice::WriteOnly))
        return 1;
    const int status = runTable({ QStringLiteral("vellaro-table"), QStringLiteral("--book"),
                                    QString::fromStdString(book), QString::fromStdString(command) },
        out, err);
    std::printf("peak %.0f\n", peakResidentBytes());
    return status;
}

// The peak resident set of the command on the book, in bytes, or 0 when the
// probe failed.
double peakResidentOfCommand(const QString &book, const char *command)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--table-probe=") + book,
            QStringLiteral("--command=") + QLatin1String(command) });
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return 0;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    return fields.size() == 2 && fields[0] == "peak" ? fields[1].toDouble() : 0;
}

// Peak memory does not depend on timing: one run of each is enough.
void measureMemory(RatioSummary &summary)
{
    for (const char *command : { "--export-loads", "--list-loads" }) {
        const double small = peakResidentOfCommand(bookPath(books().dir, kSmallBook), command);
        const double large = peakResidentOfCommand(bookPath(books().dir, kLargeBook), command);
        if (small <= 0 || large <= 0) {
            summary.addNote(std::string("a memory probe of ") + command + " failed");
            continue;
        }
        summary.add({ std::string("peak resident, ") + command + ", 10^6 loads vs 1000", large,
            small, 0, Measured::Memory });
        char note[200];
        std::snprintf(note, sizeof note,
            "peak resident (VmHWM) of a fresh process running %s to /dev/null: 1,000,000 "
            "loads %.2f MiB over 1000 loads' (goal: within 5 MiB, %s)",
            command, (large - small) / (1024.0 * 1024.0),
            large - small <= 5 * 1024.0 * 1024.0 ? "met" : "MISSED");
        summary.addNote(note);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::string probePath = takeOption(&argc, argv, "probe", "");
    const std::string tableProbePath = takeOption(&argc, argv, "table-probe", "");
    const std::string command = takeOption(&argc, argv, "command", "");
    if (!tableProbePath.empty())
        return tableProbe(argc, argv, tableProbePath, command);
    setUpGuiBenchmark();
    if (!probePath.empty())
        return probe(argc, argv, probePath);
    const int probes = std::stoi(takeOption(&argc, argv, "probes", "3"));
    const bool memory = takeOption(&argc, argv, "memory", "yes") != "no";
    if (!initializeBenchmarks(argc, argv))
        return 2;
    int applicationArgc = 1;
    QApplication application(applicationArgc, argv);
    std::printf("Making books of %d and %d loads...\n", kSmallBook, kLargeBook);
    std::fflush(stdout);
    if (!books().made) {
        std::fprintf(stderr, "the books could not be made\n");
        return 1;
    }
    RatioSummary summary;
    const std::string large = "/" + std::to_string(kLargeBook);
    runBenchmarks(
        {
            { "Open Load, 10^6 loads, against its SQL alone", "BM_OpenLoad" + large,
                "BM_OpenLoadFloor" + large, 1.5 },
            { "Open Load, 10^6 loads, against 1000", "BM_OpenLoad" + large,
                "BM_OpenLoad/" + std::to_string(kSmallBook), 0 },
            { "a filter keystroke, 10^6 loads, against Open", "BM_OpenLoadFilterKey" + large,
                "BM_OpenLoad" + large, 0 },
        },
        summary);
    if (probes > 0)
        runProbes(probes, summary);
    if (memory)
        measureMemory(summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
