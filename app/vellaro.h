#pragma once

// The simulator's one window. How a user action travels:
//
//   field --editingFinished--> xxxChanged slot --parseParameter--> Shot
//   altitude list ------------> altitudeChanged ------------------> Shot
//   FIRE! --> fireClicked --> Shot::fly --> report/ lines --> pane, data file
//   Data > Show Force Data --> createPressureCurve --> report/ force table --> forces.csv
//   Data > Classic / Point-Mass Model --> modelChosen --> Shot (FIRE! and the force table)
//   Data > Point-Mass Settings --> PointMassWindow --> Shot (at the next FIRE!)
//   FIRE! also --> ChartWindow::addShot --> chart/ drawing; Data > Show Trajectory Chart shows it
//   a stored parameter --> PointBlankWindow::setParameters --> model/ point-blank analysis
//   Data > Range Card --> RangeCardDialog (each stored parameter too) --> report/ rows, card/ page
//   Use This Sight-In --> useSightIn --> the sight-in field, as if typed, --> aimChanged
//   point-blank window shown --> ChartWindow::setVitalZone --> the chart's band
//   Show on Chart --> ChartWindow::showPointBlank, then showTrajectoryChart
//   Loads > Save Load --> saveLoad --> ui/ LoadWorkflows --> book/ LoadBook (an SQLite file)
//   Loads > Open Load --> openLoad --> LoadWorkflows --> enterLoad --> applyLoad --> Shot,
//       the fields, the model; the point-blank window once
//   Loads > Export / Import --> LoadWorkflows --> book/ JSON <--> a file the user picks
//
// The load book is opened only by those commands, never at start-up; its
// failures are reported in the pane, and the rest of the window works on.
//
// A file that cannot be written is reported in the pane; an earlier file of
// that name stays as it was. A click on FIRE! that takes the focus from a
// field whose value is then refused does not fly (see eventFilter).
//
// model/ holds the shot (parameters, air, drag law, integrator) and the entry
// rules of every parameter in one table, which also drives vellaro-table;
// report/ turns a flown shot into the pane's lines and the files' bytes. The
// window only reads fields, calls those, and shows what comes back: no rule of
// the shot lives here. Every slot runs to completion on the GUI thread.

#include "loadworkflows.h"
#include "shot.h"
#include "vellaroform.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <optional>

class ChartWindow;
class QAction;
struct Load;
class PointBlankWindow;
class RangeCardDialog;
class PointMassWindow;
class QLineEdit;
enum class Parameter;

class Vellaro : public QMainWindow {
    Q_OBJECT

public:
    explicit Vellaro(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~Vellaro() override;

    const Shot &shot() const { return mShot; }
    // The last FIRE!'s flight, and the units the window shows and flies in.
    const Flight &flight() const { return mFlight; }
    UnitSystem units() const { return mUnits; }

    // Where the Metric Units choice is remembered across starts.
    static constexpr char kMetricUnitsKey[] = "units/metric";

    // The load book the Loads menu uses; LoadBook's default place unless set.
    void setLoadBookPath(const QString &path) { mLoads->setBookPath(path); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void aimChanged();
    void altitudeChanged(int index);
    void caliberChanged();
    void createPressureCurve();
    void mvChanged();
    void sightHeightChanged();
    void tempChanged();
    void weightChanged();
    void windChanged();
    void fireClicked();
    void unitsChosen(bool metric);
    void showTrajectoryChart();
    void modelChosen(QAction *choice);
    void showPointBlankRange();
    void showPointMassSettings();
    void useSightIn(int distance);
    void showRangeCard();
    void saveLoad();
    void openLoad();
    void exportLoads();
    void importLoads();

private:
    // A typed parameter's field and the slot its editing runs.
    struct FieldEdit {
        Parameter parameter;
        QLineEdit *VellaroForm::*edit;
        void (Vellaro::*slot)();
    };
    static const QList<FieldEdit> &fieldEdits();
    // The entry of a typed parameter (every one but the altitude).
    static const FieldEdit &fieldEdit(Parameter parameter);

    void showParameters();
    // The fields, the altitude list and the tips in the shot's units.
    void showUnits();
    void showMessage(const QString &text);
    // Stores the field's value when the user edited it and it is valid, and
    // reports it when it is not; then shows every field again.
    void fieldEdited(Parameter parameter);
    // Appends the header and the row of every sampled yard.
    void printTable();
    QString dataFileName() const;
    void writeDataFile();
    // The chart's window, made hidden at the first shot or when asked for, so
    // that it holds every shot fired; a child of this window.
    ChartWindow *chartWindow();
    // Hands the stored parameters to the point-blank and point-mass windows,
    // when there are.
    void parametersStored();
    // Hands the stored parameters and the open load to the card, if shown.
    void updateRangeCard();
    // Stores a value through its field as if the user had typed it there and
    // pressed Tab.
    void enterAsTyped(Parameter parameter, double value);
    // Stores an opened load's values, model and form factor, shows them and
    // hands them on once; a load that breaks an entry rule changes nothing.
    Outcome<void> enterLoad(const Load &load);

    Shot mShot;
    Flight mFlight;
    UnitSystem mUnits = UnitSystem::Imperial;
    VellaroForm mForm;
    // A field refused its value as the focus moved to FIRE!. Kept only when a
    // mouse press on FIRE! moved it; that press is then dropped.
    bool mRefusedForFire = false;
    ChartWindow *mChartWindow = nullptr;
    PointBlankWindow *mPointBlankWindow = nullptr; // made when first asked for
    PointMassWindow *mPointMassWindow = nullptr;   // made when first asked for
    std::optional<LoadWorkflows> mLoads;           // made with the form
    RangeCardDialog *mRangeCardDialog = nullptr;   // made when first asked for
};
