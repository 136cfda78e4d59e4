#include "dragfit.h"
#include "hitfields.h"
#include "pointmasssettings.h"
#include "rangecard.h"
#include "report.h"
#include "shot.h"
#include "unitfields.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

namespace {

// A translator that knows a few sources, each in its context, and leaves the
// others to their English: a text made of pieces would not be found whole.
class KnownTexts : public QTranslator {
public:
    void add(const char *context, const char *source, const QString &translation)
    {
        mTexts.insert(key(context, source), translation);
    }

    QString translate(const char *context, const char *sourceText, const char * = nullptr,
        int = -1) const override
    {
        return mTexts.value(key(context, sourceText));
    }

    bool isEmpty() const override { return false; }

private:
    static QString key(const char *context, const char *source)
    {
        return QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(source);
    }

    QHash<QString, QString> mTexts;
};

// A sloped standard-sphere shot in the point-mass model.
Shot slopedSphere()
{
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mShootingAngle = 20;
    return shot;
}

// A G7 bullet with a left-hand twist, which has a stability and spin drift.
Shot leftTwistBullet()
{
    Shot shot;
    shot.mModel = BallisticModel::PointMass;
    shot.mDragFunction = DragFunction::G7;
    shot.mCaliber = 0.308;
    shot.mWeight = 168;
    shot.mMuzzleVelocity = 2650;
    shot.mBallisticCoefficient = 0.218;
    shot.mBulletLength = 1.215;
    shot.mTwist = 10;
    shot.mTwistHand = TwistHand::Left;
    return shot;
}

} // namespace

class TranslatedTexts : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        mTranslator = new KnownTexts;
        QVERIFY(QCoreApplication::installTranslator(mTranslator));
    }

    void cleanup()
    {
        QCoreApplication::removeTranslator(mTranslator);
        delete mTranslator;
        mTranslator = nullptr;
    }

    // A refusal is looked up whole, as the table writes it, and a metric
    // one's bound is filled in after: 1.5 in is 38.1 mm, 100 ft/s is
    // 30.48 m/s, rounded inward to 31.
    void refusalTranslatedWhole_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("imperial calibre")
            << int(Parameter::Caliber) << false << "2"
            << QByteArray("Caliber must be less than 1.5") << "Kaliber muss kleiner als 1.5 sein"
            << "Kaliber muss kleiner als 1.5 sein";
        QTest::newRow("metric calibre") << int(Parameter::Caliber) << true << "100"
                                        << QByteArray("Caliber must be less than %1 mm")
                                        << "Kaliber muss kleiner als %1 mm sein"
                                        << "Kaliber muss kleiner als 38.1 mm sein";
        QTest::newRow("metric velocity")
            << int(Parameter::MuzzleVelocity) << true << "20"
            << QByteArray("MV must be greater than %1 m/s") << "V0 muss größer als %1 m/s sein"
            << "V0 muss größer als 31 m/s sein";
        QTest::newRow("not a number")
            << int(Parameter::Caliber) << true << "abc"
            << QByteArray("Caliber is not a valid number") << "Kaliber ist keine gültige Zahl"
            << "Kaliber ist keine gültige Zahl";
    }

    void refusalTranslatedWhole()
    {
        QFETCH(int, parameter);
        QFETCH(bool, metric);
        QFETCH(QString, typed);
        QFETCH(QByteArray, source);
        QFETCH(QString, translation);
        QFETCH(QString, refusal);
        mTranslator->add("Parameters", source.constData(), translation);
        const Outcome<double> parsed = parseParameter(
            Parameter(parameter), typed, metric ? UnitSystem::Metric : UnitSystem::Imperial);
        QVERIFY(!parsed);
        QCOMPARE(parsed.reason(), refusal);
    }

    // The other tables' refusals in their own contexts.
    void refusalInItsContext()
    {
        mTranslator->add("DragFit", "Speed must be less than %1 ft/s",
            QStringLiteral("Die Geschwindigkeit muss kleiner als %1 ft/s sein"));
        mTranslator->add("RangeCard", "Click must be less than 10 MOA",
            QStringLiteral("Der Klick muss kleiner als 10 MOA sein"));
        const Outcome<double> speed
            = parseMeasured(Measure::Speed, QStringLiteral("5000"), UnitSystem::Imperial);
        QVERIFY(!speed);
        QCOMPARE(
            speed.reason(), QStringLiteral("Die Geschwindigkeit muss kleiner als 4000 ft/s sein"));
        const Outcome<Click> click = parseClick(QStringLiteral("20moa"));
        QVERIFY(!click);
        QCOMPARE(click.reason(), QStringLiteral("Der Klick muss kleiner als 10 MOA sein"));
        mTranslator->add("HitFields", "Group must be less than 50.8 cm.",
            QStringLiteral("Die Trefferlage muss kleiner als 50.8 cm sein."));
        const Outcome<double> group
            = parseEntry(hitField(HitValue::Group, UnitSystem::Metric).rule, QStringLiteral("60"));
        QVERIFY(!group);
        QCOMPARE(group.reason(), QStringLiteral("Die Trefferlage muss kleiner als 50.8 cm sein."));
    }

    // The results table names the settings in English whatever the reader's
    // language; the legend's and the card's words follow it.
    void resultsTableStaysEnglish()
    {
        mTranslator->add("PointMassSettings", "standard sphere", QStringLiteral("Standardkugel"));
        mTranslator->add(
            "PointMassSettings", "%1\u00b0 uphill", QStringLiteral("%1\u00b0 bergauf"));
        const Shot shot = slopedSphere();
        QCOMPARE(modelLine(shot),
            QStringLiteral("Point-mass model (standard sphere), 20.0\u00b0 uphill"));
        QCOMPARE(dragText(shot, Wording::Reader), QStringLiteral("Standardkugel"));
        QCOMPARE(angleText(shot, Wording::Reader), QStringLiteral("20.0\u00b0 bergauf"));
    }

    // The card's footnote is one whole text for the hand of the twist, and
    // the results table's stability line stays English while the card's
    // follows the reader.
    void cardSaysTheHandWhole()
    {
        mTranslator->add("RangeCard",
            "Elevation: + dial up, \u2212 dial down. Windage: + dial right, \u2212 dial left; the "
            "drift is downwind, plus the spin drift to the left.",
            QStringLiteral("Linksdrall-Fußnote"));
        mTranslator->add(
            "Stability", "1:%1 %2 left-hand twist", QStringLiteral("1:%1 %2 Linksdrall"));
        const Shot shot = leftTwistBullet();
        const RangeCard card = makeRangeCard(shot, shot.fly(sampleGrid(UnitSystem::Imperial)),
            CardSettings {}, UnitSystem::Imperial);
        QCOMPARE(card.corrections, QStringLiteral("Linksdrall-Fußnote"));
        QVERIFY(stabilityLine(shot, UnitSystem::Imperial)
                    .contains(QLatin1String("1:10 in left-hand twist")));
        const QString cardLine = stabilityLine(shot, UnitSystem::Imperial, Wording::Reader);
        QVERIFY2(cardLine.contains(QLatin1String("1:10 in Linksdrall")), qPrintable(cardLine));
        QVERIFY(card.facts.contains(cardLine));
    }

private:
    KnownTexts *mTranslator = nullptr;
};

QTEST_GUILESS_MAIN(TranslatedTexts)
#include "tst_translatedtexts.moc"
