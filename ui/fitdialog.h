#pragma once

#include "dragfit.h"
#include "shot.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ShotDocument;

// "Fit to a Measurement": the drag's knob of the document's shot (the form
// factor, or G1's or G7's coefficient) fitted to a speed or a group's height
// measured at a distance, both in the document's units. Fit shows the fitted value
// and the model's value at the distance; Use hands the value to the settings
// window, which enters it in its field as if it were typed. It does not block
// the other windows.
class FitDialog : public QDialog {
    Q_OBJECT

public:
    explicit FitDialog(const ShotDocument &document, QWidget *parent = nullptr);

    std::optional<double> fitted() const { return mFitted; }
    // A fit belongs to the shot and the measurement it was made from; a
    // changed shot forgets it.
    void forget();

signals:
    void knobChosen(double value);

private:
    void showUnits();
    // What was typed in the other units is no measurement in these.
    void unitsSwitched(UnitSystem units);
    void measureChosen();
    void fit();
    void use();
    // The knob is named by whole sentences of its own: the name's case and
    // gender go with the rest of each.
    bool fitsFormFactor() const;
    void refuse(const QString &reason);

    const ShotDocument &mDocument;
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
