#include "bench_support.h"
#include "fixedpoint.h"
#include "report.h"
#include "shot.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

// Lines in the pane and in the data file for the default shot, header included.
constexpr double kLines = 136;

// A shot and its flight in the units of the table.
struct Flown {
    Shot shot;
    Flight flight;
};

Flown defaultShot()
{
    const Shot shot;
    return { shot, shot.fly(SampleGrid::Yards) };
}

// Each pane row through std::snprintf: what formatting it costs without
// QString::arg's chain of intermediate strings. Calls take(text, length).
template <typename Take> void forEachTableRowFloor(const Flown &shot, Take take)
{
    forEachSampledYard(int(shot.flight.mVelocities.size()), [&](int yard) {
        if (!(shot.flight.mVelocities[yard] > 0))
            return;
        const RowValues row = rowValues(shot.shot, shot.flight, yard);
        char text[128];
        const int length
            = std::snprintf(text, sizeof text, "%10d %10.0f %10.0f %10.1f %10.1f %10.3f", yard,
                row.speed, row.energy, row.path, row.drift, row.time);
        take(text, length);
    });
}

QStringList tableLinesFloor(const Flown &shot)
{
    QStringList lines;
    lines.reserve(136);
    lines.append(tableHeader(UnitSystem::Imperial));
    forEachTableRowFloor(shot,
        [&](const char *text, int length) { lines.append(QString::fromLatin1(text, length)); });
    return lines;
}

// The pane's bytes as vellaro-table prints them.
QByteArray tableContentFloor(const Flown &shot)
{
    QByteArray out;
    out.reserve(136 * 66);
    out += tableHeader(UnitSystem::Imperial).toLatin1();
    out += '\n';
    forEachTableRowFloor(shot, [&](const char *text, int length) {
        out.append(text, length);
        out += '\n';
    });
    return out;
}

QByteArray dataFileContentFloor(const Flown &shot)
{
    QByteArray out;
    out.reserve(136 * 40);
    out += "Yards\tVelocity\tFpe\tDrop\tDrift\tTOF\n";
    forEachSampledYard(int(shot.flight.mVelocities.size()), [&](int yard) {
        const RowValues row = rowValues(shot.shot, shot.flight, yard);
        char text[128];
        const int length = std::snprintf(text, sizeof text, "%d\t%.0f\t%.1f\t%.1f\t%.1f\t%.3f\n",
            yard, row.speed, row.energy, row.path, row.drift, row.time);
        out.append(text, length);
    });
    return out;
}

// Times one formatter of the default shot and reports the time per line.
template <typename Lines, typename Format>
void formatLines(benchmark::State &state, Format format, Lines countLines)
{
    const Flown shot = defaultShot();
    const double lines = double(countLines(format(shot)));
    if (lines != kLines) {
        state.SkipWithError("the default shot no longer gives 136 lines");
        return;
    }
    for (auto _ : state) {
        auto result = format(shot);
        benchmark::DoNotOptimize(result);
    }
    state.counters["per_line"] = benchmark::Counter(
        lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The numbers of the default shot's data file, with their decimals.
struct Number {
    double value;
    int decimals;
};

std::vector<Number> dataFileNumbers()
{
    const Flown shot = defaultShot();
    std::vector<Number> numbers;
    forEachSampledYard(int(shot.flight.mVelocities.size()), [&](int yard) {
        const RowValues row = rowValues(shot.shot, shot.flight, yard);
        numbers.insert(numbers.end(),
            { { row.speed, 0 }, { row.energy, 1 }, { row.path, 1 }, { row.drift, 1 },
                { row.time, 3 } });
    });
    return numbers;
}

// Times writing every number into one byte array, one after the other.
template <typename Append> void formatNumbers(benchmark::State &state, Append append)
{
    const std::vector<Number> numbers = dataFileNumbers();
    for (auto _ : state) {
        QByteArray out;
        // Room for 8 characters a number, 675 × 8 = 5400 bytes, so the loop times the writing and
        // one allocation, not repeated growth.
        out.reserve(qsizetype(numbers.size()) * 8);
        for (const Number &number : numbers)
            append(out, number);
        benchmark::DoNotOptimize(out);
    }
    state.counters["per_number"] = benchmark::Counter(double(numbers.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void appendThroughFixed(QByteArray &out, const Number &number)
{
    appendFixed(out, number.value, number.decimals);
}

// Builds a QString and then a Latin-1 copy for each number, to show what that route costs beside
// appendFixed.
void appendThroughArg(QByteArray &out, const Number &number)
{
    out += QStringLiteral("%1").arg(number.value, 0, 'f', number.decimals).toLatin1();
}

// std::to_chars rounds an exact tie to even, not away from zero, so it is a
// floor only: it writes the same bytes for every number here.
void appendThroughToChars(QByteArray &out, const Number &number)
{
    char text[64];
    const std::to_chars_result written = std::to_chars(
        text, text + sizeof text, number.value, std::chars_format::fixed, number.decimals);
    // std::to_chars writes no terminating zero; ptr is one past the last character, so the
    // difference is the length.
    out.append(text, written.ptr - text);
}

// Times a floor once it is checked to give exactly the program's output.
template <typename Lines, typename Format>
void formatFloorLines(benchmark::State &state, Format floor, Format subject, Lines countLines)
{
    // Floor and subject share the type Format, so a floor needs exactly the signature of the
    // function it stands beside. Both run here before any timing starts.
    if (floor(defaultShot()) != subject(defaultShot())) {
        state.SkipWithError("snprintf does not give the program's text");
        return;
    }
    formatLines(state, floor, countLines);
}

// The program's formatters of an imperial table.
QStringList tableLinesOf(const Flown &shot)
{
    return tableLines(shot.shot, shot.flight, UnitSystem::Imperial);
}

QByteArray tableContentOf(const Flown &shot)
{
    return tableContent(shot.shot, shot.flight, UnitSystem::Imperial);
}

QByteArray dataFileContentOf(const Flown &shot)
{
    return dataFileContent(shot.shot, shot.flight, UnitSystem::Imperial);
}

qsizetype paneLines(const QStringList &lines)
{
    return lines.size();
}

qsizetype fileLines(const QByteArray &content)
{
    // Every line ends in a line feed, the last one too, so the feeds count the lines.
    return content.count('\n');
}

void BM_TableLines(benchmark::State &state)
{
    formatLines(state, tableLinesOf, paneLines);
}

void BM_TableLinesFloor(benchmark::State &state)
{
    formatFloorLines(state, tableLinesFloor, tableLinesOf, paneLines);
}

void BM_TableContent(benchmark::State &state)
{
    formatLines(state, tableContentOf, fileLines);
}

void BM_TableContentFloor(benchmark::State &state)
{
    formatFloorLines(state, tableContentFloor, tableContentOf, fileLines);
}

void BM_DataFileContent(benchmark::State &state)
{
    formatLines(state, dataFileContentOf, fileLines);
}

void BM_DataFileContentFloor(benchmark::State &state)
{
    formatFloorLines(state, dataFileContentFloor, dataFileContentOf, fileLines);
}

void BM_AppendFixed(benchmark::State &state)
{
    formatNumbers(state, appendThroughFixed);
}

void BM_AppendFixedArg(benchmark::State &state)
{
    formatNumbers(state, appendThroughArg);
}

void BM_AppendFixedFloor(benchmark::State &state)
{
    // The two ways of rounding part only on an exact tie: 2.5 without decimals is 2 to even but 3
    // away from zero. Should the shot ever hold such a number, the benchmark is skipped here.
    for (const Number &number : dataFileNumbers()) {
        QByteArray fast;
        QByteArray floor;
        appendThroughFixed(fast, number);
        appendThroughToChars(floor, number);
        if (fast != floor) {
            state.SkipWithError("std::to_chars does not give the data file's numbers");
            return;
        }
    }
    formatNumbers(state, appendThroughToChars);
}

BENCHMARK(BM_AppendFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendFixedArg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendFixedFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLinesFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableContent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableContentFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataFileContent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataFileContentFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    // No goal on the lines: the floor shows what the formatting costs against
    // plain snprintf, and the per-line time is in the table above.
    const double numbers = double(dataFileNumbers().size());
    // Benchmarks are found by name, so these strings must match the functions registered above.
    // Both number entries share one floor, which lets their ratios be compared with each other.
    runBenchmarks(
        { { "appendFixed, per number", "BM_AppendFixed", "BM_AppendFixedFloor", 0, numbers },
            { "QString::arg, per number", "BM_AppendFixedArg", "BM_AppendFixedFloor", 0, numbers },
            { "tableLines, default shot, per line", "BM_TableLines", "BM_TableLinesFloor", 0,
                kLines },
            { "tableContent, default shot, per line", "BM_TableContent", "BM_TableContentFloor", 0,
                kLines },
            { "dataFileContent, default shot, per line", "BM_DataFileContent",
                "BM_DataFileContentFloor", 0, kLines } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
