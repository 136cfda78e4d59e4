#pragma once

#include "pointblank.h"
#include "shot.h"
#include "typedvalue.h"
#include "units.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class ShotDocument;
struct AnalysisField;

// Where to sight in for a vital zone, and how far to shoot, for the
// document's shot: the window flies it whenever it changes or one of its two
// fields does, and says the result in sentences, all in the document's
// units. It does not block the main window. "Use This Sight-In" hands the
// best sight-in to the main window, which enters it as if it were typed.
class PointBlankWindow : public QWidget {
    Q_OBJECT

public:
    explicit PointBlankWindow(const ShotDocument &document, QWidget *parent = nullptr);
    ~PointBlankWindow() override;

    const PointBlank &result() const { return mResult; }
    // As typed, in the document's units.
    double vitalZone() const { return mZone; }

signals:
    // Each time the window has flown its shot and stated the result again.
    void analysed();
    // The best sight-in, in the document's units (yards or metres).
    void sightInChosen(int distance);
    // The zone in inches while the window is shown, none once it is hidden.
    void vitalZoneShown(std::optional<double> zone);
    // The shot and its flight, to its last yard or metre.
    void chartAsked(const Shot &shot, const Flight &flight, int last);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Stores the field's value when the user edited it and it is valid, and
    // says why not when it is not; then shows both fields again.
    void fieldEdited(QLineEdit *edit, const AnalysisField &field, double &value,
        std::optional<TypedValue> &typed);
    void showFields();
    // The fields' units, tips and values in the document's units.
    void showUnits();
    // The two values in other units: a value the user typed is kept,
    // converted, or as typed in its own units.
    void unitsSwitched(UnitSystem units);
    void analyse();
    double zoneInches() const;

    const ShotDocument &mDocument;
    // In the document's units, as typed or converted from what was typed;
    // what the user typed, none while they are the units' defaults still.
    double mZone;
    double mMinimumEnergy;
    std::optional<TypedValue> mZoneTyped;
    std::optional<TypedValue> mEnergyTyped;
    PointBlank mResult;
    QLineEdit *mEditZone = nullptr;
    QLineEdit *mEditEnergy = nullptr;
    QLabel *mRefusal = nullptr;
    QLabel *mSentences = nullptr;
    QPushButton *mUseSightIn = nullptr;
    QPushButton *mShowOnChart = nullptr;
};
