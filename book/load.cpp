/*
 * Converts between a shot and the load a book keeps, and decides which loads are acceptable.
 * loadFromShot() copies a shot's values and turns its choices (model, drag table, pressure source,
 * twist hand, hold) into names; applyLoad() runs checkLoad() first and then looks the same names
 * up again to fill the shot. The checks stop at the first fault and return it as a sentence for
 * the user. Text limits count characters rather than UTF-16 units, and the renaming functions at
 * the end keep to the same limit.
 */
#include "load.h"

#include "airsettings.h"
#include "hitfields.h"
#include "pointmasssettings.h"
#include "shot.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>

namespace {

// The UTF-16 units of the first count characters (all, when it has fewer),
// and how many characters those are. A letter outside the Basic Multilingual
// Plane is one character, not the two units QString holds for it, and half
// of one alone is one too. Counted in place: a text refused for its length
// may be long, and a copy of it four times its size.
struct Span {
    qsizetype units;
    qsizetype characters;
};
Span firstCharactersSpan(QStringView text, qsizetype count)
{
    Span span { 0, 0 };
    while (span.units < text.size() && span.characters < count) {
        // The bound is tested before the next unit is read, so a high surrogate ending the text
        // counts as one character of one unit. For a letter, a surrogate pair and another letter
        // (4 units), a count of 2 gives 3 units and 2 characters.
        const bool pair = text[span.units].isHighSurrogate() && span.units + 1 < text.size()
            && text[span.units + 1].isLowSurrogate();
        span.units += pair ? 2 : 1;
        ++span.characters;
    }
    return span;
}

// Whether the text has more than that many characters.
bool longerThan(QStringView text, qsizetype count)
{
    // The walk stops after count characters, so a very long text costs no more than the limit.
    // Units left over mean there was at least one character more; a text of exactly count
    // characters is not longer.
    return firstCharactersSpan(text, count).units < text.size();
}

qsizetype characterCount(QStringView text)
{
    // A text never has more characters than units, so its size is a count that reaches the end.
    return firstCharactersSpan(text, text.size()).characters;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    // The cut falls between characters, so a surrogate pair is never split.
    return text.left(firstCharactersSpan(text, count).units);
}

Failure outsideAcceptedValues(
    const Load &load, const QString &what, double value, const QString &accepted)
{
    // The shortest text that reads back as the stored double, in the C locale.
    return Failure { QCoreApplication::translate("LoadBook",
        "the load '%1' has its %2 at %3, outside the accepted "
        "values, %4")
                         .arg(load.name, what,
                             QString::number(value, 'g', QLocale::FloatingPointShortest),
                             accepted) };
}

// A dispersion's value as the shot stores it: its imperial field's range
// (the threshold's percent as a share) and sentences.
EntryRule storedRule(double Dispersion::*member)
{
    // The zone and the minimum energy have fields of their own, whose rules are used without
    // conversion; the other members are looked for among the hit values below.
    if (member == &Dispersion::zone)
        return vitalZoneField().rule;
    if (member == &Dispersion::minimumEnergy)
        return minimumEnergyField().rule;
    for (int n = 0; n < kHitValueCount; ++n) {
        const HitValue value = HitValue(n);
        if (hitMember(value) != member)
            continue;
        // Only the bounds are converted, since the field states them in the unit the user types
        // and the check compares them with the stored number.
        EntryRule rule = hitField(value, UnitSystem::Imperial).rule;
        rule.lower = storedHitValue(value, rule.lower, UnitSystem::Imperial);
        rule.upper = storedHitValue(value, rule.upper, UnitSystem::Imperial);
        return rule;
    }
    // Reached when no field matches the member. A value added to dispersionValues() needs a field
    // found above, or it is checked against this default rule.
    return {};
}

Outcome<void> checkDispersion(const Load &load, const LoadDispersion &dispersion)
{
    // The hold's name is checked, not the hold inside the values, because applyLoad() takes the
    // hold from the name.
    if (!holdNamed(dispersion.hold))
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' names a hold this program does not have, '%2'")
                             .arg(load.name, dispersion.hold) };
    for (const DispersionValue &value : dispersionValues()) {
        const EntryRule rule = storedRule(value.member);
        const double stored = dispersion.values.*value.member;
        if (!storableByRule(rule, stored))
            return outsideAcceptedValues(load, QCoreApplication::translate("LoadBook", value.noun),
                stored, acceptedValues(rule));
    }
    return {};
}

} // namespace

const QList<DispersionValue> &dispersionValues()
{
    // The nouns are only marked for translation here; they are translated when a message is built,
    // as this list is made once and kept for the whole run. Its order decides which bad value
    // checkDispersion() reports first.
    static const QList<DispersionValue> values {
        { &Dispersion::zone, "hit_zone", "zone", QT_TRANSLATE_NOOP("LoadBook", "vital zone") },
        { &Dispersion::group, "hit_group", "group", QT_TRANSLATE_NOOP("LoadBook", "group") },
        { &Dispersion::velocitySd, "hit_velocity_sd", "velocitySd",
            QT_TRANSLATE_NOOP("LoadBook", "velocity's standard deviation") },
        { &Dispersion::windSd, "hit_wind_sd", "windSd",
            QT_TRANSLATE_NOOP("LoadBook", "wind call's standard deviation") },
        { &Dispersion::rangeSd, "hit_range_sd", "rangeSd",
            QT_TRANSLATE_NOOP("LoadBook", "range estimate's standard deviation") },
        { &Dispersion::threshold, "hit_threshold", "threshold",
            QT_TRANSLATE_NOOP("LoadBook", "hit threshold") },
        { &Dispersion::minimumEnergy, "hit_minimum_energy", "minimumEnergy",
            QT_TRANSLATE_NOOP("LoadBook", "minimum energy") },
    };
    return values;
}

QString modelName(BallisticModel model)
{
    // Whatever is not the point-mass model gets the classic name, so a further model needs its own
    // case here and in the list modelNamed() tries.
    return QString::fromLatin1(
        model == BallisticModel::PointMass ? kPointMassModel : kClassicModel);
}

std::optional<BallisticModel> modelNamed(const QString &name)
{
    for (const BallisticModel model : { BallisticModel::Classic, BallisticModel::PointMass }) {
        if (name == modelName(model))
            return model;
    }
    return std::nullopt;
}

// Nothing is checked here: the result may still be refused by checkLoad(), for its name or notes
// for instance.
Load loadFromShot(const QString &name, const Shot &shot, const QString &notes)
{
    Load load;
    load.name = name;
    // The book keeps imperial values, as the shot does.
    for (const ParameterField &field : parameterFields())
        load.setValue(field.parameter, shot.*field.member);
    load.model = modelName(shot.mModel);
    load.drag = dragFunctionName(shot.mDragFunction);
    load.pressureSource = pressureSourceName(shot.mPressureSource);
    load.twistHand = twistHandName(shot.mTwistHand);
    if (shot.mDispersion)
        load.dispersion = LoadDispersion { *shot.mDispersion, holdName(shot.mDispersion->hold) };
    load.notes = notes;
    return load;
}

Outcome<void> applyLoad(Shot &shot, const Load &load)
{
    // Checked before the first assignment, so a refused load leaves the shot untouched.
    if (Outcome<void> checked = checkLoad(load); !checked)
        return checked;
    ParameterValues values;
    for (const ParameterField &field : parameterFields())
        values[int(field.parameter)] = load.value(field.parameter);
    applyParameters(shot, values);
    // These dereferences rely on checkLoad() having looked up the same names. Another name read
    // here needs its check there first.
    shot.mModel = *modelNamed(load.model);
    shot.mDragFunction = *dragFunctionNamed(load.drag);
    shot.mPressureSource = *pressureSourceNamed(load.pressureSource);
    shot.mTwistHand = *twistHandNamed(load.twistHand);
    // Cleared first, so that a load without a dispersion does not leave the shot with its former
    // one.
    shot.mDispersion.reset();
    if (load.dispersion) {
        Dispersion dispersion = load.dispersion->values;
        dispersion.hold = *holdNamed(load.dispersion->hold);
        shot.mDispersion = dispersion;
    }
    return {};
}

Outcome<void> checkLoadName(const QString &name)
{
    if (name.isEmpty())
        return Failure { QCoreApplication::translate("LoadBook", "a load needs a name") };
    // Length comes before the control characters, so the message below quotes a whole name only
    // when it is within the limit; this one quotes its first 20 characters.
    if (longerThan(name, kLoadNameMaxLength))
        return Failure { QCoreApplication::translate(
            "LoadBook", "the name '%1…' is longer than %2 characters")
                             .arg(firstCharacters(name, 20))
                             .arg(kLoadNameMaxLength) };
    // Going unit by unit is enough: Unicode's control characters all lie in the Basic Multilingual
    // Plane, and surrogates have another category.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return Failure { QCoreApplication::translate("LoadBook",
                "the name '%1' holds a control character "
                "(a tab or a line break, for instance)")
                                 .arg(name) };
    }
    return {};
}

Outcome<void> checkLoadNotes(const QString &notes)
{
    // Length is the only limit: notes may be empty and may hold line breaks.
    if (longerThan(notes, kLoadNotesMaxLength))
        return Failure { QCoreApplication::translate("LoadBook", "notes longer than %1 characters")
                             .arg(kLoadNotesMaxLength) };
    return {};
}

Outcome<void> checkLoad(const Load &load)
{
    if (Outcome<void> named = checkLoadName(load.name); !named)
        return named;
    // The reason is replaced by one that names the load. It assumes length is the only fault
    // checkLoadNotes() finds, so a new rule there needs its own sentence here.
    if (Outcome<void> notes = checkLoadNotes(load.notes); !notes)
        return Failure { QCoreApplication::translate(
            "LoadBook", "the load '%1' has notes longer than %2 characters")
                             .arg(load.name, QString::number(kLoadNotesMaxLength)) };
    // Each flag lets its name be looked up once, just before the first field that follows it, so
    // faults are reported in the parameter table's order.
    bool modelChecked = false;
    bool dragChecked = false;
    bool sourceChecked = false;
    for (const ParameterField &field : parameterFields()) {
        if (followsModelName(field) && !modelChecked) {
            if (load.model.isEmpty())
                return Failure { QCoreApplication::translate(
                    "LoadBook", "the load '%1' names no model")
                                     .arg(load.name) };
            if (!modelNamed(load.model))
                return Failure { QCoreApplication::translate("LoadBook",
                    "the load '%1' is for a model this program does "
                    "not have, '%2'")
                                     .arg(load.name, load.model) };
            modelChecked = true;
        }
        if (followsDragName(field) && !dragChecked) {
            if (!dragFunctionNamed(load.drag))
                return Failure { QCoreApplication::translate("LoadBook",
                    "the load '%1' names a drag table this program "
                    "does not have, '%2'")
                                     .arg(load.name, load.drag) };
            dragChecked = true;
        }
        if (followsPressureSourceName(field) && !sourceChecked) {
            if (!pressureSourceNamed(load.pressureSource))
                return Failure { QCoreApplication::translate("LoadBook",
                    "the load '%1' names a pressure source this "
                    "program does not have, '%2'")
                                     .arg(load.name, load.pressureSource) };
            sourceChecked = true;
        }
        if (!typeableValue(field.parameter, load.values))
            return outsideAcceptedValues(load,
                QCoreApplication::translate("Parameters", field.noun), load.value(field.parameter),
                acceptedValues(field.parameter));
        // Tested after the field's own value, so a twist out of range is reported before an
        // unknown hand.
        if (precedesHandName(field) && !twistHandNamed(load.twistHand))
            return Failure { QCoreApplication::translate("LoadBook",
                "the load '%1' names a twist hand this program does "
                "not have, '%2'")
                                 .arg(load.name, load.twistHand) };
    }
    if (load.dispersion)
        return checkDispersion(load, *load.dispersion);
    return {};
}

QString unusedName(const QString &name, const QStringList &taken)
{
    if (!taken.contains(name))
        return name;
    // Each number gives a different candidate, so the search ends after at most one more try than
    // there are taken names. With "Match" and "Match (2)" taken, the result is "Match (3)".
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The name gives up as many characters as the suffix needs, 4 for " (2)" and 5 for "
        // (10)", so the result stays within the limit checkLoadName() sets.
        QString candidate
            = firstCharacters(name, kLoadNameMaxLength - characterCount(suffix)) + suffix;
        if (!taken.contains(candidate))
            return candidate;
    }
}

void renameClashes(QList<Load> &incoming, const QStringList &clashes, const QStringList &held)
{
    // Incoming names count as taken too, so a new name cannot collide with a load later in the
    // list. With "A" held and "A" and "A (2)" incoming, a clashing "A" becomes "A (3)".
    QStringList taken = held;
    for (const Load &load : incoming)
        taken.append(load.name);
    for (Load &load : incoming) {
        if (clashes.contains(load.name)) {
            load.name = unusedName(load.name, taken);
            // Without this, two incoming loads both called "A" would both become "A (2)"; with it
            // the second becomes "A (3)".
            taken.append(load.name);
        }
    }
}
