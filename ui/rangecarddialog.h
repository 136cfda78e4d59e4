#pragma once

#include "outcome.h"
#include "rangecard.h"
#include "shot.h"
#include "typedvalue.h"

#include <QDialog>
#include <QPageSize>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The range card of the stored parameters, previewed as it prints, with its
// distances and the sight's click to choose; it prints through the system's
// print dialog and saves as PDF, SVG, PNG or the rows as TSV. The point-blank
// summary's zone and energy floor are its own, first the point-blank
// window's first values. It does not
// block the main window, which hands it every stored change. The card is in
// the units of the shot it is handed, and follows a switch of units.
class RangeCardDialog : public QDialog {
    Q_OBJECT

public:
    explicit RangeCardDialog(QWidget *parent = nullptr);
    ~RangeCardDialog() override;

    // The stored parameters, the units the card is in and the load they came
    // from, if any: flies them and draws the card again.
    void setShot(
        const Shot &parameters, UnitSystem units, const QString &loadName, const QString &notes);
    // The card in view; one without rows while the distances are refused.
    const RangeCard &card() const { return mCard; }
    const QPageSize &paper() const { return mPaper; }
    // Writes the card into the file in the format its extension names.
    Outcome<void> saveTo(const QString &fileName) const;

private:
    void showUnits(UnitSystem units);
    CardDistances typedDistances() const;
    void settingsChanged();
    void redraw();
    void print();
    void save();

    Shot mShot;
    Flight mFlight;
    UnitSystem mUnits = UnitSystem::Imperial; // the boxes'
    // The summary's values as the user typed them, none while untouched.
    std::optional<TypedValue> mZoneTyped;
    std::optional<TypedValue> mEnergyTyped;
    CardSettings mSettings;
    RangeCard mCard;
    QPageSize mPaper;
    QSpinBox *mFrom = nullptr;
    QSpinBox *mTo = nullptr;
    QSpinBox *mStep = nullptr;
    QComboBox *mClickUnit = nullptr;
    QDoubleSpinBox *mClickValue = nullptr;
    QDoubleSpinBox *mZone = nullptr;
    QDoubleSpinBox *mEnergy = nullptr;
    QLabel *mMessage = nullptr;
    QLabel *mPreview = nullptr;
    QPushButton *mPrint = nullptr;
    QPushButton *mSave = nullptr;
};
