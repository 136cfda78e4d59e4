#include "exitstatus.h"
#include "filesizelimit.h"
#include "flownshot.h"
#include "hitrange.h"
#include "rangecard.h"
#include "rangecardfile.h"
#include "readfile.h"
#include "report.h"
#include "shot.h"
#include "svgdrawing.h"
#include "tablerun.h"
#include "temporarydirectory.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// A flight made by hand: no sight height, a level line of sight, so that the
// path is minus the drop; every sample flies, and the rows set their own drop
// and drift.
Flight handMadeFlight()
{
    Flight flight;
    flight.mSightSlope = 0;
    for (int yard = 0; yard <= 400; ++yard) {
        flight.mVelocities.append(1000);
        flight.mDrops.append(0);
        flight.mDrifts.append(0);
        flight.mTimes.append(yard * 0.003);
    }
    return flight;
}

FlownShot flownDefault(UnitSystem units = UnitSystem::Imperial)
{
    return flownShot(Shot(), units);
}

// Held for the judged range with no spread of velocity, wind or range, the
// shots are centred and spread by the aim alone, in both directions: a group
// of 12.24 in (3.06 standard deviations of 4 in) at 100 gives a deviation of
// 4 in a hundred of the grid's distance, and the chance of landing in a zone
// of radius r is 1 - exp(-r^2 / 2 sd^2) whatever the flight.
Dispersion aimOnly()
{
    Dispersion dispersion;
    dispersion.zone = 8;
    dispersion.group = 12.24;
    dispersion.velocitySd = 0;
    dispersion.windSd = 0;
    dispersion.rangeSd = 0;
    dispersion.hold = Hold::Range;
    return dispersion;
}

// The PDF's text as pdftotext lays it out, a line for each line of the page.
QString pdfText(const QString &pdf)
{
    // With "-" as its output file pdftotext writes to standard output, and -layout keeps the cells
    // of a table row on one line, which pdfHoldsEveryRow relies on.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { "-layout", pdf, "-" });
    // A missing program, a run of over 30 seconds and a non-zero exit all end as an empty string,
    // so a caller sees the failure as missing text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether one of the page's lines is the row's cells, spaced as laid out.
bool hasRowOf(const QStringList &lines, const QStringList &cells)
{
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.split(QLatin1Char(' '), Qt::SkipEmptyParts) == cells;
    });
}

} // namespace

// Lets the data tables carry a UnitSystem through addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(UnitSystem)

class TestRangeCard : public QObject {
    Q_OBJECT

private slots:
    void corrections_data();
    void corrections();
    void rowsFollowTheTable_data();
    void rowsFollowTheTable();
    void rowsEndWithTheFlight();
    void tsvColumns_data();
    void tsvColumns();
    void distances_data();
    void distances();
    void clicks_data();
    void clicks();
    void paperByLocale_data();
    void paperByLocale();
    void pdfHoldsEveryRow();
    void longNotesLeaveEveryRow_data();
    void longNotesLeaveEveryRow();
    void rowsSampledPastTheirDistance_data();
    void rowsSampledPastTheirDistance();
    void commandLineWritesTheCard_data();
    void commandLineWritesTheCard();
    void metricCardFollowsTheMetricTable();
    void failedWriteKeepsTheEarlierCard();
    void cardOfNoDistanceReachedRefused_data();
    void cardOfNoDistanceReachedRefused();
    void summaryFromOptions_data();
    void summaryFromOptions();
    void bulletsCardGivesItsStability();
    void hitColumn_data();
    void hitColumn();
    void pdfHoldsTheHitColumn();
    void commandLineCardTakesTheHitOptions();
};

void TestRangeCard::corrections_data()
{
    // Worked out by a separate script from the written formulas: 1 MOA is
    // 1.047 in at 100 yd, 1 mil 3.6 in; the clicks round halves away from
    // zero, so -15.28 gives -15 and -4.63 gives -5.
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("drop");
    QTest::addColumn<double>("drift");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<UnitSystem>("units");
    QTest::newRow("1 MOA at 100 yd") << 100 << 1.047 << 0.0 << "0.25moa"
                                     << QStringList { "100", "-1.0", "1.00", "0.29", "4", "0.0",
                                            "0.00", "0.00", "0", "1000", "222", "0.300" }
                                     << UnitSystem::Imperial;
    QTest::newRow("1 mil at 100 yd") << 100 << 3.6 << 0.0 << "0.1mil"
                                     << QStringList { "100", "-3.6", "3.44", "1.00", "10", "0.0",
                                            "0.00", "0.00", "0", "1000", "222", "0.300" }
                                     << UnitSystem::Imperial;
    QTest::newRow("1 mil of drift at 100 yd, dial left")
        << 100 << 0.0 << 3.6 << "0.1mil"
        << QStringList { "100", "0.0", "0.00", "0.00", "0", "3.6", "-3.44", "-1.00", "-10", "1000",
               "222", "0.300" }
        << UnitSystem::Imperial;
    QTest::newRow("high at 50 yd, dial down")
        << 50 << -2.0 << 0.0 << "0.25moa"
        << QStringList { "50", "2.0", "-3.82", "-1.11", "-15", "0.0", "0.00", "0.00", "0", "1000",
               "222", "0.150" }
        << UnitSystem::Imperial;
    QTest::newRow("1 MOA at 200 yd, half a MOA of drift")
        << 200 << 2.094 << 1.047 << "0.5moa"
        << QStringList { "200", "-2.1", "1.00", "0.29", "2", "1.0", "-0.50", "-0.15", "-1", "1000",
               "222", "0.600" }
        << UnitSystem::Imperial;
    QTest::newRow("a far hold") << 300 << 40.0 << 5.0 << "0.1mil"
                                << QStringList { "300", "-40.0", "12.73", "3.70", "37", "5.0",
                                       "-1.59", "-0.46", "-5", "1000", "222", "0.900" }
                                << UnitSystem::Imperial;
    // Exactly half a click below zero, both ways: a path of +3600 in at
    // 100 yd is 45 degrees, -2700 MOA, -337.5 clicks of 8 MOA, and so is a
    // drift of 3600 in; halves round away from zero, to -338.
    QTest::newRow("half a click below zero")
        << 100 << -3600.0 << 3600.0 << "8moa"
        << QStringList { "100", "3600.0", "-2700.00", "-785.40", "-338", "3600.0", "-2700.00",
               "-785.40", "-338", "1000", "222", "0.300" }
        << UnitSystem::Imperial;
    QTest::newRow("no click, no clicks columns")
        << 300 << 40.0 << 5.0 << QString()
        << QStringList { "300", "-40.0", "12.73", "3.70", "5.0", "-1.59", "-0.46", "1000", "222",
               "0.900" }
        << UnitSystem::Imperial;
    // The same hand-made flight sampled at whole metres, worked out by a
    // separate script: the path and drift in cm are inches x 2.54, the
    // angles over metres / 0.0254 inches; 1 mil is 10 cm at 100 m, 1 MOA
    // 2.909 cm; 1000 ft/s is 304.8 m/s and 222.0 ft-lb 301.0 J.
    QTest::newRow("1 mil at 100 m") << 100 << 10 / 2.54 << 0.0 << "0.1mil"
                                    << QStringList { "100", "-10.0", "3.44", "1.00", "10", "0.0",
                                           "0.00", "0.00", "0", "305", "301", "0.300" }
                                    << UnitSystem::Metric;
    QTest::newRow("1 MOA at 100 m") << 100 << 1.145 << 0.0 << "0.25moa"
                                    << QStringList { "100", "-2.9", "1.00", "0.29", "4", "0.0",
                                           "0.00", "0.00", "0", "305", "301", "0.300" }
                                    << UnitSystem::Metric;
    QTest::newRow("1 mil of drift at 300 m, dial left")
        << 300 << 0.0 << 30 / 2.54 << "0.1mil"
        << QStringList { "300", "0.0", "0.00", "0.00", "0", "30.0", "-3.44", "-1.00", "-10", "305",
               "301", "0.900" }
        << UnitSystem::Metric;
    QTest::newRow("high at 25 m, dial down")
        << 25 << -1.0 << 0.0 << "0.25moa"
        << QStringList { "25", "2.5", "-3.49", "-1.02", "-14", "0.0", "0.00", "0.00", "0", "305",
               "301", "0.075" }
        << UnitSystem::Metric;
    QTest::newRow("a far hold in metres")
        << 300 << 60.0 << 8.0 << "0.25moa"
        << QStringList { "300", "-152.4", "17.46", "5.08", "70", "20.3", "-2.33", "-0.68", "-9",
               "305", "301", "0.900" }
        << UnitSystem::Metric;
    QTest::newRow("no click in metres") << 300 << 60.0 << 8.0 << QString()
                                        << QStringList { "300", "-152.4", "17.46", "5.08", "20.3",
                                               "-2.33", "-0.68", "305", "301", "0.900" }
                                        << UnitSystem::Metric;
}

void TestRangeCard::corrections()
{
    QFETCH(int, distance);
    QFETCH(double, drop);
    QFETCH(double, drift);
    QFETCH(QString, click);
    QFETCH(QStringList, texts);
    QFETCH(UnitSystem, units);
    Shot shot;
    shot.mSightHeight = 0;
    shot.mWeight = 100; // 1000 ft/s: 222 ft-lb
    Flight flight = handMadeFlight();
    flight.mGrid = sampleGrid(units); // the samples are whole metres in metric units
    flight.mDrops[distance] = drop;
    flight.mDrifts[distance] = drift;
    std::optional<Click> given;
    if (!click.isEmpty())
        given = parseClick(click).value();
    const QList<CardRow> rows
        = rangeCardRows(shot, flight, { distance, distance, 1 }, given, units);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(cardRowTexts(rows[0], false), texts);
}

void TestRangeCard::rowsFollowTheTable_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::newRow("yards") << UnitSystem::Imperial;
    QTest::newRow("metres") << UnitSystem::Metric;
}

void TestRangeCard::rowsFollowTheTable()
{
    // Each row is the table's sample at its distance: the pane's path, drift,
    // speed, energy and time at 10, 20, ... 300, all distances the pane lists,
    // in the pane's units.
    QFETCH(UnitSystem, units);
    const FlownShot shot = flownDefault(units);
    const QList<CardRow> rows
        = rangeCardRows(shot.shot, shot.flight, { 10, 300, 10 }, std::nullopt, units);
    QCOMPARE(rows.size(), 30);
    QMap<QString, QStringList> pane;
    for (const QString &line : tableLines(shot.shot, shot.flight, units))
        pane.insert(line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty),
            line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    for (int n = 0; n < 30; ++n) {
        const QStringList texts = cardRowTexts(rows[n], false);
        QCOMPARE(texts[0], QString::number(10 * (n + 1)));
        const QStringList table = pane.value(texts[0]);
        QCOMPARE(table.size(), 6);
        QCOMPARE(texts[1], table[3]); // path
        QCOMPARE(texts[4], table[4]); // drift
        QCOMPARE(texts[7], table[1]); // speed
        QCOMPARE(texts[8], table[2]); // energy
        QCOMPARE(texts[9], table[5]); // time
    }
}

void TestRangeCard::rowsEndWithTheFlight()
{
    // A ball at 100 ft/s reaches yard 54 in its two seconds.
    Shot shot;
    shot.mMuzzleVelocity = 100;
    const QList<CardRow> rows = rangeCardRows(
        shot, shot.fly(SampleGrid::Yards), CardDistances(), std::nullopt, UnitSystem::Imperial);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].distance, 50);
}

void TestRangeCard::tsvColumns_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<bool>("clicks");
    // The whole first line with its line feed, so a renamed, moved or missing column fails the
    // comparison.
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("without a click")
        << UnitSystem::Imperial << false
        << QByteArray("yards\tpath-in\televation-moa\televation-mil\tdrift-in\twindage-moa\t"
                      "windage-mil\tvelocity-fps\tenergy-ftlb\ttime-s\n");
    QTest::newRow("with a click")
        << UnitSystem::Imperial << true
        << QByteArray("yards\tpath-in\televation-moa\televation-mil\televation-clicks\tdrift-in\t"
                      "windage-moa\twindage-mil\twindage-clicks\tvelocity-fps\tenergy-ftlb\t"
                      "time-s\n");
    QTest::newRow("metric, with a click")
        << UnitSystem::Metric << true
        << QByteArray("metres\tpath-cm\televation-moa\televation-mil\televation-clicks\tdrift-cm\t"
                      "windage-moa\twindage-mil\twindage-clicks\tvelocity-mps\tenergy-joules\t"
                      "time-s\n");
}

void TestRangeCard::tsvColumns()
{
    QFETCH(UnitSystem, units);
    QFETCH(bool, clicks);
    QFETCH(QByteArray, header);
    const std::optional<Click> click = clicks ? std::optional(Click()) : std::nullopt;
    const FlownShot shot = flownDefault(units);
    const QList<CardRow> rows
        = rangeCardRows(shot.shot, shot.flight, { 25, 100, 25 }, click, units);
    const QList<QByteArray> lines = rangeCardTsv(rows, clicks, false, units).split('\n');
    QCOMPARE(lines.size(), 6); // the header, four rows, and nothing after the last line feed
    QCOMPARE(lines[0] + '\n', header);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(lines[n].count('\t'), header.count('\t'));
    QCOMPARE(lines[5], QByteArray());
}

void TestRangeCard::distances_data()
{
    QTest::addColumn<QString>("text");
    // Compared word for word, so each row also fixes which rule answers when a text breaks more
    // than one.
    QTest::addColumn<QString>("refusal"); // empty when accepted
    const QString form = QStringLiteral("give FROM:TO:STEP in whole yd, such as 25:300:25.");
    const QString range = QStringLiteral("distances are whole yd from 1 to 3000.");
    QTest::newRow("the default") << "25:300:25" << QString();
    QTest::newRow("one row") << "100:100:5" << QString();
    QTest::newRow("thirty rows") << "1:30:1" << QString();
    // 10 to 3000 by 100 is 29 whole steps, so 30 rows with the last at 2910: the last distance is
    // a limit and need not be met.
    QTest::newRow("a last row short of TO") << "10:3000:100" << QString();
    // One row over the limit: 30 steps of 1 after the first row make 31.
    QTest::newRow("thirty-one rows") << "1:31:1"
                                     << "a card holds at most 30 rows; these distances give 31.";
    QTest::newRow("from the muzzle") << "0:300:25" << range;
    QTest::newRow("no step") << "25:300:0" << range;
    // These distances would also give 120 rows, far over the limit of 30, yet the refusal is about
    // the range: that rule is applied before the rows are counted.
    QTest::newRow("beyond the largest") << "25:3001:25" << range;
    QTest::newRow("backwards") << "300:25:25"
                               << "the last distance is before the first.";
    QTest::newRow("two numbers") << "25:300" << form;
    QTest::newRow("fractions") << "25.5:300:25" << form;
    QTest::newRow("words") << "near:far:step" << form;
}

void TestRangeCard::distances()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    const Outcome<CardDistances> parsed = parseCardDistances(text, UnitSystem::Imperial);
    QCOMPARE(parsed ? QString() : parsed.reason(), refusal);
}

void TestRangeCard::clicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // or the refusal
    const QString form = QStringLiteral("give a click and its unit, such as 0.25moa or 0.1mil.");
    QTest::newRow("a quarter MOA") << "0.25moa"
                                   << "0.25 MOA";
    QTest::newRow("a tenth of a mil, in capitals, spaced") << " 0.1 MIL "
                                                           << "0.1 mil";
    QTest::newRow("an eighth MOA") << "0.125moa"
                                   << "0.125 MOA";
    QTest::newRow("a whole MOA") << "1moa"
                                 << "1 MOA";
    QTest::newRow("no unit") << "0.25" << form;
    QTest::newRow("no value") << "moa"
                              << "Click is not a valid number";
    QTest::newRow("another unit") << "0.5in" << form;
    // In the unit the click is typed in, of which it is a fraction.
    QTest::newRow("too fine") << "0.001mil"
                              << "Click must be greater than 0.01 mil";
    QTest::newRow("too fine in MOA") << "0.005 MOA"
                                     << "Click must be greater than 0.01 MOA";
    QTest::newRow("too coarse") << "11moa"
                                << "Click must be less than 10 MOA";
    QTest::newRow("too coarse in mils") << "10.5mil"
                                        << "Click must be less than 10 mil";
}

void TestRangeCard::clicks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const Outcome<Click> click = parseClick(text);
    // Shows the parsed click by clickText, or the reason for its refusal, so that one expected
    // text serves both.
    QCOMPARE(click ? clickText(click.value()) : click.reason(), shown);
}

void TestRangeCard::paperByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    // The territory decides and not the language: French in Canada still gets Letter.
    QTest::newRow("Canada, in French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    // The C locale names no territory, and A4 is what remains when none calls for Letter.
    QTest::newRow("no territory") << "C" << int(QPageSize::A4);
}

void TestRangeCard::paperByLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(cardPaperFor(QLocale(locale)).id()), paper);
}

void TestRangeCard::pdfHoldsEveryRow()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is missing; scripts/test installs it");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CardSettings settings;
    settings.distances = { 10, 300, 10 }; // thirty rows, the most a page holds
    settings.click = Click { 0.1, ClickUnit::Mil };
    settings.loadName = QStringLiteral("Hawken .530");
    settings.notes = QStringLiteral("90 gr FFg, patched");
    settings.date = QDate(2026, 12, 17);
    const FlownShot shot = flownDefault();
    const RangeCard card = makeRangeCard(shot.shot, shot.flight, settings, UnitSystem::Imperial);
    QCOMPARE(card.rows.size(), 30);
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QVERIFY(writeRangeCardFile(pdf, card, QPageSize(QPageSize::Letter), QGuiApplication::font()));
    const QString text = pdfText(pdf);
    QVERIFY(!text.isEmpty());
    QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const CardRow &row : card.rows) {
        const QStringList cells = cardRowTexts(row, false);
        QVERIFY2(hasRowOf(lines, cells), qPrintable(cells.join(QLatin1Char(' '))));
    }
    const QString flat = text.simplified();
    for (const char *passage : { "Hawken .530", "2026-12-17", "Notes: 90 gr FFg, patched",
             "Clicks of 0.1 mil", "Classic model", "Sighted in at 50 yd", "Sight in at" })
        QVERIFY2(flat.contains(QLatin1String(passage)), passage);
}

// Notes of a load's kind, as long as asked: words, or short lines.
QString longNotes(int characters)
{
    const QString words = QStringLiteral("Patch 0.015 pillow ticking, lubed with mink oil; ");
    return words.repeated(characters / words.size() + 1).left(characters);
}

QString shortLines(int lines)
{
    QStringList each;
    for (int n = 1; n <= lines; ++n)
        each << QStringLiteral("line %1").arg(n);
    return each.join(QLatin1Char('\n'));
}

void TestRangeCard::longNotesLeaveEveryRow_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("step"); // from the step to 300
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("3,000 characters, twelve rows")
        << longNotes(3000) << 25 << int(QPageSize::A4) << true;
    QTest::newRow("5,000 characters, twelve rows")
        << longNotes(5000) << 25 << int(QPageSize::A4) << true;
    QTest::newRow("300 short lines, twelve rows")
        << shortLines(300) << 25 << int(QPageSize::A4) << true;
    QTest::newRow("5,000 characters, thirty rows on Letter")
        << longNotes(5000) << 10 << int(QPageSize::Letter) << true;
    QTest::newRow("10,000 characters, thirty rows")
        << longNotes(10000) << 10 << int(QPageSize::A4) << true;
    // Notes that leave the rows room are the card's as they were.
    QTest::newRow("a paragraph that leaves the rows room")
        << longNotes(600) << 25 << int(QPageSize::A4) << false;
    QTest::newRow("twelve short lines") << shortLines(12) << 25 << int(QPageSize::A4) << false;
}

void TestRangeCard::longNotesLeaveEveryRow()
{
    QFETCH(QString, notes);
    QFETCH(int, step);
    QFETCH(int, paper);
    QFETCH(bool, shortened);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CardSettings settings;
    settings.distances = { step, 300, step };
    settings.loadName = QStringLiteral("Hawken .530");
    settings.notes = notes;
    settings.date = QDate(2026, 12, 17);
    const FlownShot shot = flownDefault();
    const RangeCard card = makeRangeCard(shot.shot, shot.flight, settings, UnitSystem::Imperial);
    QCOMPARE(card.rows.size(), 300 / step);
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QVERIFY(writeRangeCardFile(
        pdf, card, QPageSize(QPageSize::PageSizeId(paper)), QGuiApplication::font()));
    const QString text = pdfText(pdf);
    QVERIFY(!text.isEmpty());
    QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const CardRow &row : card.rows) {
        const QStringList cells = cardRowTexts(row, false);
        QVERIFY2(hasRowOf(lines, cells), qPrintable(cells.join(QLatin1Char(' '))));
    }
    const QString flat = text.simplified();
    QVERIFY(flat.contains(QStringLiteral("Notes: ") + notes.left(20).simplified()));
    QCOMPARE(flat.contains(notes.simplified()), !shortened);
    QCOMPARE(flat.contains(QStringLiteral("shortened")), shortened);

    // The SVG's page, one as the PNG's: every text on it, each row's cells in turn.
    const QString svg = dir.filePath(QStringLiteral("card.svg"));
    QVERIFY(writeRangeCardFile(
        svg, card, QPageSize(QPageSize::PageSizeId(paper)), QGuiApplication::font()));
    const SvgDrawing drawing = readSvg(svg);
    QVERIFY(!drawing.viewBox.isEmpty());
    for (qsizetype n = 0; n < drawing.texts.size(); ++n)
        QVERIFY2(drawing.viewBox.contains(drawing.textOrigins[n]), qPrintable(drawing.texts[n]));
    const QString drawn = drawing.texts.join(QLatin1Char('|'));
    for (const CardRow &row : card.rows) {
        const QString cells = cardRowTexts(row, false).join(QLatin1Char('|'));
        QVERIFY2(drawn.contains(cells), qPrintable(cells));
    }
}

void TestRangeCard::rowsSampledPastTheirDistance_data()
{
    // The classic model's 0.50 in round ball at 4000 ft/s, flown by a
    // separate script from the written formulas: above a yard (a metre) a
    // 1 ms step, one sample a step falls behind; the rows at 25, 50 and 75 yd
    // are taken at 31.86, 57.89 and 80.44 yd, the one at 100 yd at 100.19.
    // In metres: 25 and 50 m at 29.13 and 52.94 m, 75 m at 75.08.
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QStringList>("sampled"); // the TSV's last column, row by row
    QTest::addColumn<QString>("why");         // the card's line, empty for none
    QTest::newRow("4000 ft/s in yards")
        << UnitSystem::Imperial << 4000.0 << QStringList { "31.9", "57.9", "80.4", "", "", "" }
        << QStringLiteral(
               "* Sampled 5.4 to 7.9 yd past its distance: the flight takes at most "
               "one sample a 1 ms step, and the ball was covering more than 1 yd a step.");
    QTest::newRow("4000 ft/s in metres")
        << UnitSystem::Metric << 4000.0 << QStringList { "29.1", "52.9", "", "", "", "" }
        << QStringLiteral(
               "* Sampled 2.9 to 4.1 m past its distance: the flight takes at most "
               "one sample a 1 ms step, and the ball was covering more than 1 m a step.");
    QTest::newRow("1400 ft/s, every row at its distance")
        << UnitSystem::Imperial << 1400.0 << QStringList() << QString();
}

void TestRangeCard::rowsSampledPastTheirDistance()
{
    QFETCH(UnitSystem, units);
    QFETCH(double, velocity);
    QFETCH(QStringList, sampled);
    QFETCH(QString, why);
    Shot shot;
    shot.mMuzzleVelocity = velocity;
    CardSettings settings;
    settings.distances = { 25, 150, 25 };
    settings.date = QDate(2026, 12, 17);
    const RangeCard card = makeRangeCard(shot, shot.fly(sampleGrid(units)), settings, units);
    QCOMPARE(card.rows.size(), 6);

    // The TSV: a last column, only when a row is marked, with where each
    // marked row was taken; the other columns as ever.
    const QString column = units == UnitSystem::Metric ? QStringLiteral("\tsampled-metres")
                                                       : QStringLiteral("\tsampled-yards");
    const QStringList lines
        = QString::fromUtf8(rangeCardFileContent(CardFormat::Tsv, card, QPageSize(QPageSize::A4),
                                QGuiApplication::font()))
              .split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[0],
        cardColumnNames(false, false, units).join(QLatin1Char('\t'))
            + (sampled.isEmpty() ? QString() : column));
    for (int n = 0; n < 6; ++n) {
        QStringList cells = lines[n + 1].split(QLatin1Char('\t'));
        if (!sampled.isEmpty())
            QCOMPARE(cells.takeLast(), sampled[n]);
        QCOMPARE(cells, cardRowTexts(card.rows[n], false));
    }

    // The painted card: each marked row's distance with a star, and the line.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QVERIFY(writeRangeCardFile(pdf, card, QPageSize(QPageSize::A4), QGuiApplication::font()));
    const QString text = pdfText(pdf);
    const QStringList pdfLines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < 6; ++n) {
        QStringList cells = cardRowTexts(card.rows[n], false);
        if (!sampled.isEmpty() && !sampled[n].isEmpty())
            cells[0] += QLatin1Char('*');
        const bool found
            = std::any_of(pdfLines.cbegin(), pdfLines.cend(), [&](const QString &line) {
                  return line.split(QLatin1Char(' '), Qt::SkipEmptyParts) == cells;
              });
        QVERIFY2(found, qPrintable(cells.join(QLatin1Char(' '))));
    }
    // pdftotext gives the type's ligatures as such ("\ufb02ight").
    const QString flat = text.normalized(QString::NormalizationForm_KC).simplified();
    if (why.isEmpty())
        QVERIFY(!flat.contains(QStringLiteral("Sampled")));
    else
        QVERIFY2(flat.contains(why), qPrintable(flat));
}

void TestRangeCard::commandLineWritesTheCard_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("lines"); // of a TSV
    QTest::newRow("TSV, default distances") << "card.tsv" << QStringList() << 13;
    QTest::newRow("TSV with clicks and distances")
        << "card.TSV" << QStringList { "--card-range", "50:200:50", "--click", "0.25moa" } << 5;
    // The default flight's last sample, 412 yd: a card of one row.
    QTest::newRow("TSV, the flight's last yard")
        << "card.tsv" << QStringList { "--card-range", "412:3000:100" } << 2;
    QTest::newRow("PDF") << "card.pdf" << QStringList() << 0;
    QTest::newRow("SVG") << "card.svg" << QStringList() << 0;
    QTest::newRow("PNG") << "card.png" << QStringList() << 0;
}

void TestRangeCard::commandLineWritesTheCard()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(int, lines);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run written = run(QStringList { "--range-card", file } + options);
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.out, QByteArray());
    QCOMPARE(written.status, kTableDone);
    // The card is the only file in the directory, so nothing temporary is left beside it.
    QCOMPARE(dir.files(), QStringList { file });
    const QByteArray content = readFile(file);
    if (lines > 0) {
        QCOMPARE(content.count('\n'), lines);
        // One tab fewer than the columns: ten without a click, twelve with the two click columns.
        QCOMPARE(content.split('\n')[0].count('\t'), options.contains("--click") ? 11 : 9);
    } else if (file.endsWith(QLatin1String(".png"))) {
        // Letter or A4 at 150 dots per inch, across for twelve rows.
        const QSize size = QImage::fromData(content).size();
        // Letter is 11 by 8.5 in, at 150 dots 1650 by 1275; A4 is 297 by 210 mm, 1754 by 1240.
        // Both pass because the paper depends on the locale the test runs in.
        QVERIFY2(size == QSize(1650, 1275) || size == QSize(1754, 1240), qPrintable(file));
    } else {
        QVERIFY(content.startsWith(file.endsWith(QLatin1String(".pdf")) ? "%PDF" : "<?xml"));
    }
}

void TestRangeCard::metricCardFollowsTheMetricTable()
{
    // The metric card's rows are the metric table's rows at those metres,
    // and its mils the path over the distance: 1 mil is 10 cm at 100 m, to
    // within the table's rounding of the path to 0.05 cm.
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const QStringList shot { "--units", "metric", "--velocity", "550", "--wind", "4" };
    const Run written = run(shot
        + QStringList {
            "--range-card", "card.tsv", "--card-range", "20:120:20", "--click", "0.1mil" });
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.status, kTableDone);
    QMap<QByteArray, QByteArrayList> table;
    // A second run with the same shot options but no card prints the table itself, keyed here by
    // distance. Blank and heading lines land under other keys and do no harm.
    for (const QByteArray &line : run(shot).out.split('\n'))
        table.insert(line.simplified().split(' ').value(0), line.simplified().split(' '));
    const QByteArrayList lines = readFile(QStringLiteral("card.tsv")).split('\n');
    QCOMPARE(lines.size(), 8); // the header, six rows, nothing after the last line feed
    for (int n = 1; n <= 6; ++n) {
        const QByteArrayList cells = lines[n].split('\t');
        QCOMPARE(cells.size(), 12);
        // An unknown distance gives an empty list, which the size check catches before the cells
        // are read.
        const QByteArrayList row = table.value(cells[0]);
        QCOMPARE(row.size(), 6);
        QCOMPARE(cells[1], row[3]);  // path, cm
        QCOMPARE(cells[5], row[4]);  // drift, cm
        QCOMPARE(cells[9], row[1]);  // m/s
        QCOMPARE(cells[10], row[2]); // J
        QCOMPARE(cells[11], row[5]); // s
        const double metres = cells[0].toDouble();
        // A path off by 0.05 cm is off by 0.05 * 10 / metres in mils, and the card's two decimals
        // add 0.005: 0.03 mil at 20 m, under 0.01 at 120 m.
        const double slack = 0.05 * 10 / metres + 0.005;
        // The path is negative below the line of sight and the correction positive, hence the
        // second minus. Centimetres times 10 over metres are mils.
        QVERIFY(std::abs(cells[3].toDouble() - -row[3].toDouble() * 10 / metres) <= slack);
        QVERIFY(std::abs(cells[7].toDouble() - -row[4].toDouble() * 10 / metres) <= slack);
        // A click is 0.1 mil, so clicks are ten times the mils. Rounding to a whole click allows
        // 0.5, and the mils' own rounding of 0.005 allows 0.05 more.
        QVERIFY(std::abs(cells[4].toDouble() - cells[3].toDouble() * 10) <= 0.55); // clicks
    }
}

void TestRangeCard::failedWriteKeepsTheEarlierCard()
{
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    QFile earlier(QStringLiteral("card.pdf"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    QCOMPARE(earlier.write("earlier"), 7);
    earlier.close();
    Run failed;
    {
        // Far less than a page of PDF.
        const FileSizeLimit limit(1000);
        // Run inside the block so that the limit ends with it, before the results are checked; the
        // result is declared outside to outlive it.
        failed = run({ "--range-card", "card.pdf" });
    }
    QCOMPARE(failed.status, kTableWriteFailed);
    QCOMPARE(failed.err, QByteArray("vellaro-table: could not write 'card.pdf': File too large\n"));
    // The old content is still whole and, by the next check, no partial file stands beside it: a
    // failed write leaves the directory as it was.
    QCOMPARE(readFile(QStringLiteral("card.pdf")), QByteArray("earlier"));
    QCOMPARE(dir.files(), QStringList { "card.pdf" });
}

void TestRangeCard::cardOfNoDistanceReachedRefused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("refusal");
    // The default ball's last samples in its two seconds are 412 yd at
    // 1.995 s and 377 m at 1.997 s, a step short of the next at some 9 ms a
    // yard; a ball of 1 gr and 1.5 in at 100 ft/s stops before its first yard.
    QTest::newRow("distances past the flight")
        << QStringList { "--range-card", "card.tsv", "--card-range", "3000:3000:1" }
        << QByteArray("--range-card: the flight ends at 412 yd, before the card's first "
                      "distance (3000 yd).");
    QTest::newRow("a page past the flight")
        << QStringList { "--range-card", "card.pdf", "--card-range", "413:3000:100" }
        << QByteArray("--range-card: the flight ends at 412 yd, before the card's first "
                      "distance (413 yd).");
    QTest::newRow("metres past the flight")
        << QStringList { "--units", "metric", "--range-card", "card.png", "--card-range",
               "378:1000:100" }
        << QByteArray("--range-card: the flight ends at 377 m, before the card's first "
                      "distance (378 m).");
    QTest::newRow("the default distances, a ball that stops at once")
        << QStringList { "--range-card", "card.svg", "--caliber", "1.5", "--weight", "1",
               "--velocity", "100" }
        << QByteArray("--range-card: the flight ends at 0 yd, before the card's first "
                      "distance (25 yd).");
}

// A card without a row is refused as arguments are, and nothing is written.
void TestRangeCard::cardOfNoDistanceReachedRefused()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, refusal);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run refused = run(options);
    QCOMPARE(refused.err, "vellaro-table: " + refusal + '\n');
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(refused.status, kTableRefused);
    QCOMPARE(dir.files(), QStringList());
}

void TestRangeCard::summaryFromOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("passages");
    QTest::newRow("the window's zone and floor")
        << QStringList() << QStringList { "within \u00b13.0 in", "It keeps 500 ft\u00b7lb" };
    QTest::newRow("a zone, the floor kept") << QStringList { "--point-blank",
        "10" } << QStringList { "within \u00b15.0 in", "It keeps 500 ft\u00b7lb" };
    QTest::newRow("a zone and a floor") << QStringList { "--point-blank", "10", "--min-energy",
        "300" } << QStringList { "within \u00b15.0 in", "It keeps 300 ft\u00b7lb" };
    QTest::newRow("no floor") << QStringList { "--point-blank", "6", "--min-energy", "0" }
                              << QStringList { "No minimum energy is asked for." };
    // In metric units: the values as the metric fields show them, the
    // point-blank window's metric first values, 15 cm and 680 J.
    QTest::newRow("metric, the window's zone and floor")
        << QStringList { "--units", "metric" }
        << QStringList { "12.70 mm, 12.15 g, 427 m/s, wind 0.0 m/s, 0 m, 21.1 \u00b0C",
               "Sighted in at 46 m, the sight 2.5 cm above the bore", "within \u00b17.5 cm",
               "It keeps 680 J" };
    QTest::newRow("metric, a zone and a floor") << QStringList {
        "--units", "metric", "--sight-distance", "100", "--point-blank", "20", "--min-energy", "400"
    } << QStringList { "Sighted in at 100 m", "within \u00b110.0 cm", "It keeps 400 J" };
    // The model as the shot flies it, not the sphere's form factor alone.
    QTest::newRow("the sphere's form factor")
        << QStringList { "--model", "point-mass", "--form-factor", "1.3" }
        << QStringList { "Point-mass model (standard sphere), form factor 1.30" };
    QTest::newRow("a G1 bullet uphill, the wind from the right")
        << QStringList { "--model", "point-mass", "--drag", "g1", "--bc", "0.19", "--angle", "20",
               "--wind-from", "90" }
        << QStringList { "Point-mass model (G1, BC 0.190), 20.0\u00b0 uphill, wind from 90\u00b0" };
    // The measured air on its own line, as the pane has it; the shot's values
    // name no pressure (densities by an independent CIPM-2007 script).
    QTest::newRow("a station pressure and humidity")
        << QStringList { "--pressure", "25.12", "--humidity", "40" }
        << QStringList { "0.50 in, 187.5 gr, 1400 ft/s, wind 0 mph, 0 ft, 70 \u00b0F Air: "
                         "station pressure 25.12 inHg, humidity 40 %, density 1.0029 "
                         "kg/m\u00b3, density altitude 6678 ft" };
}

void TestRangeCard::summaryFromOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, passages);
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const Run written = run(QStringList { "--range-card", "card.pdf" } + options);
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.status, kTableDone);
    // If the text cannot be read this is empty, and the first passage fails. Simplifying joins
    // wrapped lines, so a passage may cross a line break.
    const QString text = pdfText(QStringLiteral("card.pdf")).simplified();
    for (const QString &passage : passages)
        QVERIFY2(text.contains(passage), qPrintable(passage));
}

// A .50 conical, 385 gr at 1500 ft/s, 1.00 in long in 1:28 left: Sg 2.4437,
// 1.5 at 1:35.74, by a separate script following Miller's formula.
void TestRangeCard::bulletsCardGivesItsStability()
{
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mDragFunction = DragFunction::G1;
    shot.mWeight = 385;
    shot.mMuzzleVelocity = 1500;
    shot.mBulletLength = 1;
    shot.mTwist = 28;
    shot.mTwistHand = TwistHand::Left;
    const RangeCard card
        = makeRangeCard(shot, shot.fly(SampleGrid::Yards), CardSettings(), UnitSystem::Imperial);
    QCOMPARE(card.facts.value(2),
        QStringLiteral(
            "Stability 2.44 (stable) in a 1:28 in left-hand twist; 1:35.7 or faster gives 1.5"));
    QCOMPARE(card.corrections,
        QString::fromUtf8("Elevation: + dial up, \u2212 dial down. Windage: + dial right, \u2212 "
                          "dial left; the drift is downwind, plus the spin drift to the left."));
    // Without a twist, the card is as it was.
    shot.mTwist = kNotGiven;
    const RangeCard plain
        = makeRangeCard(shot, shot.fly(SampleGrid::Yards), CardSettings(), UnitSystem::Imperial);
    QVERIFY(plain.facts.value(2).startsWith(QStringLiteral("Sighted in at 50 yd")));
    QVERIFY(plain.corrections.endsWith(QStringLiteral("the drift is downwind.")));
}

void TestRangeCard::hitColumn_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("distances");
    QTest::addColumn<QStringList>("percents");
    QTest::addColumn<QString>("fact");
    // 1 - exp(-8 / sd^2) in percent, sd 1, 2, 3 and 4 in: 99.97, 86.47, 58.89,
    // 39.35; at 312 yd (sd 12.48 in), 5.007.
    const QStringList near { "100", "86", "59", "39" };
    const QString yards = QStringLiteral("Hit %: shots in a zone of 8.0 in; a group of 12.2 in at "
                                         "100 yd, velocity SD 0.0 ft/s, wind SD 0.0 mph, range SD "
                                         "0.0 yd; held for the judged range");
    QTest::newRow("yards") << UnitSystem::Imperial << "25:100:25" << near << yards;
    // 8 and 12.24 in are 20.32 and 31.0896 cm.
    QTest::newRow("metres") << UnitSystem::Metric << "25:100:25" << near
                            << QStringLiteral("Hit %: shots in a zone of 20.3 cm; a group of 31.1 "
                                              "cm at 100 m, velocity SD 0.0 m/s, wind SD 0.0 m/s, "
                                              "range SD 0.0 m; held for the judged range");
    // Held for the range, a row needs the flight's next sample too: the
    // last yard's is blank.
    QTest::newRow("the flight's last yard")
        << UnitSystem::Imperial << "312:412:100" << QStringList { "5", "" } << yards;
}

// With the shooter's dispersion the card's TSV is the one without it, each
// line with the percent of hits after the time.
void TestRangeCard::hitColumn()
{
    QFETCH(UnitSystem, units);
    QFETCH(QString, distances);
    QFETCH(QStringList, percents);
    QFETCH(QString, fact);
    CardSettings settings;
    settings.distances = parseCardDistances(distances, units).value();
    const FlownShot plain = flownDefault(units);
    const RangeCard without = makeRangeCard(plain.shot, plain.flight, settings, units);
    QVERIFY(!without.hits);
    const QByteArray before
        = rangeCardFileContent(CardFormat::Tsv, without, QPageSize(QPageSize::Letter), QFont());
    QVERIFY(!before.contains("hit"));

    Shot hunter;
    hunter.mDispersion = aimOnly();
    const FlownShot held = flownShot(hunter, units);
    const RangeCard card = makeRangeCard(held.shot, held.flight, settings, units);
    QVERIFY(card.hits);
    // Said under the sight-in, the one line the card gains besides the column.
    QCOMPARE(card.facts, without.facts + QStringList { fact });
    QList<QByteArray> lines = before.split('\n');
    QCOMPARE(lines.size(), percents.size() + 2);
    lines[0] += "\thit-percent";
    for (qsizetype n = 0; n < percents.size(); ++n)
        lines[n + 1] += '\t' + percents[n].toUtf8();
    QCOMPARE(rangeCardFileContent(CardFormat::Tsv, card, QPageSize(QPageSize::Letter), QFont()),
        lines.join('\n'));
}

// The widest card, thirty rows with clicks and hits, keeps every cell on one
// page, under the column's heading.
void TestRangeCard::pdfHoldsTheHitColumn()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is missing; scripts/test installs it");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CardSettings settings;
    settings.distances = { 10, 300, 10 };
    settings.click = Click { 0.1, ClickUnit::Mil };
    Shot hunter;
    hunter.mDispersion = aimOnly();
    hunter.mDispersion->hold = Hold::DeadOn;
    const FlownShot shot = flownShot(hunter);
    const RangeCard card = makeRangeCard(shot.shot, shot.flight, settings, UnitSystem::Imperial);
    QCOMPARE(card.rows.size(), 30);
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QVERIFY(writeRangeCardFile(pdf, card, QPageSize(QPageSize::Letter), QGuiApplication::font()));
    const QString text = pdfText(pdf);
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
    QVERIFY(text.contains(QLatin1String("Hit %")));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const CardRow &row : card.rows) {
        QVERIFY(row.hitProbability);
        const QStringList cells = cardRowTexts(row, true);
        QVERIFY2(hasRowOf(lines, cells), qPrintable(cells.join(QLatin1Char(' '))));
    }
}

// The spread's options put the column on the card the command line writes,
// each row's percent the hit table's at its distance; without them the card
// is as it was.
void TestRangeCard::commandLineCardTakesTheHitOptions()
{
    InTemporaryDirectory dir;
    QVERIFY(dir.isValid());
    const QStringList held { "--hold", "range", "--range-sd", "15" };
    const Run table = run(QStringList { "--hit-probability", "8" } + held);
    QCOMPARE(table.status, kTableDone);
    QCOMPARE(run({ "--range-card", "plain.tsv" }).status, kTableDone);
    const Run card = run(QStringList { "--range-card", "card.tsv", "--point-blank", "8" } + held);
    QCOMPARE(card.err, QByteArray());
    QCOMPARE(card.status, kTableDone);
    QList<QByteArray> expected = readFile(QStringLiteral("plain.tsv")).split('\n');
    const QList<QByteArray> rows = table.out.split('\n');
    // The table's first line is the ethical range, then its header, then a
    // row per distance with the percent second.
    expected[0] += "\thit-percent";
    for (qsizetype n = 1; n + 1 < expected.size(); ++n)
        expected[n] += '\t' + rows[n + 1].split('\t')[1];
    QCOMPARE(readFile(QStringLiteral("card.tsv")), expected.join('\n'));
}

// The GUI main is needed here, unlike a test without fonts or pages: the PDF test asks
// QGuiApplication for its font.
QTEST_MAIN(TestRangeCard)
#include "tst_rangecard.moc"
