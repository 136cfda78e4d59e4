#include "terminatingsignals.h"

#include <QTest>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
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
    QByteArray marks;  // as the child wrote them
    int status = 0;    // as waitpid gives it
    bool hung = false; // still running long after it should have ended
};

// Far longer than a child of these tests takes: only one that waits for ever
// reaches it, and is then killed.
constexpr auto kHungAfter = std::chrono::seconds(10);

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
        // SIGQUIT and SIGXCPU would dump a core.
        const rlimit noCore {};
        setrlimit(RLIMIT_CORE, &noCore);
        // Qt Test's own handler would stand in the way.
        std::signal(signal, ignoredBefore ? SIG_IGN : SIG_DFL);
        body(pipeEnds[1]);
        _exit(0);
    }
    close(pipeEnds[1]);
    const auto deadline = std::chrono::steady_clock::now() + kHungAfter;
    for (char buffer[16];;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable { pipeEnds[0], POLLIN, 0 };
        if (left.count() <= 0 || poll(&readable, 1, int(left.count())) == 0) {
            ending.hung = true;
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        ending.marks.append(buffer, got);
    }
    close(pipeEnds[0]);
    if (child < 0 || waitpid(child, &ending.status, 0) != child)
        ending.status = -1;
    return ending;
}

// Whether the thread is in the terminating signals' handler: they are blocked
// there, and SIGCHLD is not (raise() blocks every signal for a moment).
bool inTerminatingHandler(pid_t thread)
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(thread));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        if (line.startsWith("SigBlk:")) {
            const unsigned long long blocked = line.mid(7).trimmed().toULongLong(nullptr, 16);
            const auto bit = [](int signal) { return 1ull << (signal - 1); };
            return (blocked & bit(SIGHUP)) && !(blocked & bit(SIGCHLD));
        }
    }
    return false;
}

// Raises the signal on a thread of its own, and returns once that thread is
// in the handler or has come back from it.
void raiseOnAnotherThread(int signal)
{
    // Shared, since the thread may come back from the handler after this
    // returns.
    struct Raiser {
        std::atomic<pid_t> thread { 0 };
        std::atomic<bool> returned { false };
    };
    const auto raiser = std::make_shared<Raiser>();
    std::thread([raiser, signal] {
        raiser->thread.store(gettid());
        raise(signal);
        raiser->returned.store(true);
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + kHungAfter;
    while (!raiser->returned.load()
        && !(raiser->thread.load() != 0 && inTerminatingHandler(raiser->thread.load()))
        && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void compareEnd(const Ending &ending, bool killed, int signal)
{
    const int status = ending.status;
    if (killed) {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
    } else {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
}

// Follows the steps of the holds tests in the child, writing its marks into
// the descriptor.
void followSteps(const QByteArray &steps, int signal, int descriptor)
{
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
        else if (step == 'u')
            registered.reset();
        else if (step == '!')
            raise(signal);
        else if (step == 'T')
            raiseOnAnotherThread(signal);
        else if (step == 'w')
            for (;;)
                pause();
        else
            writeMark(&dot);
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
    void holdsOfTheThreadTheSignalComesTo_data();
    void holdsOfTheThreadTheSignalComesTo();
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
    QVERIFY2(!ending.hung, "the child still ran, and was killed");
    QCOMPARE(ending.marks, marks);
    compareEnd(ending, killed, signal);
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
    const Ending ending = inChild(
        signal, ignoredBefore, [&](int descriptor) { followSteps(steps, signal, descriptor); });
    QVERIFY2(!ending.hung, "the child still ran, and was killed");
    QCOMPARE(ending.marks, marks);
    compareEnd(ending, killed, signal);
}

void TestTerminatingSignals::holdsOfTheThreadTheSignalComesTo_data()
{
    // The steps as in holds, and: 'T' raises the signal on a thread of its
    // own and goes on once that thread has it, 'u' takes the cleanup away
    // again, 'w' waits for the end. Every terminating signal, held or not,
    // ends the program only after the holds, and never waits for a hold of
    // the thread it came to.
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QByteArray>("marks"); // in the order written
    const std::pair<int, const char *> terminating[] { { SIGHUP, "SIGHUP" }, { SIGINT, "SIGINT" },
        { SIGQUIT, "SIGQUIT" }, { SIGTERM, "SIGTERM" }, { SIGALRM, "SIGALRM" },
        { SIGUSR1, "SIGUSR1" }, { SIGUSR2, "SIGUSR2" }, { SIGXCPU, "SIGXCPU" },
        { SIGVTALRM, "SIGVTALRM" }, { SIGPROF, "SIGPROF" }, { SIGPIPE, "SIGPIPE" } };
    struct Case {
        const char *steps;
        const char *marks;
        const char *row;
    };
    const Case cases[] {
        { "c(!.).", ".c", "%s to the holding thread ends the program after its hold" },
        { "c((!.).).", "..c", "%s to a thread in nested holds ends it after the outer one" },
        { "c(T.)w", ".c", "%s to another thread ends the program after the hold" },
        { "c(T(.).)w", "..c", "%s to another thread, then a nested hold: the end waits for both" },
        { "(Tc.)w", ".c", "%s to another thread, then a cleanup registered in the hold" },
        { "c(Tu.)w", ".", "%s to another thread, then the cleanup taken away in the hold" },
    };
    for (const auto &[signal, name] : terminating) {
        for (const Case &each : cases)
            QTest::addRow(each.row, name)
                << signal << QByteArray(each.steps) << QByteArray(each.marks);
    }
}

void TestTerminatingSignals::holdsOfTheThreadTheSignalComesTo()
{
    QFETCH(int, signal);
    QFETCH(QByteArray, steps);
    QFETCH(QByteArray, marks);
    const Ending ending
        = inChild(signal, false, [&](int descriptor) { followSteps(steps, signal, descriptor); });
    QVERIFY2(!ending.hung, "the child still ran, and was killed");
    QCOMPARE(ending.marks, marks);
    compareEnd(ending, true, signal);
}

QTEST_GUILESS_MAIN(TestTerminatingSignals)
#include "tst_terminatingsignals.moc"
