#include "chartview.h"
#include "chartwindow.h"
#include "filesizelimit.h"
#include "flownshot.h"
#include "shotdocument.h"
#include "svgdrawing.h"
#include "wildshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <optional>

namespace {

FlownShot flownAt(double velocity)
{
    Shot shot;
    shot.mMuzzleVelocity = velocity;
    return flownShot(shot);
}

void addShot(ChartWindow &window, const FlownShot &flown)
{
    window.addShot(flown.shot, flown.flight);
}

void showPointBlank(ChartWindow &window, const FlownShot &flown, int last)
{
    window.showPointBlank(flown.shot, flown.flight, last);
}

// Keeps the chart's own order, so a comparison with this list checks the order of the shots as
// well as which of them are left.
QList<double> velocitiesShown(const ChartWindow &window)
{
    QList<double> velocities;
    for (const ChartShot &shot : window.chart().shots())
        velocities.append(shot.parameters.mMuzzleVelocity);
    return velocities;
}

// The status line holds rich text. Passing it through a QTextDocument drops the tags and resolves
// the entities, which leaves the words as a user reads them.
QString plainText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

} // namespace

class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsTheLastSixShots();
    void clearEmptiesTheChart();
    void describesItselfForScreenReaders();
    void hoverReadsTheNearestYard();
    void saveImageReportsTheOutcome_data();
    void saveImageReportsTheOutcome();
    void rangeChoiceSetsHowFarTheChartShows();
    void aWildShotHidesNoOther();
    void bandAndRangeFromThePointBlankWindow();
    void pointBlankInYardsOnAMetricChart();

private:
    std::unique_ptr<ShotDocument> mDocument;
    // Owns the window of the running test and is null between tests. Widgets found with findChild
    // belong to the window, so pointers to them must not outlive cleanup.
    std::unique_ptr<ChartWindow> mWindow;
};

void TestChartWindow::init()
{
    // The settings go to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QLatin1String(ShotDocument::kMetricUnitsKey));
    mDocument = std::make_unique<ShotDocument>();
    mWindow = std::make_unique<ChartWindow>(*mDocument);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
}

void TestChartWindow::cleanup()
{
    mWindow.reset();
    mDocument.reset();
}

void TestChartWindow::keepsTheLastSixShots()
{
    QVERIFY(mWindow->windowFlags() & Qt::Window);
    QVERIFY(!mWindow->isModal());
    for (int i = 0; i < 7; ++i)
        addShot(*mWindow, flownAt(1000 + 100 * i));
    QCOMPARE(velocitiesShown(*mWindow), (QList<double> { 1100, 1200, 1300, 1400, 1500, 1600 }));
}

void TestChartWindow::clearEmptiesTheChart()
{
    auto *clear = mWindow->findChild<QPushButton *>(QStringLiteral("clearButton"));
    auto *save = mWindow->findChild<QPushButton *>(QStringLiteral("saveImageButton"));
    QVERIFY(clear && save);
    QVERIFY(!clear->isEnabled() && !save->isEnabled());
    addShot(*mWindow, flownAt(1200));
    addShot(*mWindow, flownAt(1400));
    QVERIFY(clear->isEnabled() && save->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(mWindow->chart().isEmpty());
    QVERIFY(!clear->isEnabled() && !save->isEnabled());
    // A shot after clearing is the only one.
    addShot(*mWindow, flownAt(1600));
    QCOMPARE(velocitiesShown(*mWindow), QList<double> { 1600 });
    QCOMPARE(mWindow->chart().legendNames(), QStringList { "0.50 in · 187.5 gr · 1600 ft/s" });
}

void TestChartWindow::describesItselfForScreenReaders()
{
    auto *view = mWindow->findChild<ChartView *>(QStringLiteral("chartView"));
    QVERIFY(view);
    QCOMPARE(view->accessibleName(), QStringLiteral("Trajectory chart"));
    QCOMPARE(view->accessibleDescription(), QStringLiteral("No shots fired yet."));
    addShot(*mWindow, flownAt(1400));
    QVERIFY2(view->accessibleDescription().startsWith(
                 QStringLiteral("0.50 in · 187.5 gr · 1400 ft/s: near zero at ")),
        qPrintable(view->accessibleDescription()));
    mWindow->clear();
    QCOMPARE(view->accessibleDescription(), QStringLiteral("No shots fired yet."));
}

void TestChartWindow::hoverReadsTheNearestYard()
{
    auto *view = mWindow->findChild<ChartView *>(QStringLiteral("chartView"));
    addShot(*mWindow, flownAt(1200));
    addShot(*mWindow, flownAt(1400));
    QTest::mouseMove(view, view->rect().center());
    const QStringList readout = view->readout();
    QCOMPARE(readout.size(), 3);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ yd$")).match(readout[0]).hasMatch(),
        qPrintable(readout[0]));
    QVERIFY2(readout[1].startsWith(QStringLiteral("1400 ft/s: path ")), qPrintable(readout[1]));
    QVERIFY2(readout[2].startsWith(QStringLiteral("1200 ft/s: path ")), qPrintable(readout[2]));
    // Off the plots, at the window's corner, nothing is read.
    QTest::mouseMove(view, QPoint(1, 1));
    QCOMPARE(view->readout(), QStringList());
}

void TestChartWindow::saveImageReportsTheOutcome_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("limited");   // by a file size too small for the image
    QTest::addColumn<QString>("status"); // %1: the file's full name
    QTest::newRow("png") << QStringLiteral("chart.png") << false
                         << QStringLiteral("Chart saved as '%1'");
    QTest::newRow("pdf") << QStringLiteral("chart.pdf") << false
                         << QStringLiteral("Chart saved as '%1'");
    // The test makes a directory of this name before it saves, so opening it as a file for writing
    // fails.
    QTest::newRow("directory in the way") << QStringLiteral(
        "taken.svg") << false << QStringLiteral("Error Could not write '%1': Is a directory");
    QTest::newRow("beyond the file-size limit, over an earlier file") << QStringLiteral(
        "earlier.png") << true << QStringLiteral("Error Could not write '%1': File too large");
    QTest::newRow("unknown extension")
        << QStringLiteral("chart.gif") << false
        << QStringLiteral(
               "Error Could not write '%1': the name does not end in .png, .svg or .pdf");
}

void TestChartWindow::saveImageReportsTheOutcome()
{
    QFETCH(QString, name);
    QFETCH(bool, limited);
    QFETCH(QString, status);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.svg")));
    const QByteArray earlier("an earlier file\n");
    QFile earlierFile(dir.filePath(QStringLiteral("earlier.png")));
    QVERIFY(earlierFile.open(QIODevice::WriteOnly));
    QCOMPARE(earlierFile.write(earlier), earlier.size());
    earlierFile.close();
    addShot(*mWindow, flownAt(1400));
    const QString fileName = dir.filePath(name);
    bool written = false;
    {
        std::optional<FileSizeLimit> limit;
        if (limited)
            limit.emplace(100);
        written = mWindow->saveImage(fileName);
    }
    QCOMPARE(written, status.startsWith(QStringLiteral("Chart saved")));
    QCOMPARE(QFileInfo(fileName).isFile(), written || limited);
    if (limited) {
        QVERIFY(earlierFile.open(QIODevice::ReadOnly));
        QCOMPARE(earlierFile.readAll(), earlier);
    }
    auto *line = mWindow->findChild<QLabel *>(QStringLiteral("statusLine"));
    QVERIFY(line);
    QCOMPARE(plainText(line->text()), status.arg(fileName));
}

void TestChartWindow::rangeChoiceSetsHowFarTheChartShows()
{
    auto *view = mWindow->findChild<ChartView *>(QStringLiteral("chartView"));
    auto *choice = mWindow->findChild<QComboBox *>(QStringLiteral("rangeChoice"));
    QVERIFY(view && choice);
    addShot(*mWindow, flownAt(1400));
    QCOMPARE(choice->currentText(), QStringLiteral("Whole flight"));
    QCOMPARE(mWindow->chart().lastYardShown(), 412.0);
    // Near the plots' right edge, the yard read is near the last one shown.
    const QPoint nearRight(view->width() - 40, view->height() / 3);
    const auto yardRead = [&] {
        QTest::mouseMove(view, nearRight);
        return view->readout().value(0).chopped(3).toInt();
    };
    QVERIFY2(yardRead() > 380, qPrintable(view->readout().value(0)));

    choice->setFocus();
    const QList<std::pair<QString, int>> steps {
        { QStringLiteral("100 yd"), 100 },
        { QStringLiteral("200 yd"), 200 },
        { QStringLiteral("400 yd"), 400 },
    };
    for (const auto &[text, yards] : steps) {
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), text);
        QCOMPARE(mWindow->chart().range(), std::optional<int>(yards));
        const int yard = yardRead();
        QVERIFY2(yard > yards * 0.9 && yard <= yards, qPrintable(view->readout().value(0)));
    }
    QTest::keyClick(choice, Qt::Key_Home);
    QCOMPARE(mWindow->chart().range(), std::nullopt);

    // A range the list lacks is added to it and chosen.
    mWindow->setRange(120);
    QCOMPARE(choice->currentText(), QStringLiteral("120 yd"));
    QCOMPARE(mWindow->chart().lastYardShown(), 120.0);
    QCOMPARE(choice->count(), 5);
    mWindow->setRange(200);
    QCOMPARE(choice->currentText(), QStringLiteral("200 yd"));
    QCOMPARE(choice->count(), 5);
}

void TestChartWindow::aWildShotHidesNoOther()
{
    // How tall each path line is drawn against its speed line, as saved from
    // the window: a longer legend shrinks both panels alike, a spoilt axis
    // only one.
    QTemporaryDir dir;
    const auto pathHeights = [&](const QString &name) {
        const QString fileName = dir.filePath(name);
        QList<double> heights;
        if (!mWindow->saveImage(fileName))
            return heights;
        if (!nonFiniteCoordinates(fileName).isEmpty())
            return heights;
        const QList<SvgLine> series = seriesLines(readSvg(fileName));
        // Path lines first, then drift, then speed, each panel's in order.
        const qsizetype shots = series.size() / 3;
        for (int i = 0; i < 5; ++i)
            heights.append(
                heightOf(series.value(i).points) / heightOf(series.value(2 * shots + i).points));
        return heights;
    };
    for (double velocity : { 1000, 1100, 1200, 1300, 1400 })
        addShot(*mWindow, flownAt(velocity));
    const QList<double> before = pathHeights(QStringLiteral("before.svg"));
    QCOMPARE(before.size(), 5);
    addShot(*mWindow, flownShot(wildShot()));
    const QList<double> after = pathHeights(QStringLiteral("after.svg"));
    QCOMPARE(after.size(), 5);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(std::abs(after[i] / before[i] - 1) < 0.1,
            qPrintable(QStringLiteral("%1, then %2").arg(before[i]).arg(after[i])));
}

void TestChartWindow::bandAndRangeFromThePointBlankWindow()
{
    mWindow->setVitalZone(6);
    const FlownShot shot = flownAt(1400);
    showPointBlank(*mWindow, shot, 120);
    QCOMPARE(velocitiesShown(*mWindow), QList<double> { 1400 });
    QCOMPARE(mWindow->chart().range(), std::optional<int>(120));
    QVERIFY(mWindow->chart().band());
    QCOMPARE(mWindow->chart().band()->farLimit, 104);
    // The same shot again is not added twice; another one is.
    showPointBlank(*mWindow, shot, 120);
    QCOMPARE(velocitiesShown(*mWindow), QList<double> { 1400 });
    showPointBlank(*mWindow, flownAt(1500), 130);
    QCOMPARE(velocitiesShown(*mWindow), (QList<double> { 1400, 1500 }));
    mWindow->setVitalZone(std::nullopt);
    QVERIFY(!mWindow->chart().band());
}

void TestChartWindow::pointBlankInYardsOnAMetricChart()
{
    auto *choice = mWindow->findChild<QComboBox *>(QStringLiteral("rangeChoice"));
    mDocument->setUnits(UnitSystem::Metric);
    QCOMPARE(choice->itemText(1), QStringLiteral("100 m"));
    mWindow->setVitalZone(6);
    // 120 yd is 109.728 m: the chart shows to 110 m, the shot flown in metres.
    showPointBlank(*mWindow, flownAt(1400), 120);
    QCOMPARE(choice->currentText(), QStringLiteral("110 m"));
    QCOMPARE(mWindow->chart().range(), std::optional<int>(110));
    QCOMPARE(mWindow->chart().shots().last().samples.size(),
        flownShot(Shot(), UnitSystem::Metric).flight.mVelocities.size());
    QVERIFY(mWindow->chart().band());
    // The same shot again, in yards or in metres, is not added twice.
    showPointBlank(*mWindow, flownAt(1400), 120);
    showPointBlank(*mWindow, flownShot(flownAt(1400).shot, UnitSystem::Metric), 110);
    QCOMPARE(velocitiesShown(*mWindow), QList<double> { 1400 });
    QCOMPARE(mWindow->chart().range(), std::optional<int>(110));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included below for the program to link.
QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
