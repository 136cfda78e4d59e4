#include "parameters.h"
#include "shotdocument.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

Q_DECLARE_METATYPE(UnitSystem)

class TestShotDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storesTypedValues_data();
    void storesTypedValues();
    void unitsAreRememberedAndSwitchOnlyOnce();
    void aWholeSetupIsOneChange();
    void theSameDragTableChangesNothing();
    void firingFliesTheSetupAsStored();
};

void TestShotDocument::initTestCase()
{
    // The settings go to a test directory, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestShotDocument::init()
{
    QSettings().remove(QLatin1String(ShotDocument::kMetricUnitsKey));
}

void TestShotDocument::storesTypedValues_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("weight");
    // Worked by hand: 300 / 0.3048 ft/s; 12.7 mm is 0.5 in exactly, whose
    // round ball keeps the default weight; a 0.45 in ball is
    // 0.45^3 / 0.5^3 of the 0.5 in ball's 187.52019810416664 gr.
    QTest::newRow("feet per second") << UnitSystem::Imperial << int(Parameter::MuzzleVelocity)
                                     << "1250" << 1250.0 << 187.52019810416664;
    QTest::newRow("metres per second") << UnitSystem::Metric << int(Parameter::MuzzleVelocity)
                                       << "300" << 984.251968503937 << 187.52019810416664;
    QTest::newRow("a calibre brings its ball's weight")
        << UnitSystem::Imperial << int(Parameter::Caliber) << "0.45" << 0.45 << 136.70222441793751;
    QTest::newRow("in millimetres")
        << UnitSystem::Metric << int(Parameter::Caliber) << "12.7" << 0.5 << 187.52019810416664;
}

// A typed value is checked by its field's rule in the document's units and
// stored as flown, with the value it derives; each is one change.
void TestShotDocument::storesTypedValues()
{
    QFETCH(UnitSystem, units);
    QFETCH(int, parameter);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(double, weight);
    ShotDocument document;
    document.setUnits(units);
    QSignalSpy changed(&document, &ShotDocument::changed);
    const Outcome<double> parsed = document.parse(Parameter(parameter), typed);
    QVERIFY(parsed);
    document.store(Parameter(parameter), parsed.value());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(document.shot().*parameterField(Parameter(parameter)).member, stored);
    QCOMPARE(document.shot().mWeight, weight);
    QVERIFY(document.flight().mVelocities.isEmpty()); // stored, not flown
}

// Off at first start; a switch is said once, remembered for the next start,
// and the same units again say nothing.
void TestShotDocument::unitsAreRememberedAndSwitchOnlyOnce()
{
    {
        ShotDocument document;
        QCOMPARE(document.units(), UnitSystem::Imperial);
        QSignalSpy switched(&document, &ShotDocument::unitsChanged);
        QSignalSpy changed(&document, &ShotDocument::changed);
        document.setUnits(UnitSystem::Metric);
        document.setUnits(UnitSystem::Metric);
        QCOMPARE(switched.size(), 1);
        QCOMPARE(switched.first().first().value<UnitSystem>(), UnitSystem::Metric);
        QCOMPARE(changed.size(), 0); // the same shot, shown otherwise
        QCOMPARE(document.parse(Parameter::MuzzleVelocity, QStringLiteral("1250")).reason(),
            QStringLiteral("MV must be less than 1219 m/s"));
    }
    QCOMPARE(QSettings().value(QLatin1String(ShotDocument::kMetricUnitsKey)).toBool(), true);
    ShotDocument again;
    QCOMPARE(again.units(), UnitSystem::Metric);
    // 50 yd, the default sight-in, is 45.72 m.
    QCOMPARE(again.shown(Parameter::AimDistance), 45.72);
}

void TestShotDocument::aWholeSetupIsOneChange()
{
    ShotDocument document;
    QSignalSpy changed(&document, &ShotDocument::changed);
    Shot setup;
    setup.mMuzzleVelocity = 1750;
    setup.mModel = BallisticModel::PointMass;
    setup.mShootingAngle = 20;
    document.setShot(setup);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(document.shot().mMuzzleVelocity, 1750.0);
    QCOMPARE(document.shot().mModel, BallisticModel::PointMass);
    QCOMPARE(document.shot().mShootingAngle, 20.0);
}

// The drag table chosen again stores nothing; a point-mass value is a row
// like any other.
void TestShotDocument::theSameDragTableChangesNothing()
{
    ShotDocument document;
    QSignalSpy changed(&document, &ShotDocument::changed);
    document.setDragFunction(DragFunction::Sphere);
    QCOMPARE(changed.size(), 0);
    document.setDragFunction(DragFunction::G1);
    document.store(Parameter::WindDirection, 90);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(document.shot().mWindDirection, 90.0);
    QCOMPARE(document.shot().mDragFunction, DragFunction::G1);
}

// The default shot's table has 413 samples; the flight is the one fired, and
// a later change leaves it until the next FIRE!.
void TestShotDocument::firingFliesTheSetupAsStored()
{
    ShotDocument document;
    QSignalSpy flown(&document, &ShotDocument::flown);
    QCOMPARE(document.flyNow().mVelocities.size(), 413);
    QVERIFY(document.flight().mVelocities.isEmpty());
    document.fire();
    QCOMPARE(flown.size(), 1);
    QCOMPARE(document.flight().mVelocities.size(), 413);
    QCOMPARE(document.flight().mVelocities.first(), 1400.0);
    document.store(Parameter::MuzzleVelocity, 1000);
    QCOMPARE(document.flight().mVelocities.first(), 1400.0);
}

QTEST_MAIN(TestShotDocument)
#include "tst_shotdocument.moc"
