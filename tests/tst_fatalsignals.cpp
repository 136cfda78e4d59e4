/*
 * Checks that cleanup actions registered with FatalSignalCleanup run before a signal ends the
 * process, and that an ignored signal stays ignored. A forked child registers the actions and
 * raises the signal, and the actions write marks into a pipe. The parent compares those marks and
 * the child's exit status.
 */
#include "fatalsignals.h"

#include <QTest>

#include <algorithm>
#include <csignal>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// An action's data: which mark it writes, and where.
struct Mark {
    int descriptor;
    char mark;
};

// Runs inside a signal handler, so it is limited to write(), which is async-signal-safe.
void writeMark(const void *data)
{
    const auto &mark = *static_cast<const Mark *>(data);
    (void)!write(mark.descriptor, &mark.mark, 1);
}

} // namespace

class TestFatalSignals : public QObject {
    Q_OBJECT

private slots:
    void actionsThenTheSignal_data();
    void actionsThenTheSignal();
};

void TestFatalSignals::actionsThenTheSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ignoredBefore"); // as nohup or a background job leaves it
    QTest::addColumn<QByteArray>("marks");   // written by the actions, in any order
    QTest::addColumn<bool>("killed");
    // Actions a and b stay registered, c is registered and removed again.
    QTest::newRow("SIGINT: both registered actions, then death by it")
        << SIGINT << false << QByteArray("ab") << true;
    QTest::newRow("SIGTERM: both registered actions, then death by it")
        << SIGTERM << false << QByteArray("ab") << true;
    QTest::newRow("an ignored SIGINT stays ignored") << SIGINT << true << QByteArray() << false;
}

void TestFatalSignals::actionsThenTheSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredBefore);
    QFETCH(QByteArray, marks);
    QFETCH(bool, killed);
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // Qt Test's own handler would stand in the way.
        std::signal(signal, ignoredBefore ? SIG_IGN : SIG_DFL);
        const Mark a { pipeEnds[1], 'a' };
        const Mark b { pipeEnds[1], 'b' };
        const Mark c { pipeEnds[1], 'c' };
        const FatalSignalCleanup first(writeMark, &a);
        // The optional allows removal before the scope ends, here from between two actions that
        // stay registered.
        std::optional<FatalSignalCleanup> removed;
        removed.emplace(writeMark, &c);
        const FatalSignalCleanup second(writeMark, &b);
        removed.reset();
        raise(signal);
        // Reached only if the signal did not kill the child; _exit keeps it from running the
        // parent's test code and exit handlers.
        _exit(first.registered() && second.registered() ? 0 : 1);
    }
    // While the parent held a write end, read() would never report the end of the pipe.
    close(pipeEnds[1]);
    QByteArray written;
    char buffer[16];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Sorting makes the comparison independent of the order in which the actions ran.
    std::sort(written.begin(), written.end());
    QCOMPARE(written, marks);
    if (killed) {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
    } else {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
}

QTEST_GUILESS_MAIN(TestFatalSignals)
#include "tst_fatalsignals.moc"
