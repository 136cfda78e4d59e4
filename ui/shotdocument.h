#pragma once

#include "outcome.h"
#include "shot.h"
#include "units.h"

#include <QObject>
#include <QString>

enum class Parameter;

// The one shot the window and its other windows work on: its setup, the unit
// system everything is typed and read in (remembered across starts) and the
// last flight fired. Whatever shows or edits the shot reads it here and
// follows its signals; nothing keeps a copy of its own.
class ShotDocument : public QObject {
    Q_OBJECT

public:
    // Where the unit system is remembered: Metric Units checked or not.
    static constexpr char kMetricUnitsKey[] = "units/metric";

    // The default shot, in the units remembered (imperial at first start).
    explicit ShotDocument(QObject *parent = nullptr);

    const Shot &shot() const { return mShot; }
    UnitSystem units() const { return mUnits; }
    // The last FIRE!'s flight, on the grid of the units it was fired in;
    // empty before the first.
    const Flight &flight() const { return mFlight; }
    // The setup flown now on the units' grid, kept nowhere: what a window
    // that analyses the shot before it is fired reads.
    Flight flyNow() const;

    // A value typed in the document's units, checked by its field's rule.
    Outcome<double> parse(Parameter parameter, const QString &text) const;
    // Stores a value typed in the document's units (checked already) with the
    // values it derives.
    void store(Parameter parameter, double typed);
    // The value as shown in the document's units.
    double shown(Parameter parameter) const;
    void setAltitude(double feet);
    // The same shot shown in the other units; nothing is fired again.
    void setUnits(UnitSystem units);
    void setModel(BallisticModel model);
    // The point-mass model's drag table; the one stored already changes
    // nothing.
    void setDragFunction(DragFunction function);
    // Where the air's pressure comes from; the one stored already changes
    // nothing.
    void setPressureSource(AirPressure source);
    // The twist's hand; the one stored already changes nothing.
    void setTwistHand(TwistHand hand);
    // The shooter's dispersion, or none; the one stored already changes
    // nothing.
    void setDispersion(const std::optional<Dispersion> &dispersion);
    // A whole setup at once, as an opened load brings it: one change.
    void setShot(const Shot &setup);
    // Flies the setup; the flight is the last one until the next.
    void fire();

signals:
    // The setup changed; the last flight stays as it was.
    void changed();
    // The setup is shown in other units now (it is the same shot).
    void unitsChanged(UnitSystem units);
    // FIRE!: a new flight.
    void flown();

private:
    // Stores a named choice of the shot; the one stored already changes
    // nothing.
    template <typename Choice> void setChoice(Choice Shot::*member, Choice value);

    Shot mShot;
    UnitSystem mUnits = UnitSystem::Imperial;
    Flight mFlight;
};
