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
class ShotDocument;

// The range card of the document's shot, previewed as it prints, with its
// distances and the sight's click to choose; it prints through the system's
// print dialog and saves as PDF, SVG, PNG or the rows as TSV. The point-blank
// summary's zone and energy floor are its own, first the point-blank
// window's first values. It does not block the main window, and follows
// every change of the shot. The card is in the document's units, and follows
// a switch of units.
class RangeCardDialog : public QDialog {
    Q_OBJECT

public:
    explicit RangeCardDialog(const ShotDocument &document, QWidget *parent = nullptr);
    ~RangeCardDialog() override;

    // The load the shot came from, if any, which the card names.
    void setLoad(const QString &loadName, const QString &notes);
    // The card in view; one without rows while the distances are refused.
    const RangeCard &card() const { return mCard; }
    const QPageSize &paper() const { return mPaper; }
    // Writes the card into the file in the format its extension names.
    Outcome<void> saveTo(const QString &fileName) const;

private:
    // The boxes in the document's units.
    void showUnits();
    CardDistances typedDistances() const;
    void settingsChanged();
    // Flies the shot and draws the card again, unless the distances are
    // refused: they stay refused, with no card in view.
    void shotChanged();
    void redraw();
    void print();
    void save();

    const ShotDocument &mDocument;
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
