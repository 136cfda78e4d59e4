#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTest>

// Runs statements on an SQLite file through a connection of the test's own,
// as a user with the sqlite3 shell would: to make books the program must
// refuse.
inline void execOn(const QString &path, const QStringList &statements)
{
    const QString connection = QStringLiteral("fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// A book as the first format wrote it, holding one load, 'old', made here
// in SQL rather than by the program, in the journal mode given: "wal" as the
// program keeps its books, or "delete" as the sqlite3 shell leaves a file.
inline void makeFirstFormatBook(const QString &path, const QString &journalMode)
{
    execOn(path,
        { QStringLiteral("PRAGMA journal_mode=%1").arg(journalMode),
            QStringLiteral(R"(CREATE TABLE loads (
    name TEXT NOT NULL PRIMARY KEY CHECK (length(name) BETWEEN 1 AND 80),
    caliber REAL NOT NULL, weight REAL NOT NULL, muzzle_velocity REAL NOT NULL,
    sight_height REAL NOT NULL, sight_distance REAL NOT NULL, cross_wind REAL NOT NULL,
    altitude REAL NOT NULL, temperature REAL NOT NULL,
    model TEXT NOT NULL DEFAULT 'classic', form_factor REAL NOT NULL DEFAULT 1,
    notes TEXT NOT NULL DEFAULT '', saved TEXT NOT NULL))"),
            QStringLiteral("INSERT INTO loads VALUES ('old', 0.5, 187.52019810416664, 1400, 1, "
                           "50, 10, 0, 70, 'point-mass', 1.3, 'kept', '2025-01-02T03:04:05Z')"),
            QStringLiteral("PRAGMA application_id=1447840834"),
            QStringLiteral("PRAGMA user_version=1") });
}

// The columns of a second-format book's table, as that format created it.
inline constexpr char kSecondFormatColumns[] = R"(
    name TEXT NOT NULL PRIMARY KEY CHECK (length(name) BETWEEN 1 AND 80),
    caliber REAL NOT NULL, weight REAL NOT NULL, muzzle_velocity REAL NOT NULL,
    sight_height REAL NOT NULL, sight_distance REAL NOT NULL, cross_wind REAL NOT NULL,
    altitude REAL NOT NULL, temperature REAL NOT NULL,
    model TEXT NOT NULL DEFAULT 'classic', form_factor REAL NOT NULL DEFAULT 1,
    notes TEXT NOT NULL DEFAULT '', saved TEXT NOT NULL,
    drag TEXT NOT NULL DEFAULT 'sphere', ballistic_coefficient REAL NOT NULL DEFAULT 0.2,
    shooting_angle REAL NOT NULL DEFAULT 0, wind_direction REAL NOT NULL DEFAULT 270)";

// A book as the second format wrote it, before the measured air: one load,
// 'old', a G1 bullet at 5000 ft.
inline void makeSecondFormatBook(const QString &path)
{
    execOn(path,
        { QStringLiteral("PRAGMA journal_mode=wal"),
            QStringLiteral("CREATE TABLE loads (%1)").arg(QLatin1String(kSecondFormatColumns)),
            QStringLiteral("INSERT INTO loads VALUES ('old', 0.308, 168, 2650, 1.5, 100, 0, "
                           "5000, 52.25, 'point-mass', 1, 'kept', '2025-01-02T03:04:05Z', 'g1', "
                           "0.447, 0, 270)"),
            QStringLiteral("PRAGMA application_id=1447840834"),
            QStringLiteral("PRAGMA user_version=2") });
}

// A book as the third format wrote it, before the shooter's dispersion: one
// load, 'old', a G7 bullet of 1.2 in with a twist of 10 in, in measured air.
inline void makeThirdFormatBook(const QString &path)
{
    execOn(path,
        { QStringLiteral("PRAGMA journal_mode=wal"),
            QStringLiteral(R"(CREATE TABLE loads (%1,
    pressure_source TEXT NOT NULL DEFAULT 'standard',
    pressure REAL NOT NULL DEFAULT 29.92, humidity REAL NOT NULL DEFAULT 0,
    bullet_length REAL NOT NULL DEFAULT 0, twist REAL NOT NULL DEFAULT 0,
    twist_hand TEXT NOT NULL DEFAULT 'right'))")
                .arg(QLatin1String(kSecondFormatColumns)),
            QStringLiteral("INSERT INTO loads VALUES ('old', 0.308, 175, 2600, 1.5, 100, 5, "
                           "1000, 59.4, 'point-mass', 1, 'kept', '2026-01-02T03:04:05Z', 'g7', "
                           "0.243, 0, 270, 'station', 28.5, 30, 1.2, 10, 'right')"),
            QStringLiteral("PRAGMA application_id=1447840834"),
            QStringLiteral("PRAGMA user_version=3") });
}

// A load's values as someone edited them in the book's file: the SET clause
// of an UPDATE of the load named, and the sentence that refuses the load.
struct EditedLoad {
    const char *row;
    const char *set;
    const char *reason;
};

// The load 'x' edited by hand, in the ways a load can break the entry rules.
inline const QList<EditedLoad> &editedLoads()
{
    static const QList<EditedLoad> edits {
        { "calibre -3, 9000 ft/s and form factor 50",
            "caliber = -3, muzzle_velocity = 9000, form_factor = 50",
            "the load 'x' has its caliber at -3, outside the accepted values, 0.05 to 1.5" },
        { "9000 ft/s", "muzzle_velocity = 9000",
            "the load 'x' has its velocity at 9000, outside the accepted values, 100 to 4000" },
        { "form factor 50", "form_factor = 50",
            "the load 'x' has its form factor at 50, outside the accepted values, 0.5 to 2" },
        { "form factor just below its range", "form_factor = 0.49",
            "the load 'x' has its form factor at 0.49, outside the accepted values, 0.5 to 2" },
        // Below the field's range and not the 0.5 in ball's 187.5 gr.
        { "weight below range, not the ball's", "weight = 0.5",
            "the load 'x' has its weight at 0.5, outside the accepted values, 1 to 7000" },
        { "shooting angle straight up", "shooting_angle = 90",
            "the load 'x' has its shooting angle at 90, outside the accepted values, -60 to 60" },
        { "wind from a full turn", "wind_direction = 360",
            "the load 'x' has its wind direction at 360, outside the accepted values, 0 to "
            "359.9" },
        { "coefficient of nothing", "ballistic_coefficient = 0",
            "the load 'x' has its ballistic coefficient at 0, outside the accepted values, 0.01 "
            "to 2" },
        { "a drag table not known", "drag = 'g2'",
            "the load 'x' names a drag table this program does not have, 'g2'" },
        { "a pressure source not known", "pressure_source = 'barometer'",
            "the load 'x' names a pressure source this program does not have, 'barometer'" },
        { "a pressure above any weather's", "pressure_source = 'station', pressure = 40",
            "the load 'x' has its pressure at 40, outside the accepted values, 15 to 32.5" },
        { "humidity past saturation", "humidity = 100.5",
            "the load 'x' has its humidity at 100.5, outside the accepted values, 0 to 100" },
        { "altitude off the list", "altitude = 1500",
            "the load 'x' has its altitude at 1500, outside the accepted values, 0, 1000, 2000, "
            "3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000" },
        { "a hold not known",
            "hit_hold = 'high', hit_zone = 6, hit_group = 2, "
            "hit_velocity_sd = 10, hit_wind_sd = 2, hit_range_sd = 10, hit_threshold = 0.9, "
            "hit_minimum_energy = 500",
            "the load 'x' names a hold this program does not have, 'high'" },
        // A dispersion given in part: its values without the hold, or the
        // hold alone.
        { "a dispersion without its hold", "hit_group = 2",
            "the load 'x' names a hold this program does not have, ''" },
        { "a hold without its values", "hit_hold = 'dead-on'",
            "the load 'x' has its vital zone at nan, outside the accepted values, 1 to 48" },
        { "a hit threshold of every shot",
            "hit_hold = 'range', hit_zone = 6, hit_group = 2, "
            "hit_velocity_sd = 10, hit_wind_sd = 2, hit_range_sd = 10, hit_threshold = 1, "
            "hit_minimum_energy = 500",
            "the load 'x' has its hit threshold at 1, outside the accepted values, 0.5 to 0.99" },
        { "a group of less than nothing",
            "hit_hold = 'range', hit_zone = 6, hit_group = -1, "
            "hit_velocity_sd = 10, hit_wind_sd = 2, hit_range_sd = 10, hit_threshold = 0.9, "
            "hit_minimum_energy = 500",
            "the load 'x' has its group at -1, outside the accepted values, 0 to 20" },
    };
    return edits;
}

// The columns "set" and "reason" and a row for each of editedLoads().
inline void addEditedLoadRows()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("reason");
    for (const EditedLoad &edit : editedLoads())
        QTest::newRow(edit.row) << QString::fromLatin1(edit.set) << QString::fromUtf8(edit.reason);
}
