#include "loadexchange.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr char kFormat[] = "vellaro-loads";
// Version 2 added the point-mass settings, version 3 the measured air and a
// bullet's length, twist and twist's hand, version 4 the shooter's
// dispersion; an older document reads with their defaults, and without a
// dispersion.
constexpr int kVersion = 4;
constexpr int kFirstVersion = 1;

// The keys a document of the version (2 or later) gives every load besides
// its name and the values every model has taken since the first version, in
// the order a missing one is named: the model, the values of later versions
// and those only the point-mass model takes (the drag table's and the
// pressure source's names among them), and the notes. A version-1 document
// may leave out any of them, which then reads as its default.
struct RequiredKey {
    QString key;
    bool number; // else text
};

bool inEveryVersion(const ParameterField &field)
{
    return field.takenBy == TakenBy::EveryModel && field.sinceFormat == kFirstVersion;
}

QList<RequiredKey> requiredKeys(qint64 version)
{
    QList<RequiredKey> keys { { QStringLiteral("model"), false } };
    bool dragNamed = false;
    bool sourceNamed = false;
    for (const ParameterField &field : parameterFields()) {
        if (inEveryVersion(field) || field.sinceFormat > version)
            continue;
        if (followsDragName(field) && !dragNamed) {
            keys.append({ QStringLiteral("drag"), false });
            dragNamed = true;
        }
        if (followsPressureSourceName(field) && !sourceNamed) {
            keys.append({ QStringLiteral("pressureSource"), false });
            sourceNamed = true;
        }
        keys.append({ QString::fromLatin1(field.key), true });
        if (precedesHandName(field))
            keys.append({ QStringLiteral("twistHand"), false });
    }
    keys.append({ QStringLiteral("notes"), false });
    return keys;
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The load's "dispersion": null for none, else an object of its hold's name
// and every value.
Outcome<std::optional<LoadDispersion>> dispersionFromJson(const Load &load, const QJsonValue &given)
{
    if (given.isUndefined())
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has no \"dispersion\" (null when none is set)")
                             .arg(load.name) };
    if (given.isNull())
        return std::optional<LoadDispersion>();
    if (!given.isObject())
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has a dispersion of the wrong kind")
                             .arg(load.name) };
    const QJsonObject object = given.toObject();
    LoadDispersion dispersion;
    const QJsonValue hold = object.value(key("hold"));
    if (!hold.isString())
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has no text for \"hold\" in its dispersion")
                             .arg(load.name) };
    dispersion.hold = hold.toString();
    for (const DispersionValue &value : dispersionValues()) {
        const QJsonValue number = object.value(key(value.key));
        if (!number.isDouble())
            return Failure { QCoreApplication::translate(
                "LoadBook", "the load '%1' has no number for \"%2\" in its dispersion")
                                 .arg(load.name, key(value.key)) };
        dispersion.values.*value.member = number.toDouble();
    }
    return std::optional<LoadDispersion>(dispersion);
}

QJsonObject loadToJson(const Load &load)
{
    QJsonObject object;
    object.insert(key("name"), load.name);
    // The object keeps its keys sorted: the order they go in is not the text's.
    for (const ParameterField &field : parameterFields())
        object.insert(key(field.key), load.value(field.parameter));
    object.insert(key("model"), load.model);
    object.insert(key("drag"), load.drag);
    object.insert(key("pressureSource"), load.pressureSource);
    object.insert(key("twistHand"), load.twistHand);
    // null where the shooter set none: every key of the version is given.
    QJsonValue dispersion(QJsonValue::Null);
    if (load.dispersion) {
        QJsonObject values { { key("hold"), load.dispersion->hold } };
        for (const DispersionValue &value : dispersionValues())
            values.insert(key(value.key), load.dispersion->values.*value.member);
        dispersion = values;
    }
    object.insert(key("dispersion"), dispersion);
    object.insert(key("notes"), load.notes);
    if (load.saved.isValid())
        object.insert(key("saved"), load.saved.toUTC().toString(Qt::ISODate));
    return object;
}

Outcome<Load> loadFromJson(const QJsonValue &value, int index, qint64 version)
{
    if (!value.isObject())
        return Failure { QCoreApplication::translate(
            "LoadBook", "load %1 of the list is not a JSON object")
                             .arg(index + 1) };
    const QJsonObject object = value.toObject();
    Load load;
    const QJsonValue name = object.value(key("name"));
    if (!name.isString())
        return Failure { QCoreApplication::translate("LoadBook", "load %1 of the list has no name")
                             .arg(index + 1) };
    load.name = name.toString();
    for (const ParameterField &field : parameterFields()) {
        if (!inEveryVersion(field))
            continue;
        const QJsonValue number = object.value(key(field.key));
        if (!number.isDouble())
            return Failure { QCoreApplication::translate(
                "LoadBook", "the load '%1' has no number for \"%2\"")
                                 .arg(load.name, key(field.key)) };
        load.setValue(field.parameter, number.toDouble());
    }
    if (version >= 2) {
        for (const RequiredKey &given : requiredKeys(version)) {
            if (object.value(given.key).isUndefined())
                return Failure { QCoreApplication::translate("LoadBook",
                    given.number
                        ? QT_TRANSLATE_NOOP("LoadBook", "the load '%1' has no number for \"%2\"")
                        : QT_TRANSLATE_NOOP("LoadBook", "the load '%1' has no text for \"%2\""))
                                     .arg(load.name, given.key) };
        }
    }
    // Optional in a version-1 document, with the defaults of a classic load:
    // the first version's values of the point-mass model are refused with
    // the model, notes and saved time when of the wrong kind, the second's
    // one by one after the drag table.
    const QJsonValue model = object.value(key("model"));
    const QJsonValue notes = object.value(key("notes"));
    const QJsonValue saved = object.value(key("saved"));
    bool wrongKind = (!model.isUndefined() && !model.isString())
        || (!notes.isUndefined() && !notes.isString())
        || (!saved.isUndefined() && !saved.isString());
    for (const ParameterField &field : parameterFields()) {
        const QJsonValue given = object.value(key(field.key));
        if (!inEveryVersion(field) && field.sinceFormat == kFirstVersion)
            wrongKind = wrongKind || (!given.isUndefined() && !given.isDouble());
    }
    if (wrongKind)
        return Failure { QCoreApplication::translate("LoadBook",
            "the load '%1' has a model, form factor, notes or saved time of the "
            "wrong kind")
                             .arg(load.name) };
    if (model.isString())
        load.model = model.toString();
    for (const ParameterField &field : parameterFields())
        if (!inEveryVersion(field) && field.sinceFormat == kFirstVersion)
            load.setValue(field.parameter,
                object.value(key(field.key)).toDouble(defaultValue(field.parameter)));
    const QJsonValue drag = object.value(key("drag"));
    if (!drag.isUndefined() && !drag.isString())
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has a drag table of the wrong kind")
                             .arg(load.name) };
    load.drag = drag.toString(load.drag);
    const QJsonValue source = object.value(key("pressureSource"));
    if (!source.isUndefined() && !source.isString())
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has a pressure source of the wrong kind")
                             .arg(load.name) };
    load.pressureSource = source.toString(load.pressureSource);
    for (const ParameterField &field : parameterFields()) {
        if (field.sinceFormat == kFirstVersion)
            continue;
        const QJsonValue given = object.value(key(field.key));
        if (given.isUndefined())
            continue;
        if (!given.isDouble())
            return Failure { QCoreApplication::translate(
                "LoadBook", "the load '%1' has no number for \"%2\"")
                                 .arg(load.name, key(field.key)) };
        load.setValue(field.parameter, given.toDouble());
    }
    const QJsonValue hand = object.value(key("twistHand"));
    if (!hand.isUndefined() && !hand.isString())
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has a twist hand of the wrong kind")
                             .arg(load.name) };
    load.twistHand = hand.toString(load.twistHand);
    if (version >= kDispersionFormat) {
        const Outcome<std::optional<LoadDispersion>> dispersion
            = dispersionFromJson(load, object.value(key("dispersion")));
        if (!dispersion)
            return Failure { dispersion.reason() };
        load.dispersion = dispersion.value();
    }
    load.notes = notes.toString();
    if (saved.isString()) {
        load.saved = QDateTime::fromString(saved.toString(), Qt::ISODate);
        if (!load.saved.isValid())
            return Failure { QCoreApplication::translate("LoadBook",
                "the load '%1' has a saved time that is not a date "
                "and time in ISO 8601")
                                 .arg(load.name) };
        load.saved = load.saved.toUTC();
        // The book keeps the time as ISO 8601 text in UTC, which has four
        // digits for the year.
        if (load.saved.date().year() < 1 || load.saved.date().year() > 9999)
            return Failure { QCoreApplication::translate("LoadBook",
                "the load '%1' has a saved time outside the years 1 "
                "to 9999 in UTC")
                                 .arg(load.name) };
    }
    if (Outcome<void> checked = checkLoad(load); !checked)
        return Failure { checked.reason() };
    return load;
}

// The value of four hexadecimal digits from the position, or -1.
int hexAt(const QByteArray &json, qsizetype position)
{
    // Near the end of the text mid() returns fewer than four bytes, which the size test turns into
    // -1. Four real digits give 0 to 0xFFFF, so -1 cannot be mistaken for a unit.
    const QByteArray digits = json.mid(position, 4);
    const auto hexadecimal
        = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (digits.size() != 4 || !std::all_of(digits.begin(), digits.end(), hexadecimal))
        return -1;
    return digits.toInt(nullptr, 16);
}

// Where an escape \uXXXX stands for half of a character (a surrogate) without
// its other half, or -1. Qt's reader joins such a half with the character
// after it into another one, so the text would be stored changed.
qsizetype loneSurrogateAt(const QByteArray &json)
{
    // Scans the raw bytes without tracking quotes. That is enough because the caller has already
    // parsed the text, and valid JSON has backslashes only inside strings.
    for (qsizetype i = 0; i + 1 < json.size(); ++i) {
        if (json[i] != '\\')
            continue;
        if (json[i + 1] != 'u') {
            ++i; // an escaped character, perhaps a backslash
            continue;
        }
        const int unit = hexAt(json, i + 2);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // The -1 for a missing or malformed second escape is below 0xDC00, so the range test
            // below refuses it as well.
            const int next = json.mid(i + 6, 2) == "\\u" ? hexAt(json, i + 8) : -1;
            if (next < 0xDC00 || next > 0xDFFF)
                return i;
            i += 11;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // The second half of a proper pair is skipped together with its first, so one met here
            // stands alone.
            return i;
        } else {
            i += 5;
        }
    }
    return -1;
}

} // namespace

Outcome<QByteArray> loadsToJson(const QList<Load> &loads)
{
    LoadsJsonWriter writer;
    QByteArray json = writer.head();
    for (const Load &load : loads) {
        const Outcome<QByteArray> piece = writer.piece(load);
        if (!piece)
            return Failure { piece.reason() };
        json += piece.value();
    }
    return json + writer.tail();
}

// The document as Qt's writer lays it out, indented by four spaces a level,
// its keys in order: "format", then "loads" (a list of objects at the second
// level), then "version".
QByteArray LoadsJsonWriter::head() const
{
    return QByteArray("{\n    \"format\": \"") + kFormat + "\",\n    \"loads\": [\n";
}

Outcome<QByteArray> LoadsJsonWriter::piece(const Load &load)
{
    if (Outcome<void> checked = checkLoad(load); !checked)
        return Failure { checked.reason() };
    // Laid out alone, the object is at the first level; each of its lines
    // moves two levels in (a text's line breaks are escaped, so each line
    // is one key), and its last line break goes.
    const QByteArray alone = QJsonDocument(loadToJson(load)).toJson(QJsonDocument::Indented);
    const QByteArray indent(8, ' ');
    QByteArray piece = mPieces++ ? QByteArray(",\n") : QByteArray();
    piece += indent;
    piece += alone.chopped(1).replace('\n', "\n" + indent);
    return piece;
}

QByteArray LoadsJsonWriter::tail() const
{
    return QByteArray(mPieces ? "\n" : "")
        + "    ],\n    \"version\": " + QByteArray::number(kVersion) + "\n}\n";
}

Outcome<QList<Load>> loadsFromJson(QByteArray json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure { QCoreApplication::translate("LoadBook", "it is not JSON (%1 at byte %2)")
                             .arg(error.errorString())
                             .arg(error.offset) };
    // Counted from 1, as the reader counts.
    if (const qsizetype half = loneSurrogateAt(json); half >= 0)
        return Failure { QCoreApplication::translate("LoadBook",
            "it is not JSON (half of a character, a lone surrogate, "
            "at byte %1)")
                             .arg(half + 1) };
    // Read once; a long document is not held twice while its texts are taken.
    json = QByteArray();
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(key("format")).toString() != key(kFormat))
        return Failure { QCoreApplication::translate("LoadBook",
            "it is not a list of Vellaro loads (its \"format\" is "
            "not \"%1\")")
                             .arg(key(kFormat)) };
    // A whole number; anything else is no version at all.
    const qint64 version = root.value(key("version")).toInteger(-1);
    if (version < kFirstVersion)
        return Failure { QCoreApplication::translate(
            "LoadBook", "its \"version\" is not a version of the loads format") };
    if (version > kVersion)
        return Failure { QCoreApplication::translate("LoadBook",
            "it was written by a newer version of Vellaro (loads "
            "format %1; this version reads format %2)")
                             .arg(version)
                             .arg(kVersion) };
    const QJsonValue list = root.value(key("loads"));
    if (!list.isArray())
        return Failure { QCoreApplication::translate("LoadBook", "it has no list of \"loads\"") };

    QList<Load> loads;
    QSet<QString> names;
    const QJsonArray array = list.toArray();
    for (int i = 0; i < array.size(); ++i) {
        Outcome<Load> load = loadFromJson(array.at(i), i, version);
        if (!load)
            return Failure { load.reason() };
        if (names.contains(load.value().name))
            return Failure { QCoreApplication::translate("LoadBook", "it has two loads named '%1'")
                                 .arg(load.value().name) };
        names.insert(load.value().name);
        loads.append(std::move(load).value());
    }
    return loads;
}
