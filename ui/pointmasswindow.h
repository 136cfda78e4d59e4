#pragma once

#include "shot.h"

#include <QList>
#include <QWidget>

#include <utility>

class FitDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class ShotDocument;
enum class Parameter;

// The point-mass model's settings: the drag table, the form factor (sphere)
// or ballistic coefficient (G1, G7), the shooting angle and where the wind
// blows from, and a bullet's length, twist and hand with the stability they
// give (G1, G7), of the document's shot. Typed values follow the form's entry
// rules; each accepted value is stored in the document at once and flown at
// the next FIRE!. The window does not block the main window.
class PointMassWindow : public QWidget {
    Q_OBJECT

public:
    explicit PointMassWindow(ShotDocument &document, QWidget *parent = nullptr);
    ~PointMassWindow() override;

private:
    // The settings' typed values are their rows of the parameter table, each
    // stored as its field's value would be.
    void fieldEdited(Parameter parameter);
    QLineEdit *edit(Parameter parameter) const;
    // The stored shot's settings, and whether its model uses them.
    void showFields();
    // Opens the fit's dialog on the document's shot, forgetting a fit made.
    void showFit();
    // Enters a fitted value in the drag's field, as if typed there.
    void enterFitted(double value);
    // The bullet's fields' units and tips in the document's units.
    void showBulletUnits();

    ShotDocument &mDocument;
    QComboBox *mDragTable = nullptr;
    QList<std::pair<Parameter, QLineEdit *>> mEdits; // in the rows' order
    QLabel *mClock = nullptr;
    QComboBox *mTwistHand = nullptr;
    QLabel *mStability = nullptr;
    QLabel *mModelNote = nullptr;
    QLabel *mRefusal = nullptr;
    FitDialog *mFit = nullptr;
};
