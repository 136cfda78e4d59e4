#include "filesizelimit.h"
#include "wholefile.h"
#include "wholefilesteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

Q_DECLARE_METATYPE(ReplaceSteps)

namespace {

constexpr char kKeepReplacingArgument[] = "--keep-replacing";
constexpr char kReplaceRaisingArgument[] = "--replace-raising";
constexpr qsizetype kReplacedSize = 1 << 20;

// The child process of interruptLeavesNoTemporary: replaces the file again and
// again, from a thread other than the main one, since the kernel hands a
// signal for the process to the main thread first.
int keepReplacing(const QString &path)
{
    // SIGQUIT and SIGXCPU would dump a core.
    const rlimit noCore {};
    setrlimit(RLIMIT_CORE, &noCore);
    std::thread writer([&path] {
        // Made once, so that nearly all of the time goes to the writes.
        const QByteArray contents[]
            = { QByteArray(kReplacedSize, 'a'), QByteArray(kReplacedSize, 'b') };
        for (int i = 0;; i = 1 - i) {
            if (const Outcome<void> written = writeWholeFile(path, contents[i]); !written) {
                std::fprintf(stderr, "%s\n", qPrintable(written.reason()));
                std::_Exit(1);
            }
        }
    });
    writer.join();
    return 0;
}

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t typeOf(const QString &path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Reads the pipe while another thread writes the content to the name.
QByteArray readWhileWriting(
    const QString &fifo, const QString &name, const QByteArray &content, Outcome<void> &written)
{
    // Open before the writer, which would otherwise wait for a reader; and
    // without blocking, as a writer that wrongly replaces the pipe never comes.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    if (reader < 0)
        return "(no reader)";
    std::atomic<bool> done { false };
    std::thread writer([&] {
        written = writeWholeFile(name, content);
        done.store(true);
    });
    QByteArray bytes;
    for (char buffer[65536];;) {
        const bool finished = done.load();
        const ssize_t count = ::read(reader, buffer, sizeof buffer);
        if (count > 0)
            bytes.append(buffer, count);
        else if (finished)
            break; // the writer was done before this read found the pipe empty
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writer.join();
    ::close(reader);
    return bytes;
}

// The nobody user and group of Debian, for a user other than root.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Writes as a user other than root: as this process if it is not root,
// otherwise in a child that has given root up. The reason of a failure, or
// an empty string.
QString writeAsOtherThanRoot(const QString &path, const QByteArray &content)
{
    if (::geteuid() != 0) {
        const Outcome<void> written = writeWholeFile(path, content);
        return written ? QString() : written.reason();
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(2);
        const Outcome<void> written = writeWholeFile(path, content);
        const QByteArray reason = written ? QByteArray() : written.reason().toUtf8();
        (void)!::write(pipeEnds[1], reason.constData(), size_t(reason.size()));
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray reason;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return QStringLiteral("(the child could not become another user)");
    return QString::fromUtf8(reason);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The signal the sync step of replaceRaising raises.
int gSignalDuringSync = 0;

int raiseThenSync(int descriptor)
{
    raise(gSignalDuringSync);
    return ::fdatasync(descriptor);
}

// The child process of signalOnTheWritingThread: replaces the file, the
// signal coming to its own thread while the disk is synced.
int replaceRaising(int signal, const QString &path)
{
    gSignalDuringSync = signal;
    (void)writeWholeFile(path, "new\n", ReplaceSteps { raiseThenSync, ::rename });
    return 0;
}

// Far longer than a child of these tests takes: only one that waits for ever
// reaches it, and is then killed.
constexpr auto kHungAfter = std::chrono::seconds(10);

// The child's status as waitpid gives it, or none when it was still running
// after kHungAfter and had to be killed.
std::optional<int> waitBounded(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + kHungAfter;
    for (int status = 0;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return status;
        if (ended < 0)
            return std::nullopt;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void replacesAndReportsFailure();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void replacedFileKeepsModeAndOwner_data();
    void replacedFileKeepsModeAndOwner();
    void symbolicLinkIsFollowed();
    void pipeIsWrittenInto_data();
    void pipeIsWrittenInto();
    void deviceIsWrittenInto_data();
    void deviceIsWrittenInto();
    void failedLastStepKeepsTheEarlierFile_data();
    void failedLastStepKeepsTheEarlierFile();
    void interruptLeavesNoTemporary_data();
    void interruptLeavesNoTemporary();
    void signalOnTheWritingThread_data();
    void signalOnTheWritingThread();
};

void TestWholeFile::replacesAndReportsFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(writeWholeFile(path, "a much longer first content\n").ok());
    QVERIFY(writeWholeFile(path, "short\n").ok());
    QCOMPARE(readFile(path), QByteArray("short\n"));
    // A directory where the file should be cannot be opened, even by root.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked.csv")));
    const Outcome<void> blocked
        = writeWholeFile(dir.filePath(QStringLiteral("blocked.csv")), "x\n");
    QVERIFY(!blocked);
    QCOMPARE(blocked.reason(), QStringLiteral("Is a directory"));
}

void TestWholeFile::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("reason");
    // The content is replaced whole or not at all, however much of it got
    // written, and no temporary file stays behind.
    QTest::newRow("nothing of it written") << qsizetype(0) << QStringLiteral("File too large");
    QTest::newRow("written up to a byte short")
        << qsizetype(5999) << QStringLiteral("File too large");
}

void TestWholeFile::failedWriteKeepsTheEarlierFile()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray earlier(300, 'e');
    QVERIFY(writeWholeFile(path, earlier).ok());
    std::optional<Outcome<void>> failure;
    {
        const FileSizeLimit limit(size);
        failure = writeWholeFile(path, QByteArray(6000, 'n'));
    }
    QVERIFY(!failure->ok());
    QCOMPARE(failure->reason(), reason);
    QCOMPARE(readFile(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.csv" });
}

void TestWholeFile::replacedFileKeepsModeAndOwner_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownedByOther");   // by nobody:nogroup rather than the test's user
    QTest::addColumn<bool>("writtenByOther"); // by a user other than root
    QTest::addColumn<QString>("reason");      // empty: replaced
    QTest::newRow("a 0600 file keeps its mode") << 0600 << false << false << QString();
    QTest::newRow("another's 0640 file, replaced by root, keeps its owner and group")
        << 0640 << true << false << QString();
    QTest::newRow("a 0444 file is refused to a user other than root")
        << 0444 << true << true << QStringLiteral("Permission denied");
}

void TestWholeFile::replacedFileKeepsModeAndOwner()
{
    QFETCH(int, mode);
    QFETCH(bool, ownedByOther);
    QFETCH(bool, writtenByOther);
    QFETCH(QString, reason);
    if (ownedByOther && ::geteuid() != 0)
        QSKIP("Only root may give a file to another user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Open to the other user, as a shared folder is.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray file = QFile::encodeName(path);
    QVERIFY(writeWholeFile(path, "earlier\n").ok());
    if (ownedByOther)
        QCOMPARE(::chown(file.constData(), kOtherUser, kOtherGroup), 0);
    QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
    struct stat before { };
    QCOMPARE(::stat(file.constData(), &before), 0);

    const QString failure = writtenByOther ? writeAsOtherThanRoot(path, "new\n") : [&] {
        const Outcome<void> written = writeWholeFile(path, "new\n");
        return written ? QString() : written.reason();
    }();
    QCOMPARE(failure, reason);
    QCOMPARE(readFile(path), reason.isEmpty() ? QByteArray("new\n") : QByteArray("earlier\n"));
    struct stat after { };
    QCOMPARE(::stat(file.constData(), &after), 0);
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(filesIn(dir), QStringList { "out.csv" });
}

void TestWholeFile::symbolicLinkIsFollowed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target.csv"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    QVERIFY(writeWholeFile(target, "earlier content\n").ok());
    QVERIFY(QFile::link(target, link));
    QVERIFY(writeWholeFile(link, "new\n").ok());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(readFile(target), QByteArray("new\n"));
}

void TestWholeFile::pipeIsWrittenInto_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("pipe") << false;
    QTest::newRow("symbolic link to a pipe") << true;
}

void TestWholeFile::pipeIsWrittenInto()
{
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString name = throughLink ? dir.filePath(QStringLiteral("link.csv")) : fifo;
    if (throughLink)
        QVERIFY(QFile::link(fifo, name));
    // More than a pipe holds, so that the writer waits for the reader.
    QByteArray content;
    for (int i = 0; content.size() < 300000; ++i)
        content += QByteArray::number(i) + '\n';
    Outcome<void> written;
    QCOMPARE(readWhileWriting(fifo, name, content, written), content);
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
    QCOMPARE(typeOf(name), throughLink ? mode_t(S_IFLNK) : mode_t(S_IFIFO));
    QCOMPARE(filesIn(dir).size(), throughLink ? 2 : 1);
}

void TestWholeFile::deviceIsWrittenInto_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("reason");
    QTest::newRow("link to the null device") << QStringLiteral("/dev/null") << QString();
    // Every write is checked: this device fails them all.
    QTest::newRow("link to the full device")
        << QStringLiteral("/dev/full") << QStringLiteral("No space left on device");
}

void TestWholeFile::deviceIsWrittenInto()
{
    QFETCH(QString, device);
    QFETCH(QString, reason);
    struct stat real { };
    if (::stat(QFile::encodeName(device).constData(), &real) != 0 || !S_ISCHR(real.st_mode))
        QSKIP("No such character device here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A writer that wrongly replaced the device would replace the system's own
    // when it may write to /dev (as root): then the link leads to a node of
    // the test's own for the same device.
    QString node = device;
    if (::access("/dev", W_OK) == 0) {
        node = dir.filePath(QStringLiteral("device"));
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, real.st_rdev) != 0)
            QSKIP("Cannot make a device node of the test's own");
    }
    const int probe = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_CLOEXEC);
    if (probe < 0)
        QSKIP("The device cannot be opened here");
    ::close(probe);
    const QString link = dir.filePath(QStringLiteral("out.png"));
    QVERIFY(QFile::link(node, link));
    QCOMPARE(typeOf(link), mode_t(S_IFLNK));
    QCOMPARE(QFileInfo(link).symLinkTarget(), node);

    const Outcome<void> written = writeWholeFile(link, QByteArray(100000, 'x'));
    QCOMPARE(written.ok(), reason.isEmpty());
    QCOMPARE(written.reason(), reason);
    struct stat after { };
    QVERIFY(::lstat(QFile::encodeName(node).constData(), &after) == 0);
    QVERIFY(S_ISCHR(after.st_mode));
    QCOMPARE(after.st_rdev, real.st_rdev);
    QCOMPARE(typeOf(link), mode_t(S_IFLNK));
    QCOMPARE(filesIn(dir).size(), node == device ? 1 : 2);
}

void TestWholeFile::failedLastStepKeepsTheEarlierFile_data()
{
    QTest::addColumn<ReplaceSteps>("steps");
    QTest::addColumn<QString>("reason");
    // A file whose bytes may not be on the disk is not written.
    QTest::newRow("the disk fails to sync") << ReplaceSteps { [](int) {
                                                                 errno = EIO;
                                                                 return -1;
                                                             },
        ::rename } << QStringLiteral("Input/output error");
    QTest::newRow("the rename fails") << ReplaceSteps { ::fdatasync,
        [](const char *, const char *) {
            errno = EROFS;
            return -1;
        } } << QStringLiteral("Read-only file system");
}

void TestWholeFile::failedLastStepKeepsTheEarlierFile()
{
    QFETCH(ReplaceSteps, steps);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(writeWholeFile(path, "earlier\n").ok());
    const Outcome<void> failure = writeWholeFile(path, "new\n", steps);
    QVERIFY(!failure.ok());
    QCOMPARE(failure.reason(), reason);
    QCOMPARE(readFile(path), QByteArray("earlier\n"));
    QCOMPARE(filesIn(dir), QStringList { "out.csv" });
}

void TestWholeFile::interruptLeavesNoTemporary_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGQUIT") << SIGQUIT;
    QTest::newRow("SIGUSR1") << SIGUSR1;
    QTest::newRow("SIGXCPU") << SIGXCPU;
    // Not held, but its end waits for the replace.
    QTest::newRow("SIGPIPE") << SIGPIPE;
}

void TestWholeFile::interruptLeavesNoTemporary()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray pathArgument = QFile::encodeName(path);
    char *arguments[]
        = { const_cast<char *>(program.constData()), const_cast<char *>(kKeepReplacingArgument),
              const_cast<char *>(pathArgument.constData()), nullptr };
    // The signal comes at a different point of a write each time; most of a
    // write's time is spent with the temporary file there.
    for (int attempt = 0; attempt < 8; ++attempt) {
        pid_t child = 0;
        QCOMPARE(
            ::posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environ), 0);
        int status = 0;
        while (!QFileInfo::exists(path)) {
            QCOMPARE(::waitpid(child, &status, WNOHANG), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 1500));
        QCOMPARE(::kill(child, signal), 0);
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
        QCOMPARE(filesIn(dir), QStringList { "out.csv" });
        const QByteArray content = readFile(path);
        QCOMPARE(content.size(), kReplacedSize);
        QCOMPARE(content.count(content.front()), kReplacedSize);
        // The next child's first file tells that it is writing.
        QVERIFY(QFile::remove(path));
    }
}

void TestWholeFile::signalOnTheWritingThread_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGPIPE") << SIGPIPE;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestWholeFile::signalOnTheWritingThread()
{
    // The signal comes to the very thread that replaces the file, while the
    // disk is being synced, as a signal sent to the process usually does when
    // the main thread writes: it ends the program once the file is complete.
    QFETCH(int, signal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    QCOMPARE(earlier.write("earlier\n"), 8);
    earlier.close();
    // A process of its own, free of Qt Test's handlers and of this one's.
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray signalArgument = QByteArray::number(signal);
    const QByteArray pathArgument = QFile::encodeName(path);
    char *arguments[] = { const_cast<char *>(program.constData()),
        const_cast<char *>(kReplaceRaisingArgument), const_cast<char *>(signalArgument.constData()),
        const_cast<char *>(pathArgument.constData()), nullptr };
    pid_t child = 0;
    QCOMPARE(::posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environ), 0);
    const std::optional<int> status = waitBounded(child);
    QVERIFY2(status, "the child still ran, and was killed");
    QVERIFY(WIFSIGNALED(*status));
    QCOMPARE(WTERMSIG(*status), signal);
    QCOMPARE(readFile(path), QByteArray("new\n"));
    QCOMPARE(filesIn(dir), QStringList { "out.csv" });
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], kKeepReplacingArgument) == 0)
        return keepReplacing(QFile::decodeName(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], kReplaceRaisingArgument) == 0)
        return replaceRaising(std::atoi(argv[2]), QFile::decodeName(argv[3]));
    QCoreApplication app(argc, argv);
    TestWholeFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_wholefile.moc"
