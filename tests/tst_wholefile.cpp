#include "filesizelimit.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void replacesAndReportsFailure();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void symbolicLinkIsFollowed();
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

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
