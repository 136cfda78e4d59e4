#pragma once

#include <QStringList>
#include <QTest>

// The default shot's results table, as the published figures give it. On a
// failure the caller's test has failed; check QTest::currentTestFailed().
inline void verifyDefaultTable(const QStringList &lines)
{
    QCOMPARE(lines.size(), 136);
    for (const QString &line : lines)
        QCOMPARE(line.size(), 65);
    QCOMPARE(lines[0],
        QStringLiteral("     Yards        Vel        Fpe       Drop      Drift        TOF"));
    QCOMPARE(lines[1],
        QStringLiteral("         0       1400        816       -1.0        0.0      0.000"));
    QVERIFY(lines[2].startsWith(QStringLiteral("         1 ")));
    QVERIFY(lines[2].endsWith(QStringLiteral("        805       -0.9        0.0      0.002")));
    QCOMPARE(lines[135],
        QStringLiteral("       395        358         53     -627.8        0.0      1.847"));
}
