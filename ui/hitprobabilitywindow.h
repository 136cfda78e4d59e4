#pragma once

#include "hitrange.h"
#include "units.h"

#include <QList>
#include <QWidget>

#include <utility>

class HitPlot;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class ShotDocument;
enum class HitInput : int;

// How far the document's shot still puts a share of its shots in a vital
// zone, for the shooter's group, his load's velocity spread and how well he
// reads the wind and the distance: the inputs, the distances to reckon, a
// plot of the chance of a hit against the distance and the finding in a
// sentence, all in the document's units. The values are the shot's
// dispersion, which a value the user stores sets (and the range card and the
// book follow); until then the fields show the units' first values. It
// follows every change of the shot, and does not block the main window.
class HitProbabilityWindow : public QWidget {
    Q_OBJECT

public:
    explicit HitProbabilityWindow(ShotDocument &document, QWidget *parent = nullptr);
    ~HitProbabilityWindow() override;

    // The rows in view; none while the distances are refused.
    const HitTable &table() const { return mTable; }

private:
    // The shot's dispersion, or the units' first values while it has none.
    Dispersion dispersion() const;
    void fieldEdited(HitInput input, QLineEdit *edit);
    void holdChosen(int index);
    // The values, units and tips in the document's units.
    void showValues();
    // The field's status tip in the units.
    static QString statusTip(HitInput input, UnitSystem units);
    void analyse();

    ShotDocument &mDocument;
    // The zone, the five hit values and the energy floor.
    QList<std::pair<HitInput, QLineEdit *>> mInputs;
    QComboBox *mHold = nullptr;
    QSpinBox *mFrom = nullptr;
    QSpinBox *mTo = nullptr;
    QSpinBox *mStep = nullptr;
    // A field's refusal, and the distances'.
    QLabel *mRefusal = nullptr;
    QLabel *mDistancesRefusal = nullptr;
    HitPlot *mPlot = nullptr;
    QLabel *mSentence = nullptr;
    HitTable mTable;
};
