/*
 * Checks how an axis range and a wished number of steps become round tick values with labels. Each
 * row calls niceTicks once, then asks the resulting Ticks for its values and a label for each. The
 * rows expect the range divided by the count, rounded up to 1, 2 or 5 times a power of ten, with
 * ticks at the multiples inside the range.
 */
#include "ticks.h"

#include <QTest>

#include <cmath>

class TestTicks : public QObject {
    Q_OBJECT

private slots:
    void niceTicks_data();
    void niceTicks();
};

void TestTicks::niceTicks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("0 to 10 in about five steps: steps of 2")
        << 0.0 << 10.0 << 5.0 << 2.0 << QList<double> { 0, 2, 4, 6, 8, 10 }
        << QStringList { "0", "2", "4", "6", "8", "10" };
    // 11 / 10 is 1.1, hence 2; the ticks stop at 10 because 12 lies past the end.
    QTest::newRow("a raw step just over 1 rounds up to 2")
        << 0.0 << 11.0 << 10.0 << 2.0 << QList<double> { 0, 2, 4, 6, 8, 10 }
        << QStringList { "0", "2", "4", "6", "8", "10" };
    QTest::newRow("a raw step of exactly 1 stays 1")
        << 0.0 << 5.0 << 5.0 << 1.0 << QList<double> { 0, 1, 2, 3, 4, 5 }
        << QStringList { "0", "1", "2", "3", "4", "5" };
    QTest::newRow("a raw step of 0.25 rounds up to 0.5, shown to a tenth")
        << 0.0 << 1.0 << 4.0 << 0.5 << QList<double> { 0, 0.5, 1 }
        << QStringList { "0.0", "0.5", "1.0" };
    QTest::newRow("a raw step over 5 goes to the next power of ten")
        << 0.0 << 60.0 << 10.0 << 10.0 << QList<double> { 0, 10, 20, 30, 40, 50, 60 }
        << QStringList { "0", "10", "20", "30", "40", "50", "60" };
    QTest::newRow("ends between ticks: the lowest multiple on the axis first")
        << -13.0 << 27.0 << 4.0 << 10.0 << QList<double> { -10, 0, 10, 20 }
        << QStringList { "-10", "0", "10", "20" };
    // Rounding -0.5 / 5 up gives negative zero, which would print with its sign.
    QTest::newRow("an end a hair below zero starts at 0, not -0")
        << -0.5 << 10.0 << 5.0 << 5.0 << QList<double> { 0, 5, 10 }
        << QStringList { "0", "5", "10" };
    // In doubles -0.3 / 0.1 is -2.9999999999999996, so simply rounding up would start the ticks at
    // -0.2.
    QTest::newRow("tenths across zero name it 0.0, not -0.0")
        << -0.3 << 0.25 << 6.0 << 0.1 << QList<double> { -0.3, -0.2, -0.1, 0, 0.1, 0.2 }
        << QStringList { "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2" };
    QTest::newRow("hundredths shown to two decimals")
        << 0.0 << 0.05 << 5.0 << 0.01 << QList<double> { 0, 0.01, 0.02, 0.03, 0.04, 0.05 }
        << QStringList { "0.00", "0.01", "0.02", "0.03", "0.04", "0.05" };
    QTest::newRow("an axis of no length widens by one each way")
        << 5.0 << 5.0 << 3.0 << 1.0 << QList<double> { 4, 5, 6 } << QStringList { "4", "5", "6" };
    // Dividing by 0.5 would give 20, rounded up to 50, and leave 0 as the only tick.
    QTest::newRow("fewer than one step asked counts as one")
        << 0.0 << 10.0 << 0.5 << 10.0 << QList<double> { 0, 10 } << QStringList { "0", "10" };
    QTest::newRow("a long flight in about eight steps")
        << 0.0 << 3500.0 << 8.0 << 500.0
        << QList<double> { 0, 500, 1000, 1500, 2000, 2500, 3000, 3500 }
        << QStringList { "0", "500", "1000", "1500", "2000", "2500", "3000", "3500" };
}

void TestTicks::niceTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, count);
    QFETCH(double, step);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, labels);
    // The slot of the same name hides the free function, hence the leading colons.
    const Ticks ticks = ::niceTicks(low, high, count);
    QVERIFY2(std::abs(ticks.step - step) <= 1e-12 * step, qPrintable(QString::number(ticks.step)));
    // The ends are not moved to ticks: -13 stays -13 although the first tick is -10. An axis from
    // 5 to 5 becomes 4 to 6.
    QCOMPARE(ticks.low, low < high ? low : low - 1);
    QCOMPARE(ticks.high, low < high ? high : high + 1);
    const QList<double> got = ticks.values();
    // A differing size ends the row here, which keeps the index below valid for both lists.
    QCOMPARE(got.size(), values.size());
    QStringList gotLabels;
    for (qsizetype i = 0; i < got.size(); ++i) {
        QVERIFY2(std::abs(got[i] - values[i]) <= 1e-12 * step,
            qPrintable(QStringLiteral("tick %1 is %2").arg(i).arg(got[i], 0, 'g', 17)));
        // Negative zero passes the value check as equal to 0, so only its label can show it.
        gotLabels.append(ticks.label(got[i]));
    }
    QCOMPARE(gotLabels, labels);
}

QTEST_GUILESS_MAIN(TestTicks)
#include "tst_ticks.moc"
