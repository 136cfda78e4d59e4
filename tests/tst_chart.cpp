/*
 * Flies shots or builds them from given numbers, adds them to a trajectory chart, and compares
 * what the chart reports and draws with the flight's own series. The helpers at the top make the
 * shots. writeSvg then writes a chart to a file, reads the drawing back and lays the same chart
 * out again, so that points in pixels can be turned back into yards and inches. Tests with a table
 * get their rows from the slot of the same name ending in _data, matched by column name. Charts
 * and temporary directories are local to each test, so no test depends on what another left
 * behind.
 */
#include "chartfile.h"
#include "chartlayout.h"
#include "flownshot.h"
#include "svgdrawing.h"
#include "trajectorychart.h"
#include "wildshot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Velocity in ft/s, wind in mph and sight-in distance in yards. The rows below fill it by
// position, so the order of the fields matters: { 2600, 20, 100 } is 2600 ft/s in a 20 mph wind,
// sighted in at 100 yd.
struct ShotSetup {
    double velocity = 1400;
    double wind = 0;
    double aim = 50;
};

FlownShot flown(const ShotSetup &setup)
{
    Shot shot;
    shot.mMuzzleVelocity = setup.velocity;
    shot.mCrossWind = setup.wind;
    shot.mAimDistance = setup.aim;
    return flownShot(shot);
}

// The braces fill the first field of ShotSetup, so the wind stays 0 and the sight-in distance 50
// yd.
FlownShot flownAt(double velocity)
{
    return flown({ velocity });
}

// Passes on the shot and its flight but not the units held beside them; the chart has its own
// units, set with setUnits.
void addShot(TrajectoryChart &chart, const FlownShot &flown)
{
    chart.addShot(flown.shot, flown.flight);
}

// Goes round TrajectoryChart, so that samples, zeros and the highest point can be tested without a
// chart.
ChartShot chartShotOf(const FlownShot &flown)
{
    return chartShot(flown.shot, flown.flight, flown.units);
}

// A shot whose path against the line of sight is the given list: no sight
// height and a level bore, so the path is minus the drop. Its samples are
// 2 ms apart and the last comes at the flight's last step, 1.999 s, as a
// flight that was not cut short ends.
FlownShot shotWithPath(const QList<double> &path, const QList<double> &speeds = {})
{
    // The shot's other values stay at their defaults, so it is named in a legend or description
    // like any default shot.
    FlownShot shot;
    shot.shot.mSightHeight = 0;
    shot.flight.mSightSlope = 0;
    for (int k = 0; k < path.size(); ++k) {
        // The steady 1000 ft/s neither stalls nor gains speed, so a row without speeds of its own
        // ends as its path alone decides. A list of speeds must be at least as long as the path.
        shot.flight.mVelocities.append(speeds.isEmpty() ? 1000 : speeds[k]);
        // With no sight height and no slope, the path is 0 - (0 + drop), so a drop of -3 gives a
        // path of 3.
        shot.flight.mDrops.append(-path[k]);
        shot.flight.mDrifts.append(0);
        // Counted back from the end: three samples come at 1.995, 1.997 and 1.999 s. A series of
        // one sample has it at 1.999 s.
        shot.flight.mTimes.append(1.999 - (path.size() - 1 - k) * 0.002);
    }
    return shot;
}

// The path at a yard, as the results table defines it.
double pathAt(const FlownShot &shot, int yard)
{
    // The rise of the bore line over the distance, less the sight height and the drop. At yard 0
    // the first term vanishes, which leaves the muzzle below the line of sight by the sight height
    // and any drop there. The yard is an index into the series and must lie within it.
    return yard * shot.flight.mSightSlope - (shot.shot.mSightHeight + shot.flight.mDrops[yard]);
}

// A speed that is not a number fails the comparison and is not counted. The count runs over the
// whole series, so it equals the points of a drawn line as long as no speed above zero follows the
// place where the shot ended.
int samplesAboveZeroSpeed(const FlownShot &shot)
{
    int count = 0;
    for (double speed : shot.flight.mVelocities)
        count += speed > 0 ? 1 : 0;
    return count;
}

// Palette and font come from the application object, so this may be called only once that exists,
// as it does while the test slots run.
ChartLook testLook()
{
    return { QGuiApplication::palette(), QGuiApplication::font() };
}

// Used both for writing the file and for laying the chart out again in writeSvg. With two
// different sizes, yardAt and pathAt would turn pixels into wrong values.
constexpr QSize kSize(800, 600);

// Writes the chart as SVG and reads it back, with the layout it was drawn by
// to turn its points back into yards and inches.
struct WrittenSvg {
    // What readSvg found in the file: lines, circles, rectangles, polygons, texts and the
    // background.
    SvgDrawing drawing;
    // The path panel's plot in pixels and the ends of its axis. pathAt therefore holds for points
    // of the path panel and not for those of drift or speed.
    ChartLayout::PanelGeometry path;
    // The yard at the right edge of the plot, which may lie beyond the end of a flight. On a
    // metric chart it is a metre.
    double lastYard = 0;
    // Filled from the file by nonFiniteCoordinates; the tests expect it to be empty.
    QStringList nonFinite; // attributes

    // The axis starts at 0 on the plot's left edge. With a plot from x = 50 to 750 and a last yard
    // of 200, x = 400 gives 350 / 700 * 200 = 100 yd.
    double yardAt(double x) const { return (x - path.plot.left()) / path.plot.width() * lastYard; }
    // Pixels count downwards and the path upwards, so the height is measured from the plot's
    // bottom. With an axis from -10 to 10 in over 200 px, a point 50 px above the bottom is at -10
    // + 50 / 200 * 20 = -5 in.
    double pathAt(double y) const
    {
        return path.low + (path.plot.bottom() - y) / path.plot.height() * (path.high - path.low);
    }
    // SVG keeps six digits; a hundredth of a pixel is well within them.
    double yardTolerance() const { return 0.01 * lastYard / path.plot.width(); }
    // A hundredth of a pixel in the units of the path axis: 600 in over 300 px gives 0.02 in.
    double pathTolerance() const { return 0.01 * (path.high - path.low) / path.plot.height(); }
};

// Writes, reads back and lays out again with the same look, size and last yard. The file name is
// fixed, so a second call with the same directory writes to the same name; the result of the first
// call stays valid because it holds what was read and not the file.
WrittenSvg writeSvg(const TrajectoryChart &chart, const QTemporaryDir &dir)
{
    const QString fileName = dir.filePath(QStringLiteral("chart.svg"));
    // QVERIFY and QCOMPARE return without a value on failure and so cannot be used in a function
    // that returns a struct. A failed write is logged with its reason instead.
    const Outcome<void> written = writeChartFile(fileName, chart, testLook(), kSize, 1);
    if (!written)
        qWarning("SVG not written: %s", qPrintable(written.reason()));
    // The file is drawn at 96 dots per inch; the same layout on an image of
    // that resolution tells where each panel went.
    QImage device(1, 1, QImage::Format_ARGB32);
    // QImage takes whole dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780. The resolution
    // matters because the size of text in pixels, and with it the room left for the plots, depends
    // on it.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const ChartLayout layout(
        chart, testLook(), QRectF(QPointF(0, 0), QSizeF(kSize)), &device, chart.lastYardShown());
    // The order is that of the fields of WrittenSvg. The geometry is returned by itself, as the
    // layout and its device end with this function.
    return { readSvg(fileName), layout.geometry(ChartPanel::Path), layout.lastYard(),
        nonFiniteCoordinates(fileName) };
}

// One shot on a fresh chart, with no range or vital zone set by the test.
WrittenSvg writeSvg(const FlownShot &shot, const QTemporaryDir &dir)
{
    TrajectoryChart chart;
    addShot(chart, shot);
    return writeSvg(chart, dir);
}

} // namespace

// Lets these types travel through QVariant, which addColumn and QFETCH use. The macro specialises
// a template of the global namespace and so has to stand outside the unnamed one above.
Q_DECLARE_METATYPE(ShotSetup)
Q_DECLARE_METATYPE(FlownShot)
Q_DECLARE_METATYPE(ChartShotEnd)
Q_DECLARE_METATYPE(UnitSystem)

class TestChart : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data is not
    // a test: it fills the table for the slot of the same name, which then runs once for each row.
    void samplesAndMarks_data();
    void samplesAndMarks();
    void realShotsEndWhereTheyShould_data();
    void realShotsEndWhereTheyShould();
    void aWildShotSpoilsNoOther();
    void aShotOfOneSampleShowsItsPoint();
    void rangeFitsEveryPanel_data();
    void rangeFitsEveryPanel();
    void bandShadesTheVitalZone();
    void legendNamesTheValuesThatDiffer_data();
    void legendNamesTheValuesThatDiffer();
    void description_data();
    void description();
    void pathLineMapsBackToTheSeries_data();
    void pathLineMapsBackToTheSeries();
    void zeroMarkersWhereThePathCrosses_data();
    void zeroMarkersWhereThePathCrosses();
    void oneLinePerShot_data();
    void oneLinePerShot();
    void keepsTheLastShots_data();
    void keepsTheLastShots();
    void followsThePalette_data();
    void followsThePalette();
    void readoutAtTheTablesYards_data();
    void readoutAtTheTablesYards();
    void metricChartOnTheMetricSeries();
    void switchingUnitsFliesEveryShotAgain();
    void pngOfTheSizeAsked_data();
    void pngOfTheSizeAsked();
    void formatByExtension_data();
    void formatByExtension();
    void writeFailureGivesAReason();
};

void TestChart::samplesAndMarks_data()
{
    QTest::addColumn<QList<double>>("path");
    QTest::addColumn<QList<double>>("speeds");
    QTest::addColumn<QList<int>>("yards");
    QTest::addColumn<double>("nearZero"); // NaN: none
    QTest::addColumn<double>("farZero");
    QTest::addColumn<int>("highestYard"); // -1: none
    QTest::addColumn<ChartShotEnd>("end");
    // Serves two ends: in the zero columns it says that no zero is expected, in a list of speeds
    // it is a speed that is not a number.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using End = ChartShotEnd;
    // Between yard 1 at -1 and yard 2 at 3 the line is met a quarter of the way, at 1.25. Between
    // yard 4 at 1 and yard 5 at -3 it is again a quarter, at 4.25.
    QTest::newRow("rises through the line and falls back")
        << QList<double> { -2, -1, 3, 2, 1, -3 } << QList<double>()
        << QList<int> { 0, 1, 2, 3, 4, 5 } << 1.25 << 4.25 << 2 << End::Flown;
    // The zero falls on the sample itself and is marked once. The path does not come down again,
    // so there is no far zero, and the highest point is the last sample.
    QTest::newRow("rises onto the line at a sample and on")
        << QList<double> { -1, 0, 1 } << QList<double>() << QList<int> { 0, 1, 2 } << 1.0 << none
        << 2 << End::Flown;
    // Coming up to the line and leaving it downwards at the same sample gives a near and a far
    // zero at one place. A path of exactly 0 is not above the line, so there is no highest point.
    QTest::newRow("touches the line at a sample")
        << QList<double> { -1, 0, -1 } << QList<double>() << QList<int> { 0, 1, 2 } << 1.0 << 1.0
        << -1 << End::Flown;
    // The highest sample, -1 at the muzzle, does not count as a highest point, since it lies below
    // the line of sight.
    QTest::newRow("never reaches the line")
        << QList<double> { -1, -2, -3 } << QList<double>() << QList<int> { 0, 1, 2 } << none << none
        << -1 << End::Flown;
    // The table skips these rows; the chart ends the shot there, since a
    // ball does not fly on once stopped, and bridges no zero.
    QTest::newRow("a speed not above zero ends the shot, stalled")
        << QList<double> { -1, -1, 5, 5, 5, -1 }
        << QList<double> { 900, 800, 0, std::numeric_limits<double>::quiet_NaN(), -5, 700 }
        << QList<int> { 0, 1 } << none << none << -1 << End::Stalled;
    // The path goes from -1 to 1 between yards 0 and 1, yet no zero is expected: yard 1 is not
    // kept, so there is no pair of samples to cross between.
    QTest::newRow("a speed that is not a number ends it, diverged")
        << QList<double> { -1, 1, 2 } << QList<double> { 900, none, 800 } << QList<int> { 0 }
        << none << none << -1 << End::Diverged;
    // The finite value at yard 3 does not bring the shot back; the samples stop at the first one
    // that is not finite.
    QTest::newRow("a path that is not finite ends it, diverged")
        << QList<double> { -1, -2, -inf, -4 } << QList<double>() << QList<int> { 0, 1 } << none
        << none << -1 << End::Diverged;
    // Gravity adds at most 32.174 ft/s each second, 0.064 ft/s in 2 ms.
    QTest::newRow("faster than gravity can make it, diverged")
        << QList<double> { -1, -2, -3 } << QList<double> { 1000, 1000.06, 1000.13 }
        << QList<int> { 0, 1 } << none << none << -1 << End::Diverged;
    // With one sample there are no neighbours to cross between. Its time is that of the flight's
    // last step, so the shot counts as flown to the end and not as stalled.
    QTest::newRow("a single sample") << QList<double> { -1 } << QList<double>() << QList<int> { 0 }
                                     << none << none << -1 << End::Flown;
}

// Tests one ChartShot built from a given path: first how it ended, then which yards were kept,
// then the zeros and the highest point.
void TestChart::samplesAndMarks()
{
    QFETCH(QList<double>, path);
    QFETCH(QList<double>, speeds);
    QFETCH(QList<int>, yards);
    QFETCH(double, nearZero);
    QFETCH(double, farZero);
    QFETCH(int, highestYard);
    QFETCH(ChartShotEnd, end);
    const ChartShot shot = chartShotOf(shotWithPath(path, speeds));
    // In the gravity row the first step gains 0.06 ft/s, which is under the limit of 0.064, and
    // the second gains 0.07, which is over it. So yards 0 and 1 are kept and yard 2 ends the shot.
    QCOMPARE(shot.end, end);
    QList<int> sampled;
    for (const ChartSample &sample : shot.samples) {
        sampled.append(sample.yard);
        // Looked up by the sample's own yard and not by its place in the list, so a skipped yard
        // cannot shift the comparison.
        QCOMPARE(sample.path, path[sample.yard]);
    }
    QCOMPARE(sampled, yards);
    QCOMPARE(shot.nearZero.has_value(), !std::isnan(nearZero));
    // The line before has compared whether a zero is there at all, so the value is read only when
    // the optional holds one.
    if (shot.nearZero)
        QCOMPARE(*shot.nearZero, nearZero);
    QCOMPARE(shot.farZero.has_value(), !std::isnan(farZero));
    if (shot.farZero)
        QCOMPARE(*shot.farZero, farZero);
    // Yards start at 0, so -1 cannot be mistaken for one, and both sides use it for no highest
    // point.
    QCOMPARE(shot.highest ? shot.highest->yard : -1, highestYard);
}

void TestChart::realShotsEndWhereTheyShould_data()
{
    QTest::addColumn<FlownShot>("shot");
    QTest::addColumn<ChartShotEnd>("end");
    QTest::addColumn<int>("samples"); // -1: every sample of the series
    // A weight of 0 keeps the one that goes with the calibre. The calibre must be set before the
    // weight, since setCaliber sets the ball's weight too and would overwrite one given earlier.
    const auto shot
        = [](double velocity, double caliber, double weight, double wind, BallisticModel model) {
              Shot flown;
              flown.setCaliber(caliber);
              if (weight > 0)
                  flown.mWeight = weight;
              flown.mMuzzleVelocity = velocity;
              flown.mCrossWind = wind;
              flown.mModel = model;
              return flownShot(flown);
          };
    const BallisticModel classic = BallisticModel::Classic;
    const BallisticModel pointMass = BallisticModel::PointMass;
    QTest::newRow("default shot") << shot(1400, 0.5, 0, 0, classic) << ChartShotEnd::Flown << -1;
    QTest::newRow("100 ft/s") << shot(100, 0.5, 0, 0, classic) << ChartShotEnd::Flown << -1;
    QTest::newRow("4000 ft/s in a 60 mph wind")
        << shot(4000, 0.5, 0, 60, classic) << ChartShotEnd::Flown << -1;
    QTest::newRow("light fast ball")
        << shot(4000, 0.05, 1, 0, classic) << ChartShotEnd::Flown << -1;
    QTest::newRow("point mass, default shot")
        << shot(1400, 0.5, 0, 0, pointMass) << ChartShotEnd::Flown << -1;
    QTest::newRow("point mass, 100 ft/s, heavy ball")
        << shot(100, 1.5, 0, 0, pointMass) << ChartShotEnd::Flown << -1;
    QTest::newRow("point mass, 4000 ft/s in a 60 mph wind")
        << shot(4000, 0.5, 0, 60, pointMass) << ChartShotEnd::Flown << -1;
    // Stops 1 yd out, 48 ms into the flight, at 14 ft/s; the heavier ball
    // crawls past 4 yd at about 0.7 s and no farther.
    QTest::newRow("stops a yard out")
        << shot(300, 0.75, 1, 0, classic) << ChartShotEnd::Stalled << 2;
    // 1302 ft/s at the muzzle, then 3.3e120 ft/s.
    QTest::newRow("runs away after the muzzle")
        << flownShot(wildShot()) << ChartShotEnd::Diverged << 1;
}

// Flies real shots at the edges of what can be entered, slow, fast, light and windy, and tests
// that they are cut short only where the table says so.
void TestChart::realShotsEndWhereTheyShould()
{
    QFETCH(FlownShot, shot);
    QFETCH(ChartShotEnd, end);
    QFETCH(int, samples);
    const ChartShot drawn = chartShotOf(shot);
    QCOMPARE(drawn.end, end);
    // With -1 every sample of the series must be kept, whatever its length. The stalled shot keeps
    // 2, at yards 0 and 1, and the runaway one keeps the muzzle alone.
    QCOMPARE(drawn.samples.size(), samples < 0 ? shot.flight.mVelocities.size() : samples);
}

// One diverged shot beside five ordinary ones must not stretch the axes, put unbounded numbers
// into the file or leave the others flattened.
void TestChart::aWildShotSpoilsNoOther()
{
    TrajectoryChart chart;
    for (double velocity : { 1000, 1100, 1200, 1300, 1400 })
        addShot(chart, flownAt(velocity));
    // Taken before the wild shot is added, so that the next comparison shows whether it moved the
    // end of the axis.
    const double farthest = chart.farthestYard();
    addShot(chart, flownShot(wildShot()));
    QCOMPARE(chart.farthestYard(), farthest);
    QVERIFY2(chart.legendNames().last().endsWith(QStringLiteral(" (diverged)")),
        qPrintable(chart.legendNames().last()));
    // The suffix is the only thing in these names that brings a parenthesis, so a name without one
    // is that of a shot that flew to its end.
    QVERIFY(!chart.legendNames().first().contains(QLatin1Char('(')));

    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(chart, dir);
    QCOMPARE(svg.nonFinite, QStringList());
    // Tick labels of a few digits, not of a hundred.
    for (const QString &text : svg.drawing.texts) {
        // Names and titles do not convert to a number and pass. A tick label does convert and may
        // have six characters at most; an axis stretched to 1e120 would need far more.
        bool number = false;
        text.toDouble(&number);
        QVERIFY2(!number || text.size() <= 6, qPrintable(text));
    }
    // The five ordinary path lines fill their panel, from the muzzle down to
    // the bottom, as they would without the wild shot.
    const QList<SvgLine> series = seriesLines(svg.drawing);
    // Three panels of five lines. The wild shot adds none, as one sample makes no line. The path
    // panel's lines come first, shot by shot, so 0 to 4 are the five paths.
    QCOMPARE(series.size(), 3 * 5);
    for (int i = 0; i < 5; ++i) {
        const double height = heightOf(series[i].points);
        QVERIFY2(height > 0.6 * svg.path.plot.height(),
            qPrintable(QStringLiteral("shot %1 spans %2 px").arg(i).arg(height)));
    }
    // Its one sample ends in a diamond in each panel; the first at the muzzle,
    // on the path of -1 in that every shot starts from.
    QCOMPARE(svg.drawing.polygons.size(), 3);
    // The polygons come in the order of the panels, so the first belongs to the path panel and may
    // be read with pathAt.
    const QList<QPointF> &diamond = svg.drawing.polygons.first().points;
    QCOMPARE(diamond.size(), 4);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre whichever corner
    // the drawing starts from.
    const QPointF centre = (diamond[0] + diamond[2]) / 2;
    QVERIFY(std::abs(svg.yardAt(centre.x())) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.pathAt(centre.y()) + 1) <= svg.pathTolerance());
}

// A single point has no extent in yards or in height. An axis fitted to it without some width
// would divide by zero, which would show as coordinates that are not finite.
void TestChart::aShotOfOneSampleShowsItsPoint()
{
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(shotWithPath({ -1 }), dir);
    QCOMPARE(svg.nonFinite, QStringList());
    // A line needs two points, so the diamond in each panel is all there is to see of this shot.
    QCOMPARE(seriesLines(svg.drawing).size(), 0);
    QCOMPARE(svg.drawing.polygons.size(), 3);
    const QList<QPointF> &diamond = svg.drawing.polygons.first().points;
    const QPointF centre = (diamond[0] + diamond[2]) / 2;
    QVERIFY(std::abs(svg.yardAt(centre.x())) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.pathAt(centre.y()) + 1) <= svg.pathTolerance());
}

void TestChart::rangeFitsEveryPanel_data()
{
    QTest::addColumn<int>("range"); // -1: the whole flight
    QTest::addColumn<int>("lastYard");
    // The default shot flies 413 samples, yards 0 to 412.
    QTest::newRow("whole flight") << -1 << 412;
    // An axis from 0 to 0 would have no width, so the last yard shown is at least 1.
    QTest::newRow("a range of 0 shows the first yard") << 0 << 1;
    QTest::newRow("100 yd") << 100 << 100;
    QTest::newRow("200 yd") << 200 << 200;
    QTest::newRow("400 yd") << 400 << 400;
    QTest::newRow("beyond the flight: the axis goes on, the lines stop") << 600 << 600;
}

// Draws two shots at several ranges and tests where the lines end and whether the path axis
// follows the range.
void TestChart::rangeFitsEveryPanel()
{
    QFETCH(int, range);
    QFETCH(int, lastYard);
    TrajectoryChart chart;
    addShot(chart, flownAt(1200));
    addShot(chart, flownAt(1400));
    // No range set means the whole flight, which is not the same as a range of 0, so the -1 of the
    // table becomes an empty optional.
    chart.setRange(range >= 0 ? std::optional<int>(range) : std::nullopt);
    QCOMPARE(chart.lastYardShown(), double(lastYard));
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(chart, dir);
    QCOMPARE(svg.nonFinite, QStringList());
    // Two samples a line: too few for the checks of the lines below.
    if (lastYard < 2)
        return;
    const QList<SvgLine> series = seriesLines(svg.drawing);
    QCOMPARE(series.size(), 6);
    // The samples run from yard 0 to the last yard, both counted: a range of 100 gives 101 points.
    // At 600 the flight's own 413 samples are fewer and decide.
    const int samples = std::min(lastYard + 1, int(flownAt(1400).flight.mVelocities.size()));
    QCOMPARE(series[1].points.size(), samples);
    // Every line stays within the plots' width and ends at the last yard
    // shown or at the end of its flight.
    const double right = svg.path.plot.right();
    // The path panel's right edge is the limit for the lines of drift and speed too, since the
    // panels share one range axis. The 0.01 px allows for the rounding in the file.
    for (const SvgLine &line : series) {
        for (const QPointF &point : line.points)
            QVERIFY2(point.x() <= right + 0.01, qPrintable(QString::number(point.x())));
    }
    QVERIFY(
        std::abs(svg.yardAt(series[1].points.last().x()) - (samples - 1)) <= svg.yardTolerance());
    // The path axis is fitted to the yards shown: the path lines fill most of
    // the panel's height.
    const double height = heightOf(series[0].points + series[1].points);
    // The height is taken over the points of both shots joined, so one flat line beside a steep
    // one does not fail. Were the axis fitted to the whole flight, a short range would fill only a
    // small part of it.
    QVERIFY2(height > 0.6 * svg.path.plot.height(),
        qPrintable(QStringLiteral("the paths span %1 px").arg(height)));
}

// Follows one chart through a 6 in zone, a 1 in zone, no zone and a cleared chart. The steps build
// on each other, so their order matters.
void TestChart::bandShadesTheVitalZone()
{
    TrajectoryChart chart;
    // The zone may be set before there is a shot. The band stays empty until then, because it is
    // worked out from a shot.
    chart.setVitalZone(6);
    QVERIFY(!chart.band());
    addShot(chart, flownAt(1400));
    // The default shot's point-blank range for a 6 in zone, as worked out by
    // an independent script: from the muzzle to 104 yd.
    QVERIFY(chart.band());
    // The zone is a full height, so 6 in reaches 3 in above and 3 in below the line of sight.
    QCOMPARE(chart.band()->halfZone, 3.0);
    QCOMPARE(chart.band()->nearLimit, 0);
    QCOMPARE(chart.band()->farLimit, 104);
    // The shot is sighted in at 50 yd, the band's sight-in is 89 yd: its path
    // is drawn dashed with the band, and the legend and the description say so.
    QCOMPARE(chart.band()->sightIn, 89);
    QCOMPARE(chart.band()->path.value(89), 0.0);
    QVERIFY2(chart.description().endsWith(QStringLiteral(
                 "Shaded: within ±3.0 in of the line of sight from 0 yd to 104 yd when "
                 "sighted in at 89 yd (the dashed path).")),
        qPrintable(chart.description()));

    // Ends beyond the far limit of 104 yd, so that the band's right edge lies inside the plot and
    // is not cut off by the end of the axis.
    chart.setRange(120);
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(chart, dir);
    QVERIFY(svg.drawing.texts.contains(QStringLiteral("±3.0 in")));
    // A rectangle from 0 to 104 yd and from +3 to -3 in.
    const auto band = std::find_if(
        svg.drawing.rects.cbegin(), svg.drawing.rects.cend(), [&](const SvgRect &rect) {
            // The rectangle is picked by its left and right edges alone; its top and bottom are
            // tested afterwards, so that a wrong height is reported as such and not as a missing
            // band.
            return std::abs(svg.yardAt(rect.rect.left())) <= svg.yardTolerance()
                && std::abs(svg.yardAt(rect.rect.right()) - 104) <= svg.yardTolerance();
        });
    // Has to come before the iterator is used below, since it is the end of the list if nothing
    // matched.
    QVERIFY(band != svg.drawing.rects.cend());
    QVERIFY(std::abs(svg.pathAt(band->rect.top()) - 3) <= svg.pathTolerance());
    QVERIFY(std::abs(svg.pathAt(band->rect.bottom()) + 3) <= svg.pathTolerance());
    // The band sits inside the path axis.
    QVERIFY(svg.path.high >= 3 && svg.path.low <= -3);
    QVERIFY(
        svg.drawing.texts.contains(QStringLiteral("sighted in at 89 yd for the shaded ±3.0 in")));
    // One dashed line on the path panel, on the line of sight at 89 yd and
    // within the band at 104 yd; the shot's own line is solid.
    int dashedPaths = 0;
    for (const SvgLine &line : svg.drawing.lines) {
        // Passes over solid lines and dashed ones of few points. A path with a point for each yard
        // has 121 of them over the range of 120 yd.
        if (line.dashes.isEmpty() || line.points.size() < 100)
            continue;
        ++dashedPaths;
        for (const QPointF &point : line.points) {
            const double yard = svg.yardAt(point.x());
            if (std::abs(yard - 89) <= svg.yardTolerance())
                QVERIFY(std::abs(svg.pathAt(point.y())) <= svg.pathTolerance());
            // The far limit is the last yard within the zone, so the path there may be close to -3
            // in but not below it.
            if (std::abs(yard - 104) <= svg.yardTolerance())
                QVERIFY(svg.pathAt(point.y()) >= -3 - svg.pathTolerance());
        }
    }
    QCOMPARE(dashedPaths, 1);

    // A 1 in zone: the shot as entered is the one sighted in at 50 yd, the
    // band runs from 7 yd to 57 yd (the same script). A range that ends at
    // the near limit still shows the band's edge and its ±0.5 in.
    chart.setVitalZone(1);
    QCOMPARE(chart.band()->nearLimit, 7);
    // The band is sighted in like the shot itself, so a second path would lie on the first and
    // none is given.
    QVERIFY(chart.band()->path.isEmpty());
    // At this range the band starts where the axis ends and has no width left, yet its height must
    // still be counted when the path axis is fitted.
    chart.setRange(7);
    const WrittenSvg nearLimit = writeSvg(chart, dir);
    QVERIFY(nearLimit.drawing.texts.contains(QStringLiteral("±0.5 in")));
    QVERIFY(nearLimit.path.high >= 0.5 && nearLimit.path.low <= -0.5);

    chart.setVitalZone(std::nullopt);
    QVERIFY(!chart.band());
    chart.setVitalZone(6);
    // Clearing removes the shots, and the band with them, but keeps the zone that was asked for.
    chart.clear();
    QVERIFY(!chart.band());
    QCOMPARE(chart.vitalZone(), std::optional<double>(6));
}

// Each row gives the shots and the names expected for them. Values that are the same in every shot
// are left out of the names.
void TestChart::legendNamesTheValuesThatDiffer_data()
{
    QTest::addColumn<QList<Shot>>("shots");
    QTest::addColumn<QStringList>("names");
    Shot small;
    small.setCaliber(0.45);
    // Two values are changed at once, so both must appear, for the default shot as well as for
    // this one.
    Shot windy;
    windy.mCrossWind = 10;
    windy.mTemperature = 40;
    Shot high;
    high.setAltitude(2000);
    Shot heavier;
    heavier.mWeight = 187.54; // shown as 187.5 all the same
    // A single shot has nothing to differ from, so it is named by these three values.
    QTest::newRow("one shot: calibre, weight and velocity")
        << QList<Shot> { Shot() }
        << QStringList { QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s") };
    QTest::newRow("velocities differ")
        << QList<Shot> { flownAt(1200).shot, flownAt(1400).shot }
        << QStringList { QStringLiteral("1200 ft/s"), QStringLiteral("1400 ft/s") };
    // One call changes two values: a ball's weight goes with the cube of its calibre, and 187.5 *
    // 0.9 * 0.9 * 0.9 is 136.7 gr.
    QTest::newRow("a calibre sets its ball's weight") << QList<Shot> {
        small, Shot()
    } << QStringList { QStringLiteral("0.45 in · 136.7 gr"), QStringLiteral("0.50 in · 187.5 gr") };
    QTest::newRow("wind and temperature") << QList<Shot> { Shot(), windy }
                                          << QStringList { QStringLiteral("wind 0 mph · 70 °F"),
                                                 QStringLiteral("wind 10 mph · 40 °F") };
    // Here too one call changes two values, since setAltitude also sets the temperature that goes
    // with the height.
    QTest::newRow("an altitude sets its temperature") << QList<Shot> { Shot(),
        high } << QStringList { QStringLiteral("0 ft · 70 °F"), QStringLiteral("2000 ft · 63 °F") };
    Shot measured;
    measured.mPressureSource = AirPressure::Station;
    measured.mPressure = 25.12;
    measured.mHumidity = 40;
    // Copied from the measured shot so that the pair differs in humidity alone; the shared
    // pressure then stays out of both names.
    Shot dry = measured;
    dry.mHumidity = 0;
    QTest::newRow("standard air against a measured one")
        << QList<Shot> { Shot(), measured }
        << QStringList { QStringLiteral("standard air"),
               QStringLiteral("station pressure 25.12 inHg · humidity 40 %") };
    QTest::newRow("humidities differ")
        << QList<Shot> { dry, measured }
        << QStringList { QStringLiteral("humidity 0 %"), QStringLiteral("humidity 40 %") };
    Shot pointMass;
    pointMass.mModel = BallisticModel::PointMass;
    QTest::newRow("models differ")
        << QList<Shot> { Shot(), pointMass }
        << QStringList { QStringLiteral("classic model"), QStringLiteral("point-mass model") };
    // All three bullets share model, drag function and length, so their names are left with the
    // twist. The slower one differs in rate and hand, which are told as one phrase.
    Shot bullet = pointMass;
    bullet.mDragFunction = DragFunction::G1;
    bullet.mBulletLength = 1;
    bullet.mTwist = 28;
    Shot slower = bullet;
    slower.mTwist = 48;
    slower.mTwistHand = TwistHand::Left;
    Shot unspun = bullet;
    unspun.mTwist = kNotGiven;
    QTest::newRow("twists differ")
        << QList<Shot> { bullet, slower, unspun }
        << QStringList { QStringLiteral("1:28 in right-hand twist"),
               QStringLiteral("1:48 in left-hand twist"), QStringLiteral("no twist") };
    // Rounded to one decimal, 187.54 reads 187.5 as well. With no difference to show, both shots
    // get the same full name that a single shot has.
    QTest::newRow("a difference the fields do not show names nothing")
        << QList<Shot> { Shot(), heavier }
        << QStringList { QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s"),
               QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s") };
}

// Tests the names twice, as the chart reports them and as they are written into the drawing, where
// each must be a text of its own.
void TestChart::legendNamesTheValuesThatDiffer()
{
    QFETCH(QList<Shot>, shots);
    QFETCH(QStringList, names);
    TrajectoryChart chart;
    for (const Shot &shot : shots)
        addShot(chart, flownShot(shot));
    QCOMPARE(chart.legendNames(), names);
    QTemporaryDir dir;
    const QStringList texts = writeSvg(chart, dir).drawing.texts;
    for (const QString &name : names)
        QVERIFY2(texts.contains(name), qPrintable(name));
}

void TestChart::description_data()
{
    QTest::addColumn<QList<FlownShot>>("shots");
    QTest::addColumn<QString>("description");
    QTest::newRow("empty") << QList<FlownShot>() << QStringLiteral("No shots fired yet.");
    // The zeros lie at 1.25 and 4.25 yd, as worked out for the same path above, and are told as
    // whole yards.
    QTest::newRow("both zeros and a highest point")
        << QList<FlownShot> { shotWithPath({ -2, -1, 3, 2, 1, -3 }) }
        << QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s: near zero at 1 yd, far zero at 4 yd, "
                          "highest 3.0 in above the line of sight at 2 yd.");
    FlownShot faster = shotWithPath({ -1, -2, -3 });
    // Changes the value the shot is named by and not its series, which was built before. The two
    // shots now differ in velocity, so the names shorten to that.
    faster.shot.mMuzzleVelocity = 1600;
    // The first path meets the line at 1 / 1.5 = 0.67 yd and again at 1 + 0.5 / 1.5 = 1.33 yd, and
    // both round to 1 yd.
    QTest::newRow("a second shot that never rises")
        << QList<FlownShot> { shotWithPath({ -1, 0.5, -1 }), faster }
        << QStringLiteral("1400 ft/s: near zero at 1 yd, far zero at 1 yd, highest 0.5 in above "
                          "the line of sight at 1 yd. 1600 ft/s: does not cross the line of sight, "
                          "never above the line of sight.");
}

void TestChart::description()
{
    QFETCH(QList<FlownShot>, shots);
    QFETCH(QString, description);
    TrajectoryChart chart;
    for (const FlownShot &shot : shots)
        addShot(chart, shot);
    QCOMPARE(chart.description(), description);
}

void TestChart::pathLineMapsBackToTheSeries_data()
{
    QTest::addColumn<ShotSetup>("setup");
    QTest::newRow("default shot") << ShotSetup {};
    QTest::newRow("fast with wind") << ShotSetup { 2600, 20, 100 };
    QTest::newRow("slow ball short of its sight-in distance") << ShotSetup { 150, 0, 200 };
}

// Takes the path line from the file, turns its ends back into yards and inches and compares them
// with the series.
void TestChart::pathLineMapsBackToTheSeries()
{
    QFETCH(ShotSetup, setup);
    const FlownShot shot = flown(setup);
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(shot, dir);
    const QList<SvgLine> series = seriesLines(svg.drawing);
    QCOMPARE(series.size(), 3); // path, drift, speed
    const QList<QPointF> &line = series.first().points;
    const int n = int(shot.flight.mVelocities.size());
    // One point for each sample with a speed above zero: none left out to thin the line and none
    // added to smooth it.
    QCOMPARE(line.size(), samplesAboveZeroSpeed(shot));
    QVERIFY(std::abs(svg.yardAt(line.first().x()) - 0) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.pathAt(line.first().y()) - pathAt(shot, 0)) <= svg.pathTolerance());
    // The last point is expected at the last yard of the series, so this test suits only shots
    // that keep a speed above zero to the end.
    QVERIFY(std::abs(svg.yardAt(line.last().x()) - (n - 1)) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.pathAt(line.last().y()) - pathAt(shot, n - 1)) <= svg.pathTolerance());
}

void TestChart::zeroMarkersWhereThePathCrosses_data()
{
    QTest::addColumn<ShotSetup>("setup");
    QTest::addColumn<int>("crossings");
    QTest::newRow("default shot: up through the line, down at 50 yd") << ShotSetup {} << 2;
    QTest::newRow("sighted in at 150 yd") << ShotSetup { 1400, 0, 150 } << 2;
    // The ball ends its flight before the 200 yd it is sighted in at, and it stays below the line
    // of sight all the way.
    QTest::newRow("slow ball short of its sight-in distance") << ShotSetup { 150, 0, 200 } << 0;
}

// Finds the crossings in the series itself and then looks for a marker at each of them in the
// drawing.
void TestChart::zeroMarkersWhereThePathCrosses()
{
    QFETCH(ShotSetup, setup);
    QFETCH(int, crossings);
    const FlownShot shot = flown(setup);
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(shot, dir);

    // Each change of sign between neighbouring yards has a marker on the line
    // of sight between those yards.
    QList<int> changes;
    // Starts at 1, since each yard is compared with the one before. A change noted at yard 50
    // means a crossing between 49 and 50 yd.
    for (int yard = 1; yard < shot.flight.mVelocities.size(); ++yard) {
        if ((pathAt(shot, yard - 1) < 0) != (pathAt(shot, yard) < 0))
            changes.append(yard);
    }
    // Tests the expected number on the series first, so a failure here points to the flight and
    // one further down to the drawing.
    QCOMPARE(changes.size(), crossings);
    // The markers are discs of the shot's colour.
    const QString colour = seriesLines(svg.drawing).first().stroke;
    QList<QPointF> markers;
    // Circles filled with another colour than the shot's line are passed over, as they are not its
    // markers.
    for (const SvgCircle &circle : svg.drawing.circles) {
        if (circle.fill == colour)
            markers.append(circle.centre);
    }
    QCOMPARE(markers.size(), crossings);
    // Marker and change are paired by their place in the two lists, which holds as long as the
    // markers are drawn in the order of the yards.
    for (int i = 0; i < crossings; ++i) {
        const QPointF marker = markers[i];
        const double yard = svg.yardAt(marker.x());
        QVERIFY2(yard >= changes[i] - 1 - svg.yardTolerance()
                && yard <= changes[i] + svg.yardTolerance(),
            qPrintable(
                QStringLiteral("marker at %1 yd, sign changes at %2").arg(yard).arg(changes[i])));
        QVERIFY(std::abs(svg.pathAt(marker.y())) <= svg.pathTolerance());
    }
}

void TestChart::oneLinePerShot_data()
{
    QTest::addColumn<int>("shots");
    QTest::newRow("one") << 1;
    QTest::newRow("six, every colour once") << 6;
    QTest::newRow("twelve, the colours again dashed") << 12;
}

// Every shot must have its line in each panel and must be told apart from the others by colour and
// dashes together.
void TestChart::oneLinePerShot()
{
    QFETCH(int, shots);
    TrajectoryChart chart;
    for (int i = 0; i < shots; ++i)
        addShot(chart, flownAt(1000 + 100 * i));
    QTemporaryDir dir;
    const QList<SvgLine> series = seriesLines(writeSvg(chart, dir).drawing);
    QCOMPARE(series.size(), 3 * shots);
    QSet<QString> styles;
    for (int i = 0; i < shots; ++i) {
        // The first lines, as many as there are shots, belong to the path panel and follow the
        // order of the chart's shots.
        QCOMPARE(series[i].points.size(), chart.shots()[i].samples.size());
        // Colour and dashes make one key, so a colour used again with dashes counts as a style of
        // its own. The slash keeps the two parts from running together.
        styles.insert(series[i].stroke + QLatin1Char('/') + series[i].dashes);
    }
    QCOMPARE(styles.size(), shots);
}

void TestChart::keepsTheLastShots_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("added");
    QTest::addColumn<QList<double>>("kept");
    // Seven shots run from 1000 to 1600 ft/s; the first is dropped and 1100 to 1600 stay.
    QTest::newRow("six kept of seven")
        << 6 << 7 << QList<double> { 1100, 1200, 1300, 1400, 1500, 1600 };
    QTest::newRow("six kept of eleven")
        << 6 << 11 << QList<double> { 1500, 1600, 1700, 1800, 1900, 2000 };
    QTest::newRow("twelve kept of thirteen")
        << 12 << 13
        << QList<double> { 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200 };
}

// A full chart drops its oldest shots, keeps the others in the order they came, and gives no two
// of them the same style.
void TestChart::keepsTheLastShots()
{
    QFETCH(int, capacity);
    QFETCH(int, added);
    QFETCH(QList<double>, kept);
    TrajectoryChart chart(capacity);
    for (int i = 0; i < added; ++i)
        addShot(chart, flownAt(1000 + 100 * i));
    QList<double> velocities;
    QSet<int> styles;
    for (const ChartShot &shot : chart.shots()) {
        velocities.append(shot.parameters.mMuzzleVelocity);
        styles.insert(shot.style);
    }
    QCOMPARE(velocities, kept);
    QCOMPARE(styles.size(), kept.size());
    // Every shot keeps its style as long as it is shown.
    const int newest = chart.shots().last().style;
    // The chart is full, so this drops the oldest shot, and the one that was newest is now the
    // second from the end.
    addShot(chart, flownAt(3000));
    QCOMPARE(chart.shots()[chart.shots().size() - 2].style, newest);
}

void TestChart::followsThePalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("firstShot");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QStringLiteral("#0072b2");
    // The first shot's colour depends on the base: the one used on white is replaced by a lighter
    // one here.
    QTest::newRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(0xe0, 0xe0, 0xe0)
                          << QStringLiteral("#f0e442");
}

void TestChart::followsThePalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QString, firstShot);
    TrajectoryChart chart;
    addShot(chart, flownAt(1400));
    ChartLook look = testLook();
    look.palette.setColor(QPalette::Base, base);
    look.palette.setColor(QPalette::Text, text);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("chart.svg"));
    // Written directly and not through writeSvg, which uses the look of testLook and would ignore
    // the changed palette.
    QVERIFY(writeChartFile(fileName, chart, look, kSize, 1).ok());
    const SvgDrawing drawing = readSvg(fileName);
    // QColor::name gives the form #rrggbb, so the background in the file must be written in the
    // same way.
    QCOMPARE(drawing.background, base.name());
    QCOMPARE(seriesLines(drawing).first().stroke, firstShot);
}

void TestChart::readoutAtTheTablesYards_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("yard"); // a metre on a metric chart
    QTest::addColumn<QStringList>("lines");
    // The default shot's first and last rows in the results table.
    QTest::newRow("muzzle")
        << UnitSystem::Imperial << 0
        << QStringList { QStringLiteral("0 yd"),
               QStringLiteral(
                   "0.50 in · 187.5 gr · 1400 ft/s: path -1.0 in, drift 0.0 in, 1400 ft/s") };
    QTest::newRow("395 yd")
        << UnitSystem::Imperial << 395
        << QStringList { QStringLiteral("395 yd"),
               QStringLiteral(
                   "0.50 in · 187.5 gr · 1400 ft/s: path -627.8 in, drift 0.0 in, 358 ft/s") };
    // The default flight ends at 412 yd. Beyond that the readout keeps its heading and has no line
    // for the shot.
    QTest::newRow("past the series")
        << UnitSystem::Imperial << 500 << QStringList { QStringLiteral("500 yd") };
    // The same shot on a metric chart, at the metric pane's rows: 12.70 mm is
    // 0.5 in, 12.15 g is 187.5 gr and 427 m/s 1400 ft/s, by hand.
    QTest::newRow("metric muzzle")
        << UnitSystem::Metric << 0
        << QStringList { QStringLiteral("0 m"),
               QStringLiteral(
                   "12.70 mm · 12.15 g · 427 m/s: path -2.5 cm, drift 0.0 cm, 427 m/s") };
    QTest::newRow("100 m")
        << UnitSystem::Metric << 100
        << QStringList { QStringLiteral("100 m"),
               QStringLiteral(
                   "12.70 mm · 12.15 g · 427 m/s: path -27.9 cm, drift 0.0 cm, 269 m/s") };
    QTest::newRow("metric, past the series")
        << UnitSystem::Metric << 500 << QStringList { QStringLiteral("500 m") };
}

// Compares whole lines, so rounding, units and wording are tested along with the values.
void TestChart::readoutAtTheTablesYards()
{
    QFETCH(UnitSystem, units);
    QFETCH(int, yard);
    QFETCH(QStringList, lines);
    TrajectoryChart chart;
    // The units are set while the chart is empty, before the shot is added.
    chart.setUnits(units);
    // Flown in yards: a metric chart flies it again in metres.
    addShot(chart, flownAt(1400));
    QCOMPARE(chart.readout(yard), lines);
}

// Tests titles, labels and points of a chart in metres, and that no imperial unit is left anywhere
// in its texts.
void TestChart::metricChartOnTheMetricSeries()
{
    const FlownShot shot = flownShot(Shot(), UnitSystem::Metric);
    TrajectoryChart chart;
    chart.setUnits(UnitSystem::Metric);
    addShot(chart, shot);
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(chart, dir);
    // The texts hold a middle dot, which is not ASCII, so they are converted explicitly from
    // UTF-8.
    for (const char *text : { "Path against the line of sight (cm)", "Wind drift (cm)",
             "Speed (m/s)", "Range (m)", "12.70 mm · 12.15 g · 427 m/s" })
        QVERIFY2(svg.drawing.texts.contains(QString::fromUtf8(text)), text);
    // The word boundaries keep the pattern from matching inside words: the \"in\" of \"Wind\" does
    // not count, while \"3.0 in\" would.
    for (const QString &text : svg.drawing.texts)
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\b(yd|in|ft/s|gr)\\b"))),
            qPrintable(text));

    // A point every metre, the one at 100 m on the metric pane's -27.9 cm.
    const QList<QPointF> path = seriesLines(svg.drawing).first().points;
    // One point for each metre from 0, which is what lets the place in the list stand for the
    // metre below.
    QCOMPARE(path.size(), samplesAboveZeroSpeed(shot));
    QVERIFY(std::abs(svg.yardAt(path.last().x()) - (path.size() - 1)) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.yardAt(path[100].x()) - 100) <= svg.yardTolerance());
    // The value of -27.9 cm is rounded to one decimal and may be off by 0.05, which is added to
    // the tolerance of the drawing.
    QVERIFY2(std::abs(svg.pathAt(path[100].y()) + 27.9) <= 0.05 + svg.pathTolerance(),
        qPrintable(QString::number(svg.pathAt(path[100].y()))));
}

// Compares a chart switched to metric with one filled in metric from the start, and then switches
// back and compares with the beginning.
void TestChart::switchingUnitsFliesEveryShotAgain()
{
    TrajectoryChart chart;
    // The order matters for the band, which belongs to the newest shot: the 1400 ft/s one added
    // last is the default shot whose limits are known.
    addShot(chart, flownAt(1600));
    addShot(chart, flownAt(1400));
    chart.setRange(200);
    chart.setVitalZone(6);
    const QString imperialDescription = chart.description();
    const QStringList imperialReadout = chart.readout(100);

    // As if each shot had been fired in metric, in the same colours.
    chart.setUnits(UnitSystem::Metric);
    TrajectoryChart metric;
    metric.setUnits(UnitSystem::Metric);
    for (double velocity : { 1600, 1400 }) {
        // Takes just the parameters of the shot and flies them in metric, so this series owes
        // nothing to the one in yards.
        addShot(metric, flownShot(flownAt(velocity).shot, UnitSystem::Metric));
    }
    QCOMPARE(chart.readout(100), metric.readout(100));
    QCOMPARE(chart.readout(100).first(), QStringLiteral("100 m"));
    QCOMPARE(chart.shots().first().style, 0);
    QCOMPARE(chart.shots().last().style, 1);
    // The number stays and takes the new unit: a range of 200 yd becomes one of 200 m and is not
    // converted.
    QCOMPARE(chart.range(), std::optional<int>(200));
    // The newest shot's band in metres and centimetres: the 6 in zone is
    // ±7.62 cm, and the default shot's far limit, 104 yd (see above), is
    // 95.1 m, give or take the metre or so the sight-ins' whole metres move it.
    QVERIFY(chart.band());
    // Half the zone is 3 in, and 3 * 2.54 is 7.62 cm.
    QCOMPARE(chart.band()->halfZone, 7.62);
    QVERIFY2(std::abs(chart.band()->farLimit - 95.1) <= 2, qPrintable(chart.description()));
    QVERIFY2(chart.description().contains(QStringLiteral("Shaded: within ±7.6 cm")),
        qPrintable(chart.description()));

    // And back: the very chart of before.
    chart.setUnits(UnitSystem::Imperial);
    // The description includes the band's limits, so this also shows that they are worked out
    // again and not converted back from rounded metres.
    QCOMPARE(chart.description(), imperialDescription);
    QCOMPARE(chart.readout(100), imperialReadout);
}

void TestChart::pngOfTheSizeAsked_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << QSize(800, 600);
    // The size is given in logical pixels, and the ratio multiplies it: 400 x 300 at 2.0 makes an
    // image of 800 x 600.
    QTest::newRow("double pixel ratio") << QSize(400, 300) << 2.0 << QSize(800, 600);
    // There is no room for panels and labels here, yet the image must still be written at the size
    // asked for.
    QTest::newRow("too small to lay out") << QSize(30, 20) << 1.0 << QSize(30, 20);
}

// Reads the written file back and tests its format and its size in real pixels.
void TestChart::pngOfTheSizeAsked()
{
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    TrajectoryChart chart;
    addShot(chart, flownAt(1400));
    addShot(chart, flownAt(1600));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("chart.png"));
    QVERIFY(writeChartFile(fileName, chart, testLook(), size, ratio).ok());
    QImageReader reader(fileName);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), pixels);
}

void TestChart::formatByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start"); // empty: refused
    // The first bytes that mark each format. The escape ends after 89, because the P that follows
    // is not a hexadecimal digit.
    QTest::newRow("png") << QStringLiteral("a.png") << QByteArray("\x89PNG");
    QTest::newRow("upper-case PNG") << QStringLiteral("a.PNG") << QByteArray("\x89PNG");
    QTest::newRow("svg") << QStringLiteral("a.svg") << QByteArray("<?xml");
    QTest::newRow("pdf") << QStringLiteral("a.pdf") << QByteArray("%PDF-");
    QTest::newRow("jpeg refused") << QStringLiteral("a.jpg") << QByteArray();
    // The whole name is png, without a dot, so there is no extension to go by.
    QTest::newRow("no extension refused") << QStringLiteral("png") << QByteArray();
}

// Tests the start of the file and not just its name, so a file of one format under the extension
// of another would fail.
void TestChart::formatByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    TrajectoryChart chart;
    addShot(chart, flownAt(1400));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(name);
    const Outcome<void> written = writeChartFile(fileName, chart, testLook(), kSize, 1);
    QFile file(fileName);
    if (start.isEmpty()) {
        QVERIFY(!written);
        QCOMPARE(written.reason(), QStringLiteral("the name does not end in .png, .svg or .pdf"));
        // A refused name must not leave an empty file behind.
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(written.ok());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
}

// Makes the write fail for each format's kind of target and tests the reason that comes back and
// that no file is left over.
void TestChart::writeFailureGivesAReason()
{
    TrajectoryChart chart;
    addShot(chart, flownAt(1400));
    QTemporaryDir dir;
    // A directory where the file should be, or a missing one above it, stops
    // even root.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    // The reasons are the system's own messages, so these texts hold where it words them this way
    // and in English.
    const QList<std::pair<QString, QString>> failures {
        { QStringLiteral("taken.png"), QStringLiteral("Is a directory") },
        { QStringLiteral("missing/chart.svg"), QStringLiteral("No such file or directory") },
        { QStringLiteral("missing/chart.pdf"), QStringLiteral("No such file or directory") },
    };
    for (const auto &[name, reason] : failures) {
        const Outcome<void> written
            = writeChartFile(dir.filePath(name), chart, testLook(), kSize, 1);
        QVERIFY(!written);
        QCOMPARE(written.reason(), reason);
    }
    // Lists files and not directories, so the taken.png made above does not count, while a file
    // left by a failed write would.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// Creates the application object before the slots run, which testLook and the drawing of text
// need. The moc file is included below because a class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
