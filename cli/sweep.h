#pragma once

#include "outcome.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "shot.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The shots a vellaro-table run flies: every combination of the values given
// for each parameter, the first parameter varying slowest.
class Sweep {
public:
    static constexpr double kMaxShots = 1000000;

    // The units the values are given and written in, and every output flies
    // and shows the shots in: the run's, fixed when the sweep is made. The
    // shots are stored in imperial units.
    explicit Sweep(UnitSystem units = UnitSystem::Imperial);
    UnitSystem units() const { return mUnits; }

    // Takes the text of a parameter's option: a value or FROM:TO:STEP. Fails
    // with the sentence that refuses it (the caller names the option) when the
    // text is not accepted.
    Outcome<void> setParameter(Parameter parameter, const QString &text);

    // The shot every shot starts from before the values given are set: a saved
    // load's values, and the model and its settings; the defaults unless set.
    // Kept in imperial units, as a load is.
    void setBase(const Shot &base) { mBase = base; }
    const Shot &base() const { return mBase; }

    // The number of shots; none when it would be more than kMaxShots.
    std::optional<qsizetype> count() const;
    // The shot of the given index, its parameters set but not flown.
    Shot shot(qsizetype index) const;
    // The line that names the shot in a sweep's output, with its line feed.
    void appendLabel(QByteArray &out, const Shot &shot) const;
    // The shot's value of the parameter as that line writes it, in the
    // sweep's units.
    void appendValue(QByteArray &out, const Shot &shot, Parameter parameter) const;
    // Whether the shots' lines and columns name an every-model value: the
    // measured air's only where the shots fly through one, so a run in the
    // altitude's standard air prints what it always did.
    bool namesValue(Parameter parameter) const;
    // The option that gives the value, as the lines name it: the sea-level
    // pressure's where the shot's pressure is one.
    static const char *optionName(const Shot &shot, Parameter parameter);
    // Whether the shots' point-mass settings are other than the defaults, or
    // given: then a line per shot must name them to tell the shots apart.
    bool hasPointMassSettings() const;
    // The settings as columns: drag, form-factor, bc, angle, wind-from; each
    // value followed by a tab.
    static QByteArray pointMassSettingsHeader();
    void appendPointMassSettings(QByteArray &out, const Shot &shot) const;
    // Whether the shots are a bullet's with a twist: then a line per shot
    // names its length, twist and hand.
    bool hasTwist() const;
    // A bullet's values as columns: length, twist, hand; each value followed
    // by a tab.
    static QByteArray bulletHeader();
    void appendBullet(QByteArray &out, const Shot &shot) const;
    // The columns a line per shot begins with, each followed by a tab: the
    // values the shots name, the point-mass settings where they tell the
    // shots apart, and a bullet's where it has a twist or is always asked for.
    void appendShotColumnsHeader(QByteArray &out, bool alwaysBullet) const;
    void appendShotColumns(QByteArray &out, const Shot &shot, bool alwaysBullet) const;

    static QString tooManyShots();

    // A given value's place among the shots: shot i * stride has its value i,
    // for i below count, and every other value's first.
    struct Axis {
        qsizetype count;
        qsizetype stride;
    };
    // The given parameters and settings, the fastest varying first.
    QList<Axis> axes() const;

private:
    // Value k, in the sweep's units, is listed[k] (a single value, or the altitudes of a sweep), or
    // else from + k * step, never past to: worked out when needed, so that a
    // long sweep takes no memory.
    struct Values {
        bool given = false; // if not, the shot's default or derived value
        QList<double> listed;
        double from = 0;
        double step = 0;
        double to = 0;
        qsizetype count = 0;
        int decimals = 0; // the label's

        double at(qsizetype k) const;
    };
    UnitSystem mUnits;
    // The parameters in their order, the point-mass settings among them.
    static constexpr int kAxisCount = kParameterCount;
    std::array<Values, kAxisCount> mParameters;
    Shot mBase;

    static std::array<Values, kAxisCount> initialParameters(UnitSystem units);
    Outcome<void> setAxis(int index, const QString &text,
        const std::function<Outcome<double>(const QString &)> &parse, int fieldDecimals,
        bool listed);
    void appendSettings(QByteArray &out, const Shot &shot) const;
    static void appendFormFactor(QByteArray &out, const Shot &shot);
    // The fewest decimals, from the field's own up to six, that show the
    // value typed, so two shots of a sweep never get the same label.
    static int decimalsFor(double value, int decimals);
};
