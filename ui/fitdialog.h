#pragma once

#include "dragfit.h"
#include "shot.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Fit to a Measurement": the drag's knob of the shot it is given (the form
// factor, or G1's or G7's coefficient) fitted to a speed or a group's height
// measured at a distance, both in the shot's units. Fit shows the fitted value
// and the model's value at the distance; Use hands the value to the settings
// window, which enters it in its field as if it were typed. It does not block
// the other windows.
class FitDialog : public QDialog {
    Q_OBJECT

public:
    explicit FitDialog(QWidget *parent = nullptr);

    // The shot to fit, as it would be fired now; an earlier fit no longer
    // applies to it. The measurement is typed in the units.
    void setShot(const Shot &shot, UnitSystem units);
    std::optional<double> fitted() const { return mFitted; }

signals:
    void knobChosen(double value);

private:
    void showUnits();
    void measureChosen();
    void fit();
    void use();
    QString knobName() const;
    void forget();
    void refuse(const QString &reason);

    Shot mShot;
    UnitSystem mUnits = UnitSystem::Imperial;
    std::optional<double> mFitted;
    QComboBox *mMeasure = nullptr;
    QLineEdit *mEditDistance = nullptr;
    QLabel *mDistanceUnit = nullptr;
    QLineEdit *mEditValue = nullptr;
    QLabel *mValueUnit = nullptr;
    QLabel *mRefusal = nullptr;
    QLabel *mResult = nullptr;
    QPushButton *mFit = nullptr;
    QPushButton *mUse = nullptr;
};
