/*
 * Checks the choice between two flight models in a real window: first how the Data menu offers
 * them, then what each one prints and writes. Triggering a model's action sets the shot's model,
 * and firing or showing the force then follows it, with _pm in the names of point-mass files so
 * that they stand beside the classic ones. init() gives each test a new window.
 */
#include "defaulttable.h"
#include "readfile.h"
#include "temporarydirectory.h"
#include "windowdriver.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

class TestModels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dataMenuOffersTwoModels();
    void pointMassModelFliesAndWritesItsOwnFiles();

private:
    QAction *action(const char *name) const
    {
        return mDriver->window->findChild<QAction *>(QString::fromLatin1(name));
    }

    std::unique_ptr<WindowDriver> mDriver;
};

void TestModels::init()
{
    // Set before the window is built, so that numbers are written with a decimal point whatever
    // the machine's language.
    QLocale::setDefault(QLocale::c());
    mDriver = std::make_unique<WindowDriver>();
}

void TestModels::dataMenuOffersTwoModels()
{
    const QList<QAction *> entries = mDriver->window->menuBar()->actions()[0]->menu()->actions();
    // Separators count as entries, and the fixed indexes below depend on this order: an entry
    // added ahead of them shifts them all.
    QCOMPARE(entries.size(), 13); // the air's window follows, the units' choice, the range card
    QVERIFY(entries[4]->isSeparator());
    QCOMPARE(entries[7]->text(), QString::fromUtf8("Point-Mass Settings\u2026"));
    QCOMPARE(entries[7]->objectName(), QStringLiteral("mActShowPointMass"));
    QAction *classic = entries[5];
    QAction *pointMass = entries[6];
    QCOMPARE(classic->text(), QStringLiteral("Classic Model"));
    QCOMPARE(classic->statusTip(),
        QStringLiteral("Fly shots with the original model: drop as free fall, power-law drag"));
    QCOMPARE(pointMass->text(), QStringLiteral("Point-Mass Model (Standard Sphere)"));
    QCOMPARE(pointMass->statusTip(),
        QStringLiteral(
            "Fly round balls with gravity and sphere drag, to compare with handbook tables"));
    QVERIFY(classic->isCheckable() && classic->isChecked());
    QVERIFY(pointMass->isCheckable() && !pointMass->isChecked());
    QVERIFY(classic->actionGroup() && classic->actionGroup()->isExclusive());
    QCOMPARE(pointMass->actionGroup(), classic->actionGroup());

    pointMass->trigger();
    QVERIFY(pointMass->isChecked() && !classic->isChecked());
    QCOMPARE(mDriver->shot().mModel, BallisticModel::PointMass);
    classic->trigger();
    QVERIFY(classic->isChecked() && !pointMass->isChecked());
    QCOMPARE(mDriver->shot().mModel, BallisticModel::Classic);
}

void TestModels::pointMassModelFliesAndWritesItsOwnFiles()
{
    InTemporaryDirectory directory;
    QVERIFY(directory.isValid());
    QTest::mouseClick(mDriver->widget<QCheckBox>("mCreateFile"), Qt::LeftButton);

    action("mActPointMassModel")->trigger();
    mDriver->fire();
    const QStringList lines = mDriver->paneText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 137);
    QCOMPARE(lines[0], QStringLiteral("Point-mass model (standard sphere)"));
    QCOMPARE(lines[1],
        QStringLiteral("     Yards        Vel        Fpe       Drop      Drift        TOF"));
    // Yard 100 from a separate run of the point-mass flight.
    QVERIFY(lines.contains(
        QStringLiteral("       100        888        328       -6.4        0.0      0.275")));
    // The name carries the shot, with d for the decimal point: c0d50 is a calibre of 0.50 and
    // w187d5 a weight of 187.5.
    const QByteArray data = readFile(QStringLiteral("c0d50_w187d5_v1400_x0_pm.csv"));
    // The newlines pin a whole row; without the first, a longer number ending in 100 could match.
    // The file keeps 328.2 where the pane shows 328.
    QVERIFY(data.contains("\n100\t888\t328.2\t-6.4\t0.0\t0.275\n"));

    action("mActShowForce")->trigger();
    QCOMPARE(mDriver->paneText(), QStringLiteral("Force file created as 'forces_pm.csv'"));
    QVERIFY(readFile(QStringLiteral("forces_pm.csv")).contains("\n1400\t3.02\n"));
    // Exactly these two: nothing was written under a classic name.
    QCOMPARE(directory.files(),
        QStringList(
            { QStringLiteral("c0d50_w187d5_v1400_x0_pm.csv"), QStringLiteral("forces_pm.csv") }));

    // Back to the classic model: its table, names and bytes as ever.
    action("mActClassicModel")->trigger();
    mDriver->fire();
    verifyDefaultTable(mDriver->paneText().split(QLatin1Char('\n')));
    // A failed check inside verifyDefaultTable returns only from that function, so the test has to
    // ask and stop itself.
    if (QTest::currentTestFailed())
        return;
    action("mActShowForce")->trigger();
    QCOMPARE(mDriver->paneText(), QStringLiteral("Force file created as 'forces.csv'"));
    QVERIFY(readFile(QStringLiteral("forces.csv")).contains("\n3000\t14.60\n"));
    // Two files from each model: the classic run added its own and left the point-mass pair in
    // place.
    QCOMPARE(directory.files().size(), 4);
    QVERIFY(directory.files().contains(QStringLiteral("c0d50_w187d5_v1400_x0.csv")));
}

QTEST_MAIN(TestModels)
#include "tst_models.moc"
