#pragma once

#include <QObject>
#include <QString>

class AboutDialog;
class ChartWindow;
class HitProbabilityWindow;
class ManualWindow;
class PointBlankWindow;
class PointMassWindow;
class AirWindow;
class QWidget;
class RangeCardDialog;
class ShotDocument;

// The main window's other windows, each made when first asked for, a child of
// the main window, working on its document (but for the Help menu's two); the
// chart's is made at the first shot too, so that it holds every shot fired.
// None blocks the main window.
class ChildWindows : public QObject {
    Q_OBJECT

public:
    ChildWindows(QWidget *owner, ShotDocument &document);
    // Destroys the windows while the document they read is still there.
    ~ChildWindows() override;

    void showChart();
    void showPointBlank();
    void showHitProbability();
    void showPointMass();
    void showAir();
    void showRangeCard();
    void showManual();
    // The load book's path as the window uses it now.
    void showAbout(const QString &loadBookPath);
    // The load last opened or saved, which the range card names.
    void setLoad(const QString &name, const QString &notes);

signals:
    // The point-blank window's best sight-in, in the document's units.
    void sightInChosen(int distance);

private:
    ChartWindow *chartWindow();

    QWidget *mOwner;
    ShotDocument &mDocument;
    QString mLoadName;
    QString mLoadNotes;
    ChartWindow *mChart = nullptr;
    PointBlankWindow *mPointBlank = nullptr;
    HitProbabilityWindow *mHitProbability = nullptr;
    PointMassWindow *mPointMass = nullptr;
    AirWindow *mAir = nullptr;
    RangeCardDialog *mRangeCard = nullptr;
    ManualWindow *mManual = nullptr;
    AboutDialog *mAbout = nullptr;
};
