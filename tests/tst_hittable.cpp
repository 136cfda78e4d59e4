#include "parserequest.h"
#include "tablerun.h"

#include <QTest>

namespace {

const QByteArray kImperialHeader = "yards\thit-percent\tbias-in\tsigma-vertical-in\t"
                                   "sigma-horizontal-in\tenergy-ftlb\n";
const QByteArray kMetricHeader = "metres\thit-percent\tbias-cm\tsigma-vertical-cm\t"
                                 "sigma-horizontal-cm\tenergy-joules\n";

// The options that give the shots' spread, each refused without an output
// that uses it.
const QStringList kSpreadOptions { "--group", "--velocity-sd", "--wind-sd", "--range-sd", "--hold",
    "--hit-threshold" };

} // namespace

class TestHitTable : public QObject {
    Q_OBJECT

private slots:
    void outputs_data();
    void outputs();
    void ethicalRangeNone_data();
    void ethicalRangeNone();
    void refusals_data();
    void refusals();
    void dispersionForTheCard();
    void help();
};

void TestHitTable::outputs_data()
{
    // Worked by a separate script from the plain tables of the four flights
    // (the shot, 10 ft/s faster and slower, in a 10 mph wind for the drift per
    // mph), sighted in at 5 so that the faster and slower tables' own sight
    // lines differ from the shot's by little: the estimate of that, from
    // half g t^2 at the sight-in, moves the paths' difference by 0.016 in
    // (0.038 cm) and half that again changes no figure printed, nor does any
    // rounding of the tables' figures.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    // At 125 yd the paths are -1.2, -1.0 and -1.4 in and the drift 17.2 in:
    // aim 3 / 3.06 * 1.25 = 1.2255 in, dY/dV (0.4 + 0.016) / 20 in per ft/s,
    // sy = 1.294 in with 20 ft/s, sx = 5.304 in with 1.72 in per mph times 3;
    // P(radius 8, bias -1.2) = 0.8581.
    QTest::newRow("classic, imperial, 125 yd")
        << QStringList { "--sight-distance", "5", "--hit-probability", "16", "--group", "3",
               "--velocity-sd", "20", "--wind-sd", "3", "--hit-threshold", "80", "--min-energy",
               "0", "--card-range", "125:125:25" }
        << "# ethical range: 125 yd (80 % in a 16.0 in zone, 0 ft\u00b7lb)\n" + kImperialHeader
            + "125\t86\t-1.2\t1.3\t5.3\t296\n";
    // At 100 m the paths are 9.7, 10.2 and 9.2 cm and the drift 32.9 cm:
    // aim 7.5 / 3.06 = 2.451 cm, dY/dV (1.0 + 0.038) / 20 cm per ft/s, sy =
    // 2.595 cm with 5 m/s (16.404 ft/s), sx = 11.308 cm with 3.29 cm per mph
    // times 1.5 m/s (3.3554 mph); P(radius 20, bias 9.7) = 0.8685.
    QTest::newRow("point-mass, metric, 100 m")
        << QStringList { "--units", "metric", "--model", "point-mass", "--sight-distance", "5",
               "--hit-probability", "40", "--group", "7.5", "--velocity-sd", "5", "--wind-sd",
               "1.5", "--hit-threshold", "85", "--min-energy", "400", "--card-range", "100:100:25" }
        << "# ethical range: 100 m (85 % in a 40.0 cm zone, 400 J)\n" + kMetricHeader
            + "100\t87\t9.7\t2.6\t11.3\t415\n";
    // Over a sweep each shot's line ends in its ethical range. A zone that
    // takes every shot leaves the energy to end it, where the plain tables put
    // 500 ft-lb: between 10 and 20 yd (538, 492) at 1200 ft/s, 40 and 50
    // (505, 467) at 1400, 50 and 60 (545, 497) at 1600; the first has no row
    // at the floor.
    QTest::newRow("a sweep, a line per shot")
        << QStringList { "--velocity", "1200:1600:200", "--hit-probability", "48", "--group", "0",
               "--velocity-sd", "0", "--wind-sd", "0", "--card-range", "20:100:10", "--quiet" }
        << QByteArray("caliber\tweight\tvelocity\tsight-height\tsight-distance\twind\taltitude\t"
                      "temperature\tzone\tthreshold\tethical-range\n"
                      "0.50\t187.5\t1200\t1.0\t50\t0\t0\t70\t48.0\t90\t\n"
                      "0.50\t187.5\t1400\t1.0\t50\t0\t0\t70\t48.0\t90\t40\n"
                      "0.50\t187.5\t1600\t1.0\t50\t0\t0\t70\t48.0\t90\t50\n");
}

void TestHitTable::outputs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Run ran = run(arguments);
    QCOMPARE(ran.err, QByteArray());
    QCOMPARE(ran.status, kTableDone);
    QCOMPARE(ran.out, out);
}

void TestHitTable::ethicalRangeNone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("firstLines");
    // A 20 in group spreads 1.6 in at 25 yd: at most 5 % in a 1 in zone.
    QTest::newRow("the first row misses too often")
        << QStringList { "--hit-probability", "1", "--group", "20" }
        << "# ethical range: none (90 % in a 1.0 in zone, 500 ft\u00b7lb)\n" + kImperialHeader;
    // At 1200 ft/s the table gives the ball 492 ft-lb at 20 yd already, and
    // 680 J is 501.5 ft-lb.
    QTest::newRow("the first row below the floor, metric") << QStringList { "--units", "metric",
        "--velocity", "365.76", "--hit-probability", "15", "--card-range",
        "25:100:25" } << "# ethical range: none (90 % in a 15.0 cm zone, 680 J)\n" + kMetricHeader;
}

void TestHitTable::ethicalRangeNone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, firstLines);
    const Run ran = run(arguments);
    QCOMPARE(ran.status, kTableDone);
    QCOMPARE(ran.out.left(firstLines.size()), firstLines);
}

void TestHitTable::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    for (const QString &option : kSpreadOptions)
        QTest::addRow("%s without an output", qPrintable(option))
            << QStringList { option, "1" }
            << QStringLiteral("%1: give it with --hit-probability or --range-card.").arg(option);
    for (const char *other : { "--point-blank", "--data", "--forces", "--write" }) {
        QStringList arguments { "--hit-probability", "6", other };
        if (QByteArray(other) == "--point-blank")
            arguments << "6";
        QTest::addRow("with %s", other)
            << arguments
            << QStringLiteral("choose one of --hit-probability and %1.").arg(QLatin1String(other));
    }
    QTest::newRow("saving a load with it") << QStringList { "--save-load", "a", "--hit-probability",
        "6" } << "choose one of --save-load and --hit-probability.";
    QTest::newRow("the stability with it") << QStringList { "--stability", "--hit-probability",
        "6" } << "choose one of --stability and --hit-probability.";
    QTest::newRow("fitting with it") << QStringList { "--model", "point-mass", "--fit-speed",
        "1050@50", "--hit-probability", "6" }
                                     << "choose one of --fit-speed and --hit-probability.";
    const QStringList hits { "--hit-probability", "6" };
    QTest::newRow("zone below its range") << QStringList { "--hit-probability", "0.9" }
                                          << "--hit-probability: Vital zone must be greater than "
                                             "1 in.";
    QTest::newRow("group above its range")
        << hits + QStringList { "--group", "20.5" } << "--group: Group must be less than 20 in.";
    QTest::newRow("velocity SD in words") << hits + QStringList { "--velocity-sd", "lots" }
                                          << "--velocity-sd: Velocity SD is not a valid number";
    QTest::newRow("threshold above its range")
        << hits + QStringList { "--hit-threshold", "99.5" }
        << "--hit-threshold: Threshold must be less than 99 %.";
    QTest::newRow("an unknown hold")
        << hits + QStringList { "--hold", "sideways" } << "--hold: give dead-on or range.";
    QTest::newRow("a range spread held dead on")
        << hits + QStringList { "--range-sd", "15" }
        << "--range-sd: held dead on, the distance is not judged; give --hold range as well.";
    QTest::newRow("more rows than a table takes")
        << hits + QStringList { "--card-range", "1:401:1" }
        << "--card-range: a table holds at most 400 rows; these distances give 401.";
    QTest::newRow("distances from the muzzle") << hits + QStringList { "--card-range", "0:300:25" }
                                               << "--card-range: distances are whole yd from 1 "
                                                  "to 3000.";
    QTest::newRow("a card's rows with a card")
        << hits + QStringList { "--range-card", "c.tsv", "--card-range", "10:400:10" }
        << "--card-range: a card holds at most 30 rows; these distances give 40.";
    const QStringList metric { "--units", "metric", "--hit-probability", "15" };
    QTest::newRow("metric group above its range")
        << metric + QStringList { "--group", "51" } << "--group: Group must be less than 50.8 cm.";
    QTest::newRow("metric wind SD above its range") << metric
            + QStringList { "--wind-sd", "9" } << "--wind-sd: Wind SD must be less than 8.9 m/s.";
}

void TestHitTable::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run refused = run(arguments);
    QCOMPARE(refused.status, kTableRefused);
    QCOMPARE(refused.err, "vellaro-table: " + message.toUtf8() + '\n');
    QCOMPARE(refused.out, QByteArray());
}

// A card shows the shots' hits when any spread is given, in the run's units
// and stored as the shot stores it; without one it has none, as before.
void TestHitTable::dispersionForTheCard()
{
    const ParsedRequest given = parseRequest({ "vellaro-table", "--units", "metric", "--range-card",
        "c.tsv", "--group", "7.5", "--wind-sd", "1", "--hold", "range" });
    const Request *request = std::get_if<Request>(&given);
    QVERIFY(request);
    const std::optional<Dispersion> &dispersion = request->sweep.base().mDispersion;
    QVERIFY(dispersion);
    // The given values, and the metric fields' first ones: 15 cm, 3 m/s,
    // 10 m, 90 % and 680 J, each divided by its unit.
    QCOMPARE(dispersion->group, 7.5 / 2.54);
    QCOMPARE(dispersion->windSd, 1 / 0.44704);
    QCOMPARE(dispersion->hold, Hold::Range);
    QCOMPARE(dispersion->zone, 15 / 2.54);
    QCOMPARE(dispersion->velocitySd, 3 / 0.3048);
    // Kept to a billionth of a yard, as the sight-in is.
    QCOMPARE(dispersion->rangeSd, 10.936132983);
    QCOMPARE(dispersion->threshold, 0.9);
    QCOMPARE(dispersion->minimumEnergy, 680 / 1.3558179483314004);

    const ParsedRequest none
        = parseRequest({ "vellaro-table", "--range-card", "c.tsv", "--point-blank", "8" });
    QVERIFY(std::get_if<Request>(&none));
    QVERIFY(!std::get<Request>(none).sweep.base().mDispersion);
}

void TestHitTable::help()
{
    const QString text = QString::fromUtf8(run({ "--help" }).out).simplified();
    for (const char *passage : { "--hit-probability <ZONE>", "ZONE inches (1 to 48)",
             "at most 400 rows", "--group <value>", "0 to 20 (default 2)", "--velocity-sd <value>",
             "0 to 100 (default 10)", "--wind-sd <value>", "--range-sd <value>", "--hold <name>",
             "dead-on (the default", "--hit-threshold <value>", "50 to 99 (default 90)" })
        QVERIFY2(text.contains(QLatin1String(passage)), passage);
}

QTEST_GUILESS_MAIN(TestHitTable)
#include "tst_hittable.moc"
