#include "chartfile.h"
#include "chartlayout.h"
#include "svgdrawing.h"
#include "trajectorychart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

struct ShotSetup {
    double velocity = 1400;
    double wind = 0;
    double aim = 50;
};

Shot flown(const ShotSetup &setup)
{
    Shot shot;
    shot.mMuzzleVelocity = setup.velocity;
    shot.mCrossWind = setup.wind;
    shot.mAimDistance = setup.aim;
    shot.computeTrajectory();
    return shot;
}

Shot flownAt(double velocity)
{
    return flown({ velocity });
}

// A shot whose path against the line of sight is the given list: no sight
// height and a level bore, so the path is minus the drop.
Shot shotWithPath(const QList<double> &path, const QList<double> &speeds = {})
{
    Shot shot;
    shot.mSightHeight = 0;
    shot.mSightSlope = 0;
    for (int k = 0; k < path.size(); ++k) {
        shot.mVelocities.append(speeds.isEmpty() ? 1000 : speeds[k]);
        shot.mDrops.append(-path[k]);
        shot.mDrifts.append(0);
        shot.mTimes.append(k * 0.002);
    }
    return shot;
}

// The path at a yard, as the results table defines it.
double pathAt(const Shot &shot, int yard)
{
    return yard * shot.mSightSlope - (shot.mSightHeight + shot.mDrops[yard]);
}

int samplesAboveZeroSpeed(const Shot &shot)
{
    int count = 0;
    for (double speed : shot.mVelocities)
        count += speed > 0 ? 1 : 0;
    return count;
}

ChartLook testLook()
{
    return { QGuiApplication::palette(), QGuiApplication::font() };
}

constexpr QSize kSize(800, 600);

// Writes the chart as SVG and reads it back, with the layout it was drawn by
// to turn its points back into yards and inches.
struct WrittenSvg {
    SvgDrawing drawing;
    ChartLayout::PanelGeometry path;
    double lastYard = 0;

    double yardAt(double x) const { return (x - path.plot.left()) / path.plot.width() * lastYard; }
    double pathAt(double y) const
    {
        return path.low + (path.plot.bottom() - y) / path.plot.height() * (path.high - path.low);
    }
    // SVG keeps six digits; a hundredth of a pixel is well within them.
    double yardTolerance() const { return 0.01 * lastYard / path.plot.width(); }
    double pathTolerance() const { return 0.01 * (path.high - path.low) / path.plot.height(); }
};

WrittenSvg writeSvg(const TrajectoryChart &chart, const QTemporaryDir &dir)
{
    const QString fileName = dir.filePath(QStringLiteral("chart.svg"));
    const Outcome<void> written = writeChartFile(fileName, chart, testLook(), kSize, 1);
    if (!written)
        qWarning("SVG not written: %s", qPrintable(written.reason()));
    // The file is drawn at 96 dots per inch; the same layout on an image of
    // that resolution tells where each panel went.
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const ChartLayout layout(
        chart, testLook(), QRectF(QPointF(0, 0), QSizeF(kSize)), &device, chart.farthestYard());
    return { readSvg(fileName), layout.geometry(ChartPanel::Path), layout.lastYard() };
}

WrittenSvg writeSvg(const Shot &shot, const QTemporaryDir &dir)
{
    TrajectoryChart chart;
    chart.addShot(shot);
    return writeSvg(chart, dir);
}

} // namespace

Q_DECLARE_METATYPE(ShotSetup)

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void samplesAndMarks_data();
    void samplesAndMarks();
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
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("rises through the line and falls back")
        << QList<double> { -2, -1, 3, 2, 1, -3 } << QList<double>()
        << QList<int> { 0, 1, 2, 3, 4, 5 } << 1.25 << 4.25 << 2;
    QTest::newRow("rises onto the line at a sample and on")
        << QList<double> { -1, 0, 1 } << QList<double>() << QList<int> { 0, 1, 2 } << 1.0 << none
        << 2;
    QTest::newRow("touches the line at a sample") << QList<double> { -1, 0, -1 } << QList<double>()
                                                  << QList<int> { 0, 1, 2 } << 1.0 << 1.0 << -1;
    QTest::newRow("never reaches the line") << QList<double> { -1, -2, -3 } << QList<double>()
                                            << QList<int> { 0, 1, 2 } << none << none << -1;
    QTest::newRow("speeds not above zero are skipped and no zero is bridged")
        << QList<double> { -1, -1, 5, 5, 5, -1 }
        << QList<double> { 900, 800, 0, std::numeric_limits<double>::quiet_NaN(), -5, 700 }
        << QList<int> { 0, 1, 5 } << none << none << -1;
}

void TestChart::samplesAndMarks()
{
    QFETCH(QList<double>, path);
    QFETCH(QList<double>, speeds);
    QFETCH(QList<int>, yards);
    QFETCH(double, nearZero);
    QFETCH(double, farZero);
    QFETCH(int, highestYard);
    const ChartShot shot = chartShot(shotWithPath(path, speeds));
    QList<int> sampled;
    for (const ChartSample &sample : shot.samples) {
        sampled.append(sample.yard);
        QCOMPARE(sample.path, path[sample.yard]);
    }
    QCOMPARE(sampled, yards);
    QCOMPARE(shot.nearZero.has_value(), !std::isnan(nearZero));
    if (shot.nearZero)
        QCOMPARE(*shot.nearZero, nearZero);
    QCOMPARE(shot.farZero.has_value(), !std::isnan(farZero));
    if (shot.farZero)
        QCOMPARE(*shot.farZero, farZero);
    QCOMPARE(shot.highest ? shot.highest->yard : -1, highestYard);
}

void TestChart::legendNamesTheValuesThatDiffer_data()
{
    QTest::addColumn<QList<Shot>>("shots");
    QTest::addColumn<QStringList>("names");
    Shot small;
    small.setCaliber(0.45);
    Shot windy;
    windy.mCrossWind = 10;
    windy.setTemperature(40);
    Shot high;
    high.setAltitude(2000);
    Shot heavier;
    heavier.mWeight = 187.54; // shown as 187.5 all the same
    QTest::newRow("one shot: calibre, weight and velocity")
        << QList<Shot> { Shot() }
        << QStringList { QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s") };
    QTest::newRow("velocities differ") << QList<Shot> { flownAt(1200),
        flownAt(1400) } << QStringList { QStringLiteral("1200 ft/s"), QStringLiteral("1400 ft/s") };
    QTest::newRow("a calibre sets its ball's weight") << QList<Shot> {
        small, Shot()
    } << QStringList { QStringLiteral("0.45 in · 136.7 gr"), QStringLiteral("0.50 in · 187.5 gr") };
    QTest::newRow("wind and temperature") << QList<Shot> { Shot(), windy }
                                          << QStringList { QStringLiteral("wind 0 mph · 70 °F"),
                                                 QStringLiteral("wind 10 mph · 40 °F") };
    QTest::newRow("an altitude sets its temperature") << QList<Shot> { Shot(),
        high } << QStringList { QStringLiteral("0 ft · 70 °F"), QStringLiteral("2000 ft · 63 °F") };
    QTest::newRow("a difference the fields do not show names nothing")
        << QList<Shot> { Shot(), heavier }
        << QStringList { QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s"),
               QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s") };
}

void TestChart::legendNamesTheValuesThatDiffer()
{
    QFETCH(QList<Shot>, shots);
    QFETCH(QStringList, names);
    TrajectoryChart chart;
    for (Shot &shot : shots) {
        if (shot.mVelocities.isEmpty())
            shot.computeTrajectory();
        chart.addShot(shot);
    }
    QCOMPARE(chart.legendNames(), names);
    QTemporaryDir dir;
    const QStringList texts = writeSvg(chart, dir).drawing.texts;
    for (const QString &name : names)
        QVERIFY2(texts.contains(name), qPrintable(name));
}

void TestChart::description_data()
{
    QTest::addColumn<QList<Shot>>("shots");
    QTest::addColumn<QString>("description");
    QTest::newRow("empty") << QList<Shot>() << QStringLiteral("No shots fired yet.");
    QTest::newRow("both zeros and a highest point")
        << QList<Shot> { shotWithPath({ -2, -1, 3, 2, 1, -3 }) }
        << QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s: near zero at 1 yd, far zero at 4 yd, "
                          "highest 3.0 in above the line of sight at 2 yd.");
    Shot faster = shotWithPath({ -1, -2, -3 });
    faster.mMuzzleVelocity = 1600;
    QTest::newRow("a second shot that never rises")
        << QList<Shot> { shotWithPath({ -1, 0.5, -1 }), faster }
        << QStringLiteral("1400 ft/s: near zero at 1 yd, far zero at 1 yd, highest 0.5 in above "
                          "the line of sight at 1 yd. 1600 ft/s: does not cross the line of sight, "
                          "never above the line of sight.");
}

void TestChart::description()
{
    QFETCH(QList<Shot>, shots);
    QFETCH(QString, description);
    TrajectoryChart chart;
    for (const Shot &shot : shots)
        chart.addShot(shot);
    QCOMPARE(chart.description(), description);
}

void TestChart::pathLineMapsBackToTheSeries_data()
{
    QTest::addColumn<ShotSetup>("setup");
    QTest::newRow("default shot") << ShotSetup {};
    QTest::newRow("fast with wind") << ShotSetup { 2600, 20, 100 };
    QTest::newRow("slow ball short of its sight-in distance") << ShotSetup { 150, 0, 200 };
}

void TestChart::pathLineMapsBackToTheSeries()
{
    QFETCH(ShotSetup, setup);
    const Shot shot = flown(setup);
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(shot, dir);
    const QList<SvgLine> series = seriesLines(svg.drawing);
    QCOMPARE(series.size(), 3); // path, drift, speed
    const QList<QPointF> &line = series.first().points;
    const int n = int(shot.mVelocities.size());
    QCOMPARE(line.size(), samplesAboveZeroSpeed(shot));
    QVERIFY(std::abs(svg.yardAt(line.first().x()) - 0) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.pathAt(line.first().y()) - pathAt(shot, 0)) <= svg.pathTolerance());
    QVERIFY(std::abs(svg.yardAt(line.last().x()) - (n - 1)) <= svg.yardTolerance());
    QVERIFY(std::abs(svg.pathAt(line.last().y()) - pathAt(shot, n - 1)) <= svg.pathTolerance());
}

void TestChart::zeroMarkersWhereThePathCrosses_data()
{
    QTest::addColumn<ShotSetup>("setup");
    QTest::addColumn<int>("crossings");
    QTest::newRow("default shot: up through the line, down at 50 yd") << ShotSetup {} << 2;
    QTest::newRow("sighted in at 150 yd") << ShotSetup { 1400, 0, 150 } << 2;
    QTest::newRow("slow ball short of its sight-in distance") << ShotSetup { 150, 0, 200 } << 0;
}

void TestChart::zeroMarkersWhereThePathCrosses()
{
    QFETCH(ShotSetup, setup);
    QFETCH(int, crossings);
    const Shot shot = flown(setup);
    QTemporaryDir dir;
    const WrittenSvg svg = writeSvg(shot, dir);

    // Each change of sign between neighbouring yards has a marker on the line
    // of sight between those yards.
    QList<int> changes;
    for (int yard = 1; yard < shot.mVelocities.size(); ++yard) {
        if ((pathAt(shot, yard - 1) < 0) != (pathAt(shot, yard) < 0))
            changes.append(yard);
    }
    QCOMPARE(changes.size(), crossings);
    // The markers are discs of the shot's colour.
    const QString colour = seriesLines(svg.drawing).first().stroke;
    QList<QPointF> markers;
    for (const SvgCircle &circle : svg.drawing.circles) {
        if (circle.fill == colour)
            markers.append(circle.centre);
    }
    QCOMPARE(markers.size(), crossings);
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

void TestChart::oneLinePerShot()
{
    QFETCH(int, shots);
    TrajectoryChart chart;
    for (int i = 0; i < shots; ++i)
        chart.addShot(flownAt(1000 + 100 * i));
    QTemporaryDir dir;
    const QList<SvgLine> series = seriesLines(writeSvg(chart, dir).drawing);
    QCOMPARE(series.size(), 3 * shots);
    QSet<QString> styles;
    for (int i = 0; i < shots; ++i) {
        QCOMPARE(series[i].points.size(), chart.shots()[i].samples.size());
        styles.insert(series[i].stroke + QLatin1Char('/') + series[i].dashes);
    }
    QCOMPARE(styles.size(), shots);
}

void TestChart::keepsTheLastShots_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("added");
    QTest::addColumn<QList<double>>("kept");
    QTest::newRow("six kept of seven")
        << 6 << 7 << QList<double> { 1100, 1200, 1300, 1400, 1500, 1600 };
    QTest::newRow("six kept of eleven")
        << 6 << 11 << QList<double> { 1500, 1600, 1700, 1800, 1900, 2000 };
    QTest::newRow("twelve kept of thirteen")
        << 12 << 13
        << QList<double> { 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200 };
}

void TestChart::keepsTheLastShots()
{
    QFETCH(int, capacity);
    QFETCH(int, added);
    QFETCH(QList<double>, kept);
    TrajectoryChart chart(capacity);
    for (int i = 0; i < added; ++i)
        chart.addShot(flownAt(1000 + 100 * i));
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
    chart.addShot(flownAt(3000));
    QCOMPARE(chart.shots()[chart.shots().size() - 2].style, newest);
}

void TestChart::followsThePalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("firstShot");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QStringLiteral("#0072b2");
    QTest::newRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(0xe0, 0xe0, 0xe0)
                          << QStringLiteral("#f0e442");
}

void TestChart::followsThePalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QString, firstShot);
    TrajectoryChart chart;
    chart.addShot(flownAt(1400));
    ChartLook look = testLook();
    look.palette.setColor(QPalette::Base, base);
    look.palette.setColor(QPalette::Text, text);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("chart.svg"));
    QVERIFY(writeChartFile(fileName, chart, look, kSize, 1).ok());
    const SvgDrawing drawing = readSvg(fileName);
    QCOMPARE(drawing.background, base.name());
    QCOMPARE(seriesLines(drawing).first().stroke, firstShot);
}

void TestChart::readoutAtTheTablesYards_data()
{
    QTest::addColumn<int>("yard");
    QTest::addColumn<QStringList>("lines");
    // The default shot's first and last rows in the results table.
    QTest::newRow("muzzle")
        << 0
        << QStringList { QStringLiteral("0 yd"),
               QStringLiteral(
                   "0.50 in · 187.5 gr · 1400 ft/s: path -1.0 in, drift 0.0 in, 1400 ft/s") };
    QTest::newRow("395 yd")
        << 395
        << QStringList { QStringLiteral("395 yd"),
               QStringLiteral(
                   "0.50 in · 187.5 gr · 1400 ft/s: path -627.8 in, drift 0.0 in, 358 ft/s") };
    QTest::newRow("past the series") << 500 << QStringList { QStringLiteral("500 yd") };
}

void TestChart::readoutAtTheTablesYards()
{
    QFETCH(int, yard);
    QFETCH(QStringList, lines);
    TrajectoryChart chart;
    chart.addShot(flownAt(1400));
    QCOMPARE(chart.readout(yard), lines);
}

void TestChart::pngOfTheSizeAsked_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << QSize(800, 600);
    QTest::newRow("double pixel ratio") << QSize(400, 300) << 2.0 << QSize(800, 600);
    QTest::newRow("too small to lay out") << QSize(30, 20) << 1.0 << QSize(30, 20);
}

void TestChart::pngOfTheSizeAsked()
{
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    TrajectoryChart chart;
    chart.addShot(flownAt(1400));
    chart.addShot(flownAt(1600));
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
    QTest::newRow("png") << QStringLiteral("a.png") << QByteArray("\x89PNG");
    QTest::newRow("upper-case PNG") << QStringLiteral("a.PNG") << QByteArray("\x89PNG");
    QTest::newRow("svg") << QStringLiteral("a.svg") << QByteArray("<?xml");
    QTest::newRow("pdf") << QStringLiteral("a.pdf") << QByteArray("%PDF-");
    QTest::newRow("jpeg refused") << QStringLiteral("a.jpg") << QByteArray();
    QTest::newRow("no extension refused") << QStringLiteral("png") << QByteArray();
}

void TestChart::formatByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    TrajectoryChart chart;
    chart.addShot(flownAt(1400));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(name);
    const Outcome<void> written = writeChartFile(fileName, chart, testLook(), kSize, 1);
    QFile file(fileName);
    if (start.isEmpty()) {
        QVERIFY(!written);
        QCOMPARE(written.reason(), QStringLiteral("the name does not end in .png, .svg or .pdf"));
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(written.ok());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
}

void TestChart::writeFailureGivesAReason()
{
    TrajectoryChart chart;
    chart.addShot(flownAt(1400));
    QTemporaryDir dir;
    // A directory where the file should be, or a missing one above it, stops
    // even root.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
