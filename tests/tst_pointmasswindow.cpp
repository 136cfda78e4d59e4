#include "pointmasswindow.h"
#include "windowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

class TestPointMassWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsApplyAtTheNextFire();
    void fieldsTakeTheFormsEntryRules_data();
    void fieldsTakeTheFormsEntryRules();
    void clockPositionsAreNamed_data();
    void clockPositionsAreNamed();

private:
    PointMassWindow *open() const;
    QLineEdit *edit(const char *name) const;
    // Types into a field of the settings window and leaves it with Tab.
    void typeAndTab(const char *name, const QString &text) const;
    QString refusal() const;

    std::unique_ptr<WindowDriver> mDriver;
};

void TestPointMassWindow::init()
{
    mDriver = std::make_unique<WindowDriver>();
}

void TestPointMassWindow::cleanup()
{
    mDriver.reset();
}

PointMassWindow *TestPointMassWindow::open() const
{
    auto *action = mDriver->window->findChild<QAction *>(QStringLiteral("mActShowPointMass"));
    Q_ASSERT(action);
    action->trigger();
    auto *window = mDriver->window->findChild<PointMassWindow *>();
    Q_ASSERT(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The point-mass window did not become active");
    return window;
}

QLineEdit *TestPointMassWindow::edit(const char *name) const
{
    auto *found = mDriver->window->findChild<PointMassWindow *>()->findChild<QLineEdit *>(
        QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

void TestPointMassWindow::typeAndTab(const char *name, const QString &text) const
{
    QLineEdit *field = edit(name);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}

QString TestPointMassWindow::refusal() const
{
    QTextDocument document;
    document.setHtml(mDriver->window->findChild<PointMassWindow *>()
                         ->findChild<QLabel *>(QStringLiteral("mRefusal"))
                         ->text());
    return document.toPlainText();
}

void TestPointMassWindow::settingsApplyAtTheNextFire()
{
    mDriver->window->findChild<QAction *>(QStringLiteral("mActPointMassModel"))->trigger();
    PointMassWindow *window = open();
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    auto *table = window->findChild<QComboBox *>(QStringLiteral("mDragTable"));
    QVERIFY(!edit("mEditBallisticCoefficient")->isEnabled());
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down); // sphere to G1
    QApplication::processEvents();
    QVERIFY(edit("mEditBallisticCoefficient")->isEnabled());
    QVERIFY(!edit("mEditFormFactor")->isEnabled());
    typeAndTab("mEditBallisticCoefficient", QStringLiteral("0.19"));
    typeAndTab("mEditShootingAngle", QStringLiteral("20"));
    typeAndTab("mEditWindDirection", QStringLiteral("90"));
    QCOMPARE(edit("mEditBallisticCoefficient")->text(), QStringLiteral("0.190"));
    QCOMPARE(edit("mEditShootingAngle")->text(), QStringLiteral("20.0"));
    // Stored, not yet flown.
    QCOMPARE(mDriver->shot().mDragFunction, DragFunction::G1);
    QVERIFY(mDriver->paneText().isEmpty());
    mDriver->fire();
    QCOMPARE(mDriver->paneText().split(QLatin1Char('\n')).first(),
        QString::fromUtf8(
            "Point-mass model (G1, BC 0.190), 20.0\u00b0 uphill, wind from 90\u00b0"));
}

void TestPointMassWindow::fieldsTakeTheFormsEntryRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the field after Tab
    QTest::addColumn<QString>("refused");
    QTest::newRow("angle above its range") << "mEditShootingAngle"
                                           << "60.1"
                                           << "0.0"
                                           << "Error Shooting angle must be less than 60 deg.";
    QTest::newRow("angle below its range") << "mEditShootingAngle"
                                           << "-61"
                                           << "0.0"
                                           << "Error Shooting angle must be greater than -60 deg.";
    QTest::newRow("wind from a full turn") << "mEditWindDirection"
                                           << "360"
                                           << "270.0"
                                           << "Error Wind direction must be less than 359.9 deg.";
    QTest::newRow("wind direction in words") << "mEditWindDirection"
                                             << "left"
                                             << "270.0"
                                             << "Error Wind direction is not a valid number";
    QTest::newRow("form factor below its range") << "mEditFormFactor"
                                                 << "0.4"
                                                 << "1.00"
                                                 << "Error Form factor must be greater than 0.5";
    QTest::newRow("downhill accepted") << "mEditShootingAngle"
                                       << "-12.34"
                                       << "-12.3" << QString();
}

void TestPointMassWindow::fieldsTakeTheFormsEntryRules()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, refused);
    open();
    const Shot before = mDriver->shot();
    typeAndTab(field.toLatin1().constData(), text);
    QCOMPARE(edit(field.toLatin1().constData())->text(), shown);
    QCOMPARE(refusal(), refused);
    if (!refused.isEmpty()) {
        QCOMPARE(mDriver->shot().mShootingAngle, before.mShootingAngle);
        QCOMPARE(mDriver->shot().mWindDirection, before.mWindDirection);
        QCOMPARE(mDriver->shot().mFormFactor, before.mFormFactor);
    }
}

void TestPointMassWindow::clockPositionsAreNamed_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("named");
    QTest::newRow("head wind") << "0"
                               << "12 o'clock, a head wind";
    QTest::newRow("from the right") << "90"
                                    << "3 o'clock, from the right";
    QTest::newRow("from behind") << "180"
                                 << "6 o'clock, from behind";
    QTest::newRow("half past ten") << "315" << QString();
    QTest::newRow("10 o'clock") << "300"
                                << "10 o'clock";
}

void TestPointMassWindow::clockPositionsAreNamed()
{
    QFETCH(QString, direction);
    QFETCH(QString, named);
    PointMassWindow *window = open();
    typeAndTab("mEditWindDirection", direction);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("mClock"))->text(), named);
}

QTEST_MAIN(TestPointMassWindow)
#include "tst_pointmasswindow.moc"
