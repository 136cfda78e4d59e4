/*
 * Builds, once, the ordered list of columns that describes how a load is stored in the book: each
 * has its SQL definition, the format that brought it in and a value as SQL text. The order comes
 * from the walk over parameterFields(), with the text columns slotted in beside the fields they
 * belong to, so reordering those fields reorders the columns too. Defaults are read from a
 * default-constructed Load and defaultValue(), so a change there changes the SQL here.
 */
#include "bookcolumns.h"

#include "load.h"

#include <QLocale>

namespace {

// Adds the quotes and escapes nothing: an apostrophe in the text would end the literal early, so
// pass only fixed defaults without one.
QString sqlText(const QString &text)
{
    return QStringLiteral("'%1'").arg(text);
}

QList<BookColumn> makeColumns()
{
    const Load defaults;
    // Parameter::Caliber merely fills the slot here; a text column is told apart by its BookText,
    // not by its parameter.
    const auto textColumn = [](BookText text, const char *name, const QString &definition,
                                int sinceFormat, const QString &value) {
        return BookColumn { text, Parameter::Caliber, QString::fromLatin1(name), definition,
            sinceFormat, value, nullptr };
    };
    const auto withDefault = [](const QString &value) {
        return QStringLiteral("TEXT NOT NULL DEFAULT %1").arg(value);
    };
    QList<BookColumn> columns { textColumn(BookText::Name, "name",
        QStringLiteral("TEXT NOT NULL PRIMARY KEY CHECK (length(name) BETWEEN 1 AND %1)")
            .arg(kLoadNameMaxLength),
        1, QString()) };
    // Several fields may follow the same name, so each flag lets its column in once, just ahead of
    // the first of them.
    bool modelNamed = false;
    bool dragNamed = false;
    bool sourceNamed = false;
    for (const ParameterField &field : parameterFields()) {
        if (followsModelName(field) && !modelNamed) {
            columns.append(textColumn(BookText::Model, "model",
                withDefault(sqlText(defaults.model)), 1, sqlText(defaults.model)));
            modelNamed = true;
        }
        if (followsDragName(field) && !dragNamed) {
            columns.append(textColumn(BookText::Drag, "drag", withDefault(sqlText(defaults.drag)),
                kDragTableFormat, sqlText(defaults.drag)));
            dragNamed = true;
        }
        if (followsPressureSourceName(field) && !sourceNamed) {
            columns.append(textColumn(BookText::PressureSource, "pressure_source",
                withDefault(sqlText(defaults.pressureSource)), kMeasuredAirFormat,
                sqlText(defaults.pressureSource)));
            sourceNamed = true;
        }
        // A value every model takes is in every load since the first format;
        // the others have the default a classic load or an older book holds.
        const QString value
            = QString::number(defaultValue(field.parameter), 'g', QLocale::FloatingPointShortest);
        // Without a DEFAULT, an insert that omits the column fails. Otherwise a default of 0.5
        // gives "REAL NOT NULL DEFAULT 0.5".
        const QString definition = field.takenBy == TakenBy::EveryModel && field.sinceFormat == 1
            ? QStringLiteral("REAL NOT NULL")
            : QStringLiteral("REAL NOT NULL DEFAULT %1").arg(value);
        columns.append({ BookText::Value, field.parameter, QString::fromLatin1(field.column),
            definition, field.sinceFormat, value, nullptr });
        // No flag guards this one: precedesHandName() must hold for a single field, or twist_hand
        // would appear twice.
        if (precedesHandName(field))
            columns.append(textColumn(BookText::TwistHand, "twist_hand",
                withDefault(sqlText(defaults.twistHand)), kTwistFormat,
                sqlText(defaults.twistHand)));
    }
    // NULL where the shooter set no dispersion, in a book of an older format
    // too.
    const QString unset = QStringLiteral("NULL");
    columns.append(textColumn(BookText::HitHold, "hit_hold", QStringLiteral("TEXT DEFAULT NULL"),
        kDispersionFormat, unset));
    // These share one BookText, so the member pointer tells which dispersion value a column holds.
    for (const DispersionValue &value : dispersionValues())
        columns.append({ BookText::HitValue, Parameter::Caliber, QString::fromLatin1(value.column),
            QStringLiteral("REAL DEFAULT NULL"), kDispersionFormat, unset, value.member });
    columns.append(textColumn(BookText::Notes, "notes", withDefault(sqlText(defaults.notes)), 1,
        sqlText(defaults.notes)));
    columns.append(
        textColumn(BookText::Saved, "saved", QStringLiteral("TEXT NOT NULL"), 1, QString()));
    return columns;
}

} // namespace

const QList<BookColumn> &bookColumns()
{
    // Built on the first call; the reference stays valid until the program exits.
    static const QList<BookColumn> columns = makeColumns();
    return columns;
}
