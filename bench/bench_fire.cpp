#include "bench_support.h"
#include "gui_bench.h"
#include "report.h"
#include "shot.h"
#include "vellaro.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QTextBrowser>

#include <cstdio>
#include <memory>

namespace {

QPushButton *fireButton(Vellaro &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("mRunSimulation"));
}

QTextBrowser *resultsPane(Vellaro &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("mShowResults"));
}

// A bare pane set up as the window's results pane, shown at the same size so
// both paint the same area.
std::unique_ptr<QTextBrowser> barePane(QSize size)
{
    auto pane = std::make_unique<QTextBrowser>();
    pane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pane->setLineWrapMode(QTextEdit::NoWrap);
    pane->resize(size);
    pane->show();
    processUntilIdle();
    return pane;
}

// From the click on FIRE! to the results pane laid out and painted.
void BM_Fire(benchmark::State &state)
{
    Vellaro window;
    window.show();
    processUntilIdle();
    QPushButton *fire = fireButton(window);
    QTextBrowser *pane = resultsPane(window);
    for (auto _ : state) {
        fire->click();
        processUntilLaidOut(pane);
    }
}

// The same computation and the same text set into a bare pane in one call.
void BM_FireFloor(benchmark::State &state)
{
    Vellaro window;
    window.show();
    processUntilIdle();
    fireButton(window)->click();
    processUntilLaidOut(resultsPane(window));
    const QString shown = resultsPane(window)->toPlainText();
    Shot shot = window.shot();
    auto pane = barePane(resultsPane(window)->size());
    window.hide();
    processUntilIdle();

    shot.computeTrajectory();
    pane->setPlainText(tableLines(shot).join(QLatin1Char('\n')));
    if (pane->toPlainText() != shown) {
        state.SkipWithError("the floor's pane does not show the window's text");
        return;
    }
    for (auto _ : state) {
        shot.computeTrajectory();
        pane->setPlainText(tableLines(shot).join(QLatin1Char('\n')));
        processUntilLaidOut(pane.get());
    }
}

// Process CPU time: some of the painting runs on Qt's thread pool.
BENCHMARK(BM_Fire)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FireFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    setUpGuiBenchmark();
    QApplication application(argc, argv);
    RatioSummary summary;
    runBenchmarks(
        { { "FIRE!, click to pane laid out", "BM_Fire", "BM_FireFloor", 1.20 } }, summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
