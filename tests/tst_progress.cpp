#include "progress.h"

#include <QBuffer>
#include <QTest>

namespace {

// Back to the start of the line and clear it.
const QByteArray kErase("\r\x1b[K");

} // namespace

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void drawing_data();
    void drawing();
};

void TestProgress::drawing_data()
{
    // Shots done one after another at a steady pace, then finish(); what the
    // terminal then holds, the rate and time left worked out by hand.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qsizetype>("total");
    QTest::addColumn<int>("msPerShot");
    QTest::addColumn<int>("shots"); // done before finish()
    QTest::addColumn<QByteArray>("terminal");
    // 100 shots at 5 ms take half a second.
    QTest::newRow("a sweep of under a second stays silent")
        << true << qsizetype(100) << 5 << 100 << QByteArray();
    // At 300 ms, 3 of 10 done: a second in all, so it shows; 7 left at 10 per
    // second is 0.7 s. Redrawn at 600 and 900 ms, not at 1000.
    QTest::newRow("a sweep of a second, redrawn at most every 250 ms")
        << true << qsizetype(10) << 100 << 10
        << kErase + "3/10 shots, 10 shots/s, 1 s left" + kErase + "6/10 shots, 10 shots/s, 0 s left"
            + kErase + "9/10 shots, 10 shots/s, 0 s left" + kErase;
    // 997 left at 10 per second: 99.7 s.
    QTest::newRow("minutes left") << true << qsizetype(1000) << 100 << 3
                                  << kErase + "3/1000 shots, 10 shots/s, 1 min 40 s left" + kErase;
    // 99997 left at 10 per second: 9999.7 s, 2 h 46 min 40 s.
    QTest::newRow("hours left") << true << qsizetype(100000) << 100 << 3
                                << kErase + "3/100000 shots, 10 shots/s, 2 h 46 min left" + kErase;
    QTest::newRow("not shown, however long")
        << false << qsizetype(100000) << 100 << 10 << QByteArray();
}

void TestProgress::drawing()
{
    QFETCH(bool, shown);
    QFETCH(qsizetype, total);
    QFETCH(int, msPerShot);
    QFETCH(int, shots);
    QFETCH(QByteArray, terminal);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Far from zero, so that only differences of the clock can count.
    qint64 now = 1'000'000;
    Progress progress(buffer, total, shown, [&now] { return now; });
    for (int shot = 0; shot < shots; ++shot) {
        now += msPerShot;
        progress.shotDone();
    }
    progress.finish();
    QCOMPARE(buffer.data(), terminal);
}

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
