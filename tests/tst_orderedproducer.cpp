#include "orderedproducer.h"

#include <QList>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Counts the items started but not yet taken, and keeps the most there were.
struct Ahead {
    std::atomic<qsizetype> started { 0 };
    std::atomic<qsizetype> taken { 0 };
    std::atomic<qsizetype> most { 0 };

    void start()
    {
        const qsizetype ahead = ++started - taken;
        qsizetype seen = most;
        while (ahead > seen && !most.compare_exchange_weak(seen, ahead)) { }
    }
};

// Far more jobs than cores too: each item taken wakes one waiting thread
// rather than all, and none may be left waiting for ever.
void jobsRows()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("3 jobs") << 3;
    QTest::newRow("64 jobs") << 64;
}

} // namespace

class TestOrderedProducer : public QObject {
    Q_OBJECT

private slots:
    void itemsComeInOrderWithFewAhead_data();
    void itemsComeInOrderWithFewAhead();
    void aBlockedConsumerFillsTheWindowAndNoMore();
    void stoppingEndsTheFlight_data();
    void stoppingEndsTheFlight();
};

void TestOrderedProducer::itemsComeInOrderWithFewAhead_data()
{
    jobsRows();
}

void TestOrderedProducer::itemsComeInOrderWithFewAhead()
{
    // Items take from 0 to 3 ms in a scrambled order, so they finish out of order.
    QFETCH(int, jobs);
    Ahead ahead;
    QList<qsizetype> order;
    const bool finished = produceInOrder(
        10, 400, jobs,
        [&](qsizetype n) {
            ahead.start();
            std::this_thread::sleep_for(std::chrono::microseconds(n * 7919 % 4 * 1000));
            return QByteArray::number(n);
        },
        [&](qsizetype n, const QByteArray &output) {
            order.append(n);
            ++ahead.taken;
            return output == QByteArray::number(n);
        });
    QVERIFY(finished);
    QList<qsizetype> expected;
    for (qsizetype n = 10; n < 400; ++n)
        expected.append(n);
    QCOMPARE(order, expected);
    // Four per thread, and the one being taken.
    QVERIFY2(ahead.most <= 4 * jobs + 1, QByteArray::number(qint64(ahead.most.load())));
}

void TestOrderedProducer::aBlockedConsumerFillsTheWindowAndNoMore()
{
    // While the first item is being taken, the other threads produce until the
    // window is full: four items per thread, and the one being taken. Taking
    // it waits for exactly that many to start, so a smaller window never lets
    // it go on and a larger one shows in the count.
    constexpr int kJobs = 3;
    constexpr qsizetype kWindow = 4 * kJobs + 1;
    Ahead ahead;
    std::mutex mutex;
    std::condition_variable startedMore;
    bool filled = true;
    const bool finished = produceInOrder(
        0, 100, kJobs,
        [&](qsizetype n) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ahead.start();
            }
            startedMore.notify_all();
            return QByteArray::number(n);
        },
        [&](qsizetype n, const QByteArray &) {
            if (n == 0) {
                std::unique_lock<std::mutex> lock(mutex);
                // Only a safety net against a hang; the window fills at once.
                filled = startedMore.wait_for(
                    lock, std::chrono::seconds(60), [&] { return ahead.started >= kWindow; });
            }
            ++ahead.taken;
            return true;
        });
    QVERIFY(finished);
    QVERIFY(filled);
    QCOMPARE(ahead.most.load(), kWindow);
}

void TestOrderedProducer::stoppingEndsTheFlight_data()
{
    jobsRows();
}

void TestOrderedProducer::stoppingEndsTheFlight()
{
    QFETCH(int, jobs);
    QList<qsizetype> order;
    const bool finished = produceInOrder(
        0, 1000, jobs, [](qsizetype n) { return QByteArray::number(n); },
        [&](qsizetype n, const QByteArray &) {
            order.append(n);
            return n < 5;
        });
    QVERIFY(!finished);
    QCOMPARE(order, (QList<qsizetype> { 0, 1, 2, 3, 4, 5 }));
}

QTEST_GUILESS_MAIN(TestOrderedProducer)
#include "tst_orderedproducer.moc"
