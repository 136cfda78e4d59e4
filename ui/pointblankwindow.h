#pragma once

#include "pointblank.h"
#include "shot.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
struct AnalysisField;

// Where to sight in for a vital zone, and how far to shoot, for the stored
// parameters: the window flies the shot itself whenever they change or one of
// its two fields does, and says the result in sentences. It does not block
// the main window. "Use This Sight-In" hands the best sight-in to the main
// window, which enters it as if it were typed.
class PointBlankWindow : public QWidget {
    Q_OBJECT

public:
    explicit PointBlankWindow(QWidget *parent = nullptr);
    ~PointBlankWindow() override;

    // The stored parameters: flies them and states the result again.
    void setParameters(const Shot &parameters);
    const PointBlank &result() const { return mResult; }
    double vitalZone() const { return mZone; }

signals:
    // Each time the window has flown its shot and stated the result again.
    void analysed();
    void sightInChosen(int yards);
    // The zone while the window is shown, none once it is hidden.
    void vitalZoneShown(std::optional<double> zone);
    void chartAsked(const Shot &flown, int lastYard);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Stores the field's value when the user edited it and it is valid, and
    // says why not when it is not; then shows both fields again.
    void fieldEdited(QLineEdit *edit, const AnalysisField &field, double &value);
    void showFields();
    void analyse();

    Shot mShot;
    double mZone;
    double mMinimumEnergy;
    PointBlank mResult;
    QLineEdit *mEditZone = nullptr;
    QLineEdit *mEditEnergy = nullptr;
    QLabel *mRefusal = nullptr;
    QLabel *mSentences = nullptr;
    QPushButton *mUseSightIn = nullptr;
    QPushButton *mShowOnChart = nullptr;
};
