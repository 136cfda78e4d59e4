#include "bench_support.h"
#include "chartfile.h"
#include "chartlayout.h"
#include "gui_bench.h"
#include "rangecard.h"
#include "rangecardfile.h"
#include "shot.h"
#include "trajectorychart.h"

#include <QGuiApplication>

namespace {

// The card and the chart are drawn from the same flown shot: the default
// one with a cross wind, so that every column has figures.
const Shot &cardShot()
{
    static const Shot shot = [] {
        Shot windy;
        windy.mCrossWind = 10;
        return windy;
    }();
    return shot;
}

const Flight &cardFlight()
{
    static const Flight flight = cardShot().fly(SampleGrid::Yards);
    return flight;
}

// The card vellaro-table draws by default, with clicks: its rows, the
// point-blank summary, and the page as PDF.
void BM_RangeCardPdf(benchmark::State &state)
{
    CardSettings settings;
    settings.click = Click();
    settings.date = QDate(2026, 12, 17);
    const QPageSize paper(QPageSize::A4);
    const QFont font = QGuiApplication::font();
    for (auto _ : state) {
        const RangeCard card
            = makeRangeCard(cardShot(), cardFlight(), settings, UnitSystem::Imperial);
        benchmark::DoNotOptimize(rangeCardFileContent(CardFormat::Pdf, card, paper, font));
    }
}

// The floor: the chart of the same shot as vellaro-table's --chart draws it
// into a PDF, its samples taken from the shot as well.
void BM_ChartPdf(benchmark::State &state)
{
    const ChartLook look { QGuiApplication::palette(), QGuiApplication::font() };
    for (auto _ : state) {
        TrajectoryChart chart;
        chart.addShot(cardShot(), cardFlight());
        benchmark::DoNotOptimize(
            chartFileContent(ChartFormat::Pdf, chart, look, QSize(960, 720), 1));
    }
}

BENCHMARK(BM_RangeCardPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    setUpGuiBenchmark();
    int applicationArgc = 1;
    QGuiApplication application(applicationArgc, argv);
    if (!initializeBenchmarks(argc, argv))
        return 2;
    RatioSummary summary;
    runBenchmarks({ { "range card PDF, against the chart's PDF of the same shot", "BM_RangeCardPdf",
                      "BM_ChartPdf", 1.5 } },
        summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
