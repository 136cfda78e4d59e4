#include "bench_support.h"
#include "chartwindow.h"
#include "gui_bench.h"
#include "report.h"
#include "shot.h"
#include "vellaro.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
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

    const auto lines
        = [&shot] { return tableLines(shot, shot.fly(SampleGrid::Yards), UnitSystem::Imperial); };
    pane->setPlainText(lines().join(QLatin1Char('\n')));
    if (pane->toPlainText() != shown) {
        state.SkipWithError("the floor's pane does not show the window's text");
        return;
    }
    for (auto _ : state) {
        pane->setPlainText(lines().join(QLatin1Char('\n')));
        processUntilLaidOut(pane.get());
    }
}

// As BM_Fire, with six muzzle velocities in turn, so that the chart holds six
// different trajectories, each click adding one and dropping the oldest. The
// velocity is entered outside the timing.
void fireDifferentShots(benchmark::State &state, bool chartOpen)
{
    Vellaro window;
    window.show();
    processUntilIdle();
    if (chartOpen)
        window.findChild<QAction *>(QStringLiteral("mActShowChart"))->trigger();
    QPushButton *fire = fireButton(window);
    QTextBrowser *pane = resultsPane(window);
    auto *velocity = window.findChild<QLineEdit *>(QStringLiteral("mEditVelocity"));
    int shot = 0;
    const auto enterNextVelocity = [&] {
        velocity->setText(QString::number(1100 + 100 * (shot++ % 6)));
        velocity->setModified(true);
        emit velocity->editingFinished();
    };
    for (int k = 0; k < 6; ++k) {
        enterNextVelocity();
        fire->click();
    }
    processUntilLaidOut(pane);
    auto *chart = window.findChild<ChartWindow *>();
    if (!chart || chart->chart().shots().size() != 6 || chart->isVisible() != chartOpen) {
        state.SkipWithError("the chart window does not hold six shots as it should");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        enterNextVelocity();
        processUntilIdle();
        state.ResumeTiming();
        fire->click();
        processUntilLaidOut(pane);
    }
}

void BM_FireChartClosed(benchmark::State &state)
{
    fireDifferentShots(state, false);
}

void BM_FireChartOpen(benchmark::State &state)
{
    fireDifferentShots(state, true);
}

// Process CPU time: some of the painting runs on Qt's thread pool.
BENCHMARK(BM_Fire)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FireFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FireChartClosed)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_FireChartOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!initializeBenchmarks(argc, argv))
        return 2;
    setUpGuiBenchmark();
    QApplication application(argc, argv);
    RatioSummary summary;
    runBenchmarks({ { "FIRE!, click to pane laid out", "BM_Fire", "BM_FireFloor", 1.20 },
                      { "FIRE! with the chart window open, against it closed", "BM_FireChartOpen",
                          "BM_FireChartClosed", 1.25 } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
