#include "bench_support.h"
#include "report.h"
#include "shot.h"

#include <cstdio>

namespace {

// Lines in the pane and in the data file for the default shot, header included.
constexpr double kLines = 136;

Shot defaultShot()
{
    Shot shot;
    shot.updateDensityRatio();
    shot.computeTrajectory();
    return shot;
}

// The same pane lines through std::snprintf: what formatting them costs
// without QString::arg's chain of intermediate strings.
QStringList tableLinesFloor(const Shot &shot)
{
    QStringList lines;
    lines.reserve(136);
    lines.append(tableHeader());
    forEachSampledYard(int(shot.mVelocities.size()), [&](int yard) {
        if (!(shot.mVelocities[yard] > 0))
            return;
        const RowValues row = rowValues(shot, yard);
        char text[128];
        const int length
            = std::snprintf(text, sizeof text, "%10d %10.0f %10.0f %10.1f %10.1f %10.3f", yard,
                row.speed, row.energy, row.path, row.drift, row.time);
        lines.append(QString::fromLatin1(text, length));
    });
    return lines;
}

QByteArray dataFileContentFloor(const Shot &shot)
{
    QByteArray out;
    out.reserve(136 * 40);
    out += "Yards\tVelocity\tFpe\tDrop\tDrift\tTOF\n";
    forEachSampledYard(int(shot.mVelocities.size()), [&](int yard) {
        const RowValues row = rowValues(shot, yard);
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
    const Shot shot = defaultShot();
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

qsizetype paneLines(const QStringList &lines)
{
    return lines.size();
}

qsizetype fileLines(const QByteArray &content)
{
    return content.count('\n');
}

void BM_TableLines(benchmark::State &state)
{
    formatLines(state, tableLines, paneLines);
}

void BM_TableLinesFloor(benchmark::State &state)
{
    if (tableLinesFloor(defaultShot()) != tableLines(defaultShot())) {
        state.SkipWithError("snprintf does not give the pane's text");
        return;
    }
    formatLines(state, tableLinesFloor, paneLines);
}

void BM_DataFileContent(benchmark::State &state)
{
    formatLines(state, dataFileContent, fileLines);
}

void BM_DataFileContentFloor(benchmark::State &state)
{
    if (dataFileContentFloor(defaultShot()) != dataFileContent(defaultShot())) {
        state.SkipWithError("snprintf does not give the data file's text");
        return;
    }
    formatLines(state, dataFileContentFloor, fileLines);
}

BENCHMARK(BM_TableLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLinesFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataFileContent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataFileContentFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    // No goal on these: the floor shows what the formatting costs over plain
    // snprintf, and the per-line time is in the table above.
    runBenchmarks({ { "tableLines, default shot, per line", "BM_TableLines", "BM_TableLinesFloor",
                        0, kLines },
                      { "dataFileContent, default shot, per line", "BM_DataFileContent",
                          "BM_DataFileContentFloor", 0, kLines } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
