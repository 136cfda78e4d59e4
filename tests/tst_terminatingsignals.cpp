#include "terminatingsignals.h"

#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// An action's data: which mark it writes, and where.
struct Mark {
    int descriptor;
    char mark;
};

void writeMark(const void *data)
{
    const auto &mark = *static_cast<const Mark *>(data);
    (void)!write(mark.descriptor, &mark.mark, 1);
}

struct Ending {
    QByteArray marks; // as the child wrote them
    int status = 0;   // as waitpid gives it
};

// Runs the body in a child process, which writes its marks into the
// descriptor it is given and ends with status 0 if the body returns.
Ending inChild(int signal, bool ignoredBefore, const std::function<void(int)> &body)
{
    Ending ending;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return ending;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Qt Test's own handler would stand in the way.
        std::signal(signal, ignoredBefore ? SIG_IGN : SIG_DFL);
        body(pipeEnds[1]);
        _exit(0);
    }
    close(pipeEnds[1]);
    char buffer[16];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        ending.marks.append(buffer, got);
    close(pipeEnds[0]);
    if (child < 0 || waitpid(child, &ending.status, 0) != child)
        ending.status = -1;
    return ending;
}

void compareEnd(int status, bool killed, int signal)
{
    if (killed) {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
    } else {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
}

} // namespace

class TestTerminatingSignals : public QObject {
    Q_OBJECT

private slots:
    void actionsThenTheSignal_data();
    void actionsThenTheSignal();
    void holds_data();
    void holds();
};

void TestTerminatingSignals::actionsThenTheSignal_data()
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

void TestTerminatingSignals::actionsThenTheSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredBefore);
    QFETCH(QByteArray, marks);
    QFETCH(bool, killed);
    Ending ending = inChild(signal, ignoredBefore, [signal](int descriptor) {
        const Mark a { descriptor, 'a' };
        const Mark b { descriptor, 'b' };
        const Mark c { descriptor, 'c' };
        const FatalSignalCleanup first(writeMark, &a);
        std::optional<FatalSignalCleanup> removed;
        removed.emplace(writeMark, &c);
        const FatalSignalCleanup second(writeMark, &b);
        removed.reset();
        raise(signal);
        if (!first.registered() || !second.registered())
            _exit(1);
    });
    std::sort(ending.marks.begin(), ending.marks.end());
    QCOMPARE(ending.marks, marks);
    compareEnd(ending.status, killed, signal);
}

void TestTerminatingSignals::holds_data()
{
    // The child follows the steps in order: '(' begins a hold, ')' ends the
    // latest, 'c' registers a cleanup that writes "c", '!' raises the signal,
    // '.' writes "." to show that the child went on.
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ignoredBefore");
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QByteArray>("marks"); // in the order written
    QTest::addColumn<bool>("killed");
    QTest::newRow("a signal in a hold waits for its end, then runs the cleanups")
        << SIGINT << false << QByteArray("c(!.).") << QByteArray(".c") << true;
    QTest::newRow("SIGTERM in a hold, the same")
        << SIGTERM << false << QByteArray("c(!.).") << QByteArray(".c") << true;
    QTest::newRow("a cleanup registered during a hold runs for a later signal")
        << SIGINT << false << QByteArray("(c).!.") << QByteArray(".c") << true;
    QTest::newRow("two nested holds released, then the signal still ends the program")
        << SIGINT << false << QByteArray("c(()).!.") << QByteArray(".c") << true;
    QTest::newRow("a signal in nested holds waits for the outer one")
        << SIGINT << false << QByteArray("c((!.).).") << QByteArray("..c") << true;
    QTest::newRow("an ignored SIGINT stays ignored through a hold")
        << SIGINT << true << QByteArray("c(!.).") << QByteArray("..") << false;
}

void TestTerminatingSignals::holds()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredBefore);
    QFETCH(QByteArray, steps);
    QFETCH(QByteArray, marks);
    QFETCH(bool, killed);
    const Ending ending = inChild(signal, ignoredBefore, [&](int descriptor) {
        const Mark cleanup { descriptor, 'c' };
        const Mark dot { descriptor, '.' };
        std::vector<std::optional<InterruptHold>> holds(size_t(steps.count('(')));
        size_t depth = 0;
        std::optional<FatalSignalCleanup> registered;
        for (const char step : steps) {
            if (step == '(')
                holds[depth++].emplace();
            else if (step == ')')
                holds[--depth].reset();
            else if (step == 'c')
                registered.emplace(writeMark, &cleanup);
            else if (step == '!')
                raise(signal);
            else
                writeMark(&dot);
        }
    });
    QCOMPARE(ending.marks, marks);
    compareEnd(ending.status, killed, signal);
}

QTEST_GUILESS_MAIN(TestTerminatingSignals)
#include "tst_terminatingsignals.moc"
