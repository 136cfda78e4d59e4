#include "bench_support.h"
#include "gui_bench.h"
#include "vellaro.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTextBrowser>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<QMainWindow> showWindow()
{
    auto window = std::make_unique<Vellaro>();
    window->show();
    processUntilIdle();
    return window;
}

// The least a main window with a results pane can cost: nothing but an empty
// text browser, at the window's size.
std::unique_ptr<QMainWindow> showFloor()
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QTextBrowser);
    window->resize(660, 420);
    window->show();
    processUntilIdle();
    return window;
}

template <typename Show> void startup(benchmark::State &state, Show show)
{
    for (auto _ : state) {
        auto window = show();
        state.PauseTiming();
        window.reset();
        processUntilIdle();
        state.ResumeTiming();
    }
}

void BM_StartupWindow(benchmark::State &state)
{
    startup(state, showWindow);
}

void BM_StartupFloor(benchmark::State &state)
{
    startup(state, showFloor);
}

// Process CPU time: the style's frames are painted partly on Qt's thread pool.
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_StartupFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// CPU time this process has used, in seconds: every thread, user and system.
double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct ProbeResult {
    double cpu = 0;      // s, construction to idle
    double cpuTotal = 0; // s, the process's whole CPU time at idle, loading included
    double wall = 0;     // s, construction to idle
    double peak = 0;     // bytes
};

// One start in this fresh process: the window (or the floor) built and shown
// until the event loop is idle. Prints what it cost.
int probe(int argc, char **argv, const std::string &mode)
{
    QApplication application(argc, argv);
    const double cpuStart = processCpuSeconds();
    const Clock::time_point start = Clock::now();
    auto window = mode == "window" ? showWindow() : showFloor();
    const double wall = secondsSince(start);
    const double cpuTotal = processCpuSeconds();
    std::printf(
        "probe %.9f %.9f %.9f %.0f\n", cpuTotal - cpuStart, cpuTotal, wall, peakResidentBytes());
    return 0;
}

bool runProbe(const QString &mode, ProbeResult &result)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--probe=") + mode });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 5 || fields[0] != "probe")
        return false;
    result = { fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(),
        fields[4].toDouble() };
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Starts fresh processes by turns, window then floor, so drift hits both.
void runProbes(int count, RatioSummary &summary)
{
    std::vector<ProbeResult> results[2];
    const QString modes[2] = { QStringLiteral("window"), QStringLiteral("floor") };
    for (int i = 0; i < count; ++i) {
        for (int m = 0; m < 2; ++m) {
            ProbeResult result;
            if (!runProbe(modes[m], result)) {
                summary.addNote("a start-up probe failed; no fresh-process figures");
                return;
            }
            results[m].push_back(result);
        }
    }
    // CPU and wall time only grow with interference from the rest of the
    // machine, so the least of each is the figure; peak memory barely varies
    // and takes the median.
    const auto pick = [&](int m, double ProbeResult::*field, bool least) {
        std::vector<double> values;
        for (const ProbeResult &result : results[m])
            values.push_back(result.*field);
        return least ? *std::min_element(values.begin(), values.end()) : median(values);
    };
    const auto add
        = [&](const char *label, double ProbeResult::*field, double goal, Measured quantity) {
              const bool least = quantity == Measured::Time;
              summary.add({ label, pick(0, field, least), pick(1, field, least), goal, quantity });
          };
    add("start-up, fresh process, construct to idle", &ProbeResult::cpu, 1.20, Measured::Time);
    add("start-up, fresh process, all CPU to idle", &ProbeResult::cpuTotal, 0, Measured::Time);
    add("start-up, fresh process, wall construct-idle", &ProbeResult::wall, 0, Measured::Time);
    add("start-up, fresh process, peak resident", &ProbeResult::peak, 1.10, Measured::Memory);
    summary.addNote(std::to_string(count)
        + " fresh processes each, started by turns: least CPU and wall time, median peak"
          " resident (VmHWM)");
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = takeOption(&argc, argv, "probe", "");
    const int probes = std::stoi(takeOption(&argc, argv, "probes", "11"));
    setUpGuiBenchmark();
    if (mode == "window" || mode == "floor")
        return probe(argc, argv, mode);
    if (!mode.empty()) {
        std::fprintf(stderr, "--probe takes window or floor\n");
        return 2;
    }

    if (!initializeBenchmarks(argc, argv))
        return 2;
    QApplication application(argc, argv);
    RatioSummary summary;
    runBenchmarks({ { "start-up, in-process repeat, construct to idle", "BM_StartupWindow",
                      "BM_StartupFloor", 1.20 } },
        summary);
    if (probes > 0)
        runProbes(probes, summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
