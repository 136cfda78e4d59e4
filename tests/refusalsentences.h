#pragma once

// Every sentence that refuses a typed value, written out here rather than
// read from the rule table, so that a wrong entry in that table shows.

#include <QTest>

#include <cstddef>

// One typed field: a value just outside each end of its range, and the three
// sentences that refuse a value.
struct RefusalField {
    const char *field;  // the window's object name
    const char *option; // vellaro-table's
    // Kept as text because it is typed as it stands. It pairs with belowLower, and above with
    // aboveUpper, so a value changed here must still break the limit that its sentence names.
    const char *below;
    const char *above;
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
};

inline const RefusalField kRefusalFields[] = {
    { "mEditCaliber", "caliber", "0.04", "1.6", "Caliber is not a valid number",
        "Caliber must be greater than 0.05", "Caliber must be less than 1.5" },
    { "mEditWeight", "weight", "0.5", "7001", "Weight is not a valid number",
        "Weight must be greater than 1 gr.", "Weight must be less than 7000 gr." },
    { "mEditVelocity", "velocity", "99", "99999", "MV is not a valid number",
        "MV must be greater than 100 fps", "MV must be less than 4000 fps" },
    { "mEditSight", "sight-height", "-0.1", "12.1", "Sight height is not a valid number",
        "Sight height must be greater than 0 in.", "Sight height must be less than 12 in." },
    { "mEditAim", "sight-distance", "4", "201", "Aim point is not a valid number",
        "Aim point must be greater than 5 yds.", "Aim point must be less than 200 yds." },
    { "mEditWind", "wind", "-1", "61", "Wind is not a valid number", "Wind must be greater than 0",
        "Wind must be less than 60 mph" },
    { "mEditTemp", "temperature", "-11", "121", "Temperature is not a valid number",
        "Temp. must be greater than -10 deg.", "Temp. must be less than 120 deg." },
};

// The same fields typed in metric units: the imperial limits converted and
// rounded inward by hand (100 ft/s is 30.48 m/s, so 31; 1 gr is 0.0648 g, so
// 0.07; 12 in is 30.48 cm, so 30.4; 200 yd is 182.88 m, so 182; 120 degrees F
// is 48.89 degrees C, so 48.8), named with their units. 30 m/s, 0.06 g,
// 30.5 cm, a 200 m sight-in and 48.9 degrees C lie outside the imperial
// ranges and are refused.
inline const RefusalField kMetricRefusalFields[] = {
    { "mEditCaliber", "caliber", "1.26", "38.2", "Caliber is not a valid number",
        "Caliber must be greater than 1.27 mm", "Caliber must be less than 38.1 mm" },
    { "mEditWeight", "weight", "0.06", "453.6", "Weight is not a valid number",
        "Weight must be greater than 0.07 g.", "Weight must be less than 453.59 g." },
    { "mEditVelocity", "velocity", "30", "1220", "MV is not a valid number",
        "MV must be greater than 31 m/s", "MV must be less than 1219 m/s" },
    { "mEditSight", "sight-height", "-0.1", "30.5", "Sight height is not a valid number",
        "Sight height must be greater than 0 cm.", "Sight height must be less than 30.4 cm." },
    { "mEditAim", "sight-distance", "4", "200", "Aim point is not a valid number",
        "Aim point must be greater than 5 m.", "Aim point must be less than 182 m." },
    { "mEditWind", "wind", "-0.1", "26.9", "Wind is not a valid number",
        "Wind must be greater than 0 m/s", "Wind must be less than 26.8 m/s" },
    { "mEditTemp", "temperature", "-23.4", "48.9", "Temperature is not a valid number",
        "Temp. must be greater than -23.3 \u00b0C.", "Temp. must be less than 48.8 \u00b0C." },
};

// The measured air's fields, in the air window. 15 inHg is 507.958 hPa, so
// 508.0; 32.5 inHg is 1100.576 hPa, so 1100.5.
inline const RefusalField kAirRefusalFields[] = {
    { "mEditPressure", "pressure", "14.99", "32.51", "Pressure is not a valid number",
        "Pressure must be greater than 15 inHg.", "Pressure must be less than 32.5 inHg." },
    { "mEditHumidity", "humidity", "-0.5", "100.5", "Humidity is not a valid number",
        "Humidity must be greater than 0 %.", "Humidity must be less than 100 %." },
};
inline const RefusalField kMetricAirRefusalFields[] = {
    { "mEditPressure", "pressure", "507.9", "1100.6", "Pressure is not a valid number",
        "Pressure must be greater than 508 hPa.", "Pressure must be less than 1100.5 hPa." },
    { "mEditHumidity", "humidity", "-0.5", "100.5", "Humidity is not a valid number",
        "Humidity must be greater than 0 %.", "Humidity must be less than 100 %." },
};

// Searches the imperial table alone. The reference is to an entry of a table that lives as long as
// the program, so a caller may keep it.
inline const RefusalField &refusalField(const char *field)
{
    for (const RefusalField &f : kRefusalFields)
        if (qstrcmp(f.field, field) == 0)
            return f;
    // Ends the whole test program, so a misspelt field name cannot pass unnoticed, and no return
    // is needed after the loop.
    qFatal("No refusal sentences for %s", field);
}

// Call it from a _data function. Taking the array by reference lets the compiler work out N, so a
// table can grow without a count to update.
template <std::size_t N> void addRefusalSentenceRows(const RefusalField (&fields)[N])
{
    // The columns come before the rows, and the values below follow their order.
    QTest::addColumn<QString>("field");  // the window's object name
    QTest::addColumn<QString>("option"); // vellaro-table's
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    for (const RefusalField &f : fields) {
        QTest::addRow("%s not a number", f.option)
            << f.field << f.option << QStringLiteral("abc") << f.notANumber;
        // For the imperial caliber this makes the row "caliber below its range", with 0.04 typed
        // and "Caliber must be greater than 0.05" expected.
        QTest::addRow("%s below its range", f.option)
            << f.field << f.option << f.below << f.belowLower;
        QTest::addRow("%s above its range", f.option)
            << f.field << f.option << f.above << f.aboveUpper;
    }
}

inline void addRefusalSentenceRows()
{
    addRefusalSentenceRows(kRefusalFields);
}
