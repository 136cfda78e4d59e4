/*
 * Checks drag coefficient lookup by Mach number, first on a small hand-made table and then on the
 * sphere, G1 and G7 tables that dragTable() returns. Each data row carries a Mach number, the
 * coefficient wanted and a tolerance, and the lookup tests pass their table to one shared
 * comparison that reads that row. A separate pass walks each standard table point by point,
 * checking its length, its end points, its order and that each point gives back its own
 * coefficient. The tests share only the constant hand-made table, so they can run in any order.
 */
#include "dragtable.h"
#include "standarddrag.h"

#include <QTest>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Uneven on purpose, and starting above Mach 0: sparse points where a guess
// from the average spacing lands past the segment, dense ones where it lands
// short.
constexpr DragPoint kUnevenPoints[] = {
    { 0.5, 0.2 },
    { 0.6, 0.4 },
    { 0.7, 0.5 },
    { 3.0, 0.7 },
    { 3.25, 0.95 },
    { 3.5, 0.45 },
    { 4.5, 0.4 },
};
// The seven points span Mach 0.5 to 4.5, 0.667 apart on average. Mach 0.65 is 0.225 spacings in,
// which suggests segment 0 though it lies in segment 1; Mach 2.9 is 3.6 spacings in, which
// suggests segment 3 though it lies in segment 2. Moving a point can lose these cases.
constexpr DragTable kUneven(kUnevenPoints);

// The row's mach, expected coefficient and tolerance, against the table.
void compareCoefficient(const DragTable &table)
{
    QFETCH(double, mach);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double cd = table.coefficient(mach);
    // The comparison is <=, so a tolerance of 0 demands the exact double, and a NaN coefficient
    // fails at any tolerance. The 17 digits let a difference in the last bit show in the message.
    QVERIFY2(std::fabs(cd - expected) <= tolerance,
        qPrintable(QStringLiteral("Cd %1, expected %2").arg(cd, 0, 'g', 17).arg(expected)));
}

} // namespace

// Lets QTest store the enum in a data column; it has to stand at global scope, before the first
// use as a column type.
Q_DECLARE_METATYPE(DragFunction)

class TestDragTable : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs a test with its rows by the _data suffix, so the two must be renamed together.
    void lookup_data();
    void lookup();
    void sphere_data();
    void sphere();
    void projectiles_data();
    void projectiles();
    void standardTables_data();
    void standardTables();
};

void TestDragTable::lookup_data()
{
    QTest::addColumn<double>("mach");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Worked by hand.
    QTest::newRow("at rest, below the first Mach") << 0.0 << 0.2 << 0.0;
    QTest::newRow("0.3, below the first Mach") << 0.3 << 0.2 << 0.0;
    // Out-of-range input has to be caught before it becomes an index: converting an infinity or
    // NaN to an integer is undefined.
    QTest::newRow("minus infinity") << -infinity << 0.2 << 0.0;
    QTest::newRow("first point") << 0.5 << 0.2 << 0.0;
    QTest::newRow("0.65, guess short of the segment") << 0.65 << 0.45 << 1e-15;
    // 2.2 of the 2.3 Mach from 0.7 to 3.0, so 0.5 + 0.2 * 2.2 / 2.3 = 0.6913.
    QTest::newRow("2.9, guess past the segment") << 2.9 << 0.69130434782608696 << 1e-15;
    QTest::newRow("point 3") << 3.0 << 0.7 << 0.0;
    QTest::newRow("3.375, between dense points") << 3.375 << 0.7 << 1e-15;
    QTest::newRow("4, last segment") << 4.0 << 0.425 << 1e-15;
    QTest::newRow("last point") << 4.5 << 0.4 << 0.0;
    QTest::newRow("beyond the last point") << 9.0 << 0.4 << 0.0;
    QTest::newRow("infinite") << infinity << 0.4 << 0.0;
    // Comparisons with NaN are false, so a plain range test lets it through; this row pins the
    // result to the last coefficient.
    QTest::newRow("not a number") << nan << 0.4 << 0.0;
}

void TestDragTable::lookup()
{
    compareCoefficient(kUneven);
}

void TestDragTable::sphere_data()
{
    QTest::addColumn<double>("mach");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Tabulated points come back exactly; between them, worked by hand.
    QTest::newRow("at rest") << 0.0 << 0.4662 << 0.0;
    QTest::newRow("point 0.05") << 0.05 << 0.4689 << 0.0;
    QTest::newRow("point 0.75") << 0.75 << 0.6258 << 0.0;
    QTest::newRow("point Mach 1") << 1.0 << 0.814 << 0.0;
    QTest::newRow("point 1.95") << 1.95 << 1.0025 << 0.0;
    QTest::newRow("point 2.15") << 2.15 << 0.9956 << 0.0;
    QTest::newRow("point 3.05") << 3.05 << 0.9589 << 0.0;
    QTest::newRow("point 3.95") << 3.95 << 0.9295 << 0.0;
    QTest::newRow("halfway between the first two") << 0.025 << 0.46755 << 1e-15;
    QTest::newRow("0.97, transonic rise") << 0.97 << 0.79102 << 1e-15;
    QTest::newRow("1.234, beyond Mach 1") << 1.234 << 0.96664 << 1e-15;
    // Four fifths of the way from 3.95 to 4: 0.9295 - 0.8 * 0.0015 = 0.9283.
    QTest::newRow("3.99, last segment") << 3.99 << 0.9283 << 1e-15;
    // The largest double below 4 must still use the last segment, where rounding could push an
    // index one too far.
    QTest::newRow("a hair below 4") << std::nextafter(4.0, 0.0) << 0.928 << 1e-15;
    QTest::newRow("Mach 4") << 4.0 << 0.928 << 0.0;
    QTest::newRow("above Mach 4") << 5.0 << 0.928 << 0.0;
    QTest::newRow("infinite") << infinity << 0.928 << 0.0;
    QTest::newRow("not a number") << nan << 0.928 << 0.0;
    QTest::newRow("below rest") << -0.5 << 0.4662 << 0.0;
}

void TestDragTable::sphere()
{
    compareCoefficient(dragTable(DragFunction::Sphere));
}

void TestDragTable::projectiles_data()
{
    QTest::addColumn<DragFunction>("function");
    QTest::addColumn<double>("mach");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Published points, and between them worked by hand: the uneven spacing
    // sends the first guess of the segment far off around Mach 1.
    QTest::newRow("G1 at rest") << DragFunction::G1 << 0.0 << 0.2629 << 0.0;
    QTest::newRow("G1 point 0.9") << DragFunction::G1 << 0.9 << 0.3415 << 0.0;
    QTest::newRow("G1 point Mach 1") << DragFunction::G1 << 1.0 << 0.4805 << 0.0;
    QTest::newRow("G1 0.9625, between dense points")
        << DragFunction::G1 << 0.9625 << 0.4266 << 1e-15;
    QTest::newRow("G1 point 1.5") << DragFunction::G1 << 1.5 << 0.6573 << 0.0;
    QTest::newRow("G1 Mach 5") << DragFunction::G1 << 5.0 << 0.4988 << 0.0;
    QTest::newRow("G1 beyond Mach 5") << DragFunction::G1 << 7.0 << 0.4988 << 0.0;
    QTest::newRow("G7 point 0.95") << DragFunction::G7 << 0.95 << 0.2054 << 0.0;
    QTest::newRow("G7 0.9875, transonic rise") << DragFunction::G7 << 0.9875 << 0.3398 << 1e-15;
    QTest::newRow("G7 point 1.5") << DragFunction::G7 << 1.5 << 0.344 << 0.0;
    QTest::newRow("G7 1.45, across a wide gap") << DragFunction::G7 << 1.45 << 0.351 << 1e-15;
    QTest::newRow("G7 4.9, last segment") << DragFunction::G7 << 4.9 << 0.1645 << 1e-15;
    QTest::newRow("G7 beyond Mach 5") << DragFunction::G7 << 6.0 << 0.1618 << 0.0;
}

void TestDragTable::projectiles()
{
    QFETCH(DragFunction, function);
    compareCoefficient(dragTable(function));
}

void TestDragTable::standardTables_data()
{
    QTest::addColumn<DragFunction>("function");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastMach");
    // As the published tables list them.
    QTest::newRow("sphere") << DragFunction::Sphere << 81 << 4.0;
    QTest::newRow("G1") << DragFunction::G1 << 79 << 5.0;
    QTest::newRow("G7") << DragFunction::G7 << 84 << 5.0;
}

// A point typed out of order or twice would send the lookup to a wrong
// segment; every point must also come back as it is written.
void TestDragTable::standardTables()
{
    QFETCH(DragFunction, function);
    QFETCH(int, count);
    QFETCH(double, lastMach);
    const DragTable &table = dragTable(function);
    // Checked first because a failure ends the test here, so the first and last points are not
    // read from an empty table.
    QCOMPARE(int(std::distance(table.begin(), table.end())), count);
    QCOMPARE(table.begin()->mach, 0.0);
    QCOMPARE(std::prev(table.end())->mach, lastMach);
    // Below the first Mach of 0, so the first point passes the strict comparison, which rejects
    // duplicates as well as reversals.
    double previous = -1;
    for (const DragPoint &point : table) {
        QVERIFY2(point.mach > previous, qPrintable(QString::number(point.mach)));
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so the rows with
        // tolerance 0 above are the stricter check.
        QCOMPARE(table.coefficient(point.mach), point.cd);
        previous = point.mach;
    }
}

QTEST_GUILESS_MAIN(TestDragTable)
#include "tst_dragtable.moc"
