#pragma once

// The simulator's one window, composed of the parts that do its work; it
// holds the shot's document, builds the form, and connects each control and
// action to the part that serves it. How a user action travels:
//
//   field --editingFinished--> xxxChanged slot --> ShotEntry --> ShotDocument
//   altitude list, model and units choices ------> ShotEntry --> ShotDocument
//   FIRE! --> fireClicked --> ShotDocument::fire --flown--> ResultsPane (table,
//       data file) and the chart (ChildWindows)
//   Data > Show Force Data --> createPressureCurve --> ResultsPane --> forces.csv
//   Data > Chart, Point-Blank Range, Hit Probability, Point-Mass Settings,
//       Range Card -->
//       ChildWindows, which makes each window on the document once
//   Use This Sight-In --> useSightIn --> the sight-in field, as if typed
//   Loads > Save, Open, Export, Import --> LoadWorkflows --> book/ and the
//       document
//   Help > Vellaro Simulator Help (F1), About --> ChildWindows
//
// Every part that shows the shot follows the document's changed(),
// unitsChanged() and flown(); none keeps a copy of the shot or its units. A
// click on FIRE! that takes the focus from a field whose value is then
// refused does not fly (FireGuard). Every slot runs to completion on the GUI
// thread.

#include "loadworkflows.h"
#include "shotdocument.h"
#include "vellaroform.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class ChildWindows;
class FireGuard;
class ResultsPane;
class ShotEntry;

class Vellaro : public QMainWindow {
    Q_OBJECT

public:
    explicit Vellaro(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~Vellaro() override;

    const Shot &shot() const { return mDocument.shot(); }
    // The last FIRE!'s flight, and the units the window shows and flies in.
    const Flight &flight() const { return mDocument.flight(); }
    UnitSystem units() const { return mDocument.units(); }

    // Where the Metric Units choice is remembered across starts.
    static constexpr const char *kMetricUnitsKey = ShotDocument::kMetricUnitsKey;

    // The load book the Loads menu uses; LoadBook's default place unless set.
    void setLoadBookPath(const QString &path) { mLoads->setBookPath(path); }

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
    void showTrajectoryChart();
    void showPointBlankRange();
    void showPointMassSettings();
    void useSightIn(int distance);
    void showRangeCard();
    void saveLoad();
    void openLoad();
    void exportLoads();
    void importLoads();
    void showHelp();
    void showAbout();

private:
    void showParameters();
    void showMessage(const QString &text);
    // Appends the header and the row of every sampled distance.
    void printTable();

    ShotDocument mDocument;
    VellaroForm mForm;
    // Made with the form, on it.
    std::unique_ptr<ShotEntry> mEntry;
    std::unique_ptr<ResultsPane> mPane;
    std::unique_ptr<FireGuard> mFireGuard;
    std::unique_ptr<ChildWindows> mWindows;
    std::optional<LoadWorkflows> mLoads;
};
