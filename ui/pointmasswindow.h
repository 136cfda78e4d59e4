#pragma once

#include "shot.h"

#include <QWidget>

class FitDialog;
class QComboBox;
class QLabel;
class QLineEdit;
struct EntryRule;

// The point-mass model's settings: the drag table, the form factor (sphere)
// or ballistic coefficient (G1, G7), the shooting angle and where the wind
// blows from. Typed values follow the form's entry rules; each accepted value
// is handed to the main window, which flies it at the next FIRE!. The window
// does not block the main window.
class PointMassWindow : public QWidget {
    Q_OBJECT

public:
    explicit PointMassWindow(QWidget *parent = nullptr);
    ~PointMassWindow() override;

    // Shows the stored shot's settings, and whether its model uses them; a
    // fit is typed in the units.
    void setParameters(const Shot &parameters, UnitSystem units);
    // Stores the window's settings in the shot, leaving its other values.
    void storeInto(Shot &shot) const;

signals:
    // A setting was changed and accepted.
    void settingsEdited();

private:
    void fieldEdited(QLineEdit *edit, const EntryRule &rule, double Shot::*member);
    void showFields();
    // Opens the fit's dialog on the shot the window's settings would fly.
    void showFit();
    // Enters a fitted value in the drag's field, as if typed there.
    void enterFitted(double value);

    Shot mSettings; // only the point-mass settings and the model are read
    UnitSystem mUnits = UnitSystem::Imperial;
    QComboBox *mDragTable = nullptr;
    QLineEdit *mEditFormFactor = nullptr;
    QLineEdit *mEditBallisticCoefficient = nullptr;
    QLineEdit *mEditShootingAngle = nullptr;
    QLineEdit *mEditWindDirection = nullptr;
    QLabel *mClock = nullptr;
    QLabel *mModelNote = nullptr;
    QLabel *mRefusal = nullptr;
    FitDialog *mFit = nullptr;
};
