/*
 * Makes each secondary window on first request, keeps its pointer and brings the same window up on
 * later requests. The chart window can also be made without being shown, when the document first
 * signals a flown shot or when the point-blank window needs something to connect to. The load's
 * name and notes are held here as well, so a range card made later still gets them.
 */
#include "childwindows.h"

#include "aboutdialog.h"
#include "airwindow.h"
#include "chartwindow.h"
#include "hitprobabilitywindow.h"
#include "manualwindow.h"
#include "pointblankwindow.h"
#include "pointmasswindow.h"
#include "rangecarddialog.h"
#include "shotdocument.h"

namespace {

void bringUp(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ChildWindows::ChildWindows(QWidget *owner, ShotDocument &document)
    : mOwner(owner), mDocument(document)
{
    connect(&mDocument, &ShotDocument::flown, this,
        [this] { chartWindow()->addShot(mDocument.shot(), mDocument.flight()); });
}

ChildWindows::~ChildWindows()
{
    // The windows are also children of mOwner and the pointers are raw, so this must run before
    // mOwner deletes its children, or the windows would be deleted twice. A window never asked for
    // is null, and deleting null does nothing.
    delete mAbout;
    delete mManual;
    delete mRangeCard;
    delete mAir;
    delete mPointMass;
    delete mHitProbability;
    delete mPointBlank;
    delete mChart;
}

ChartWindow *ChildWindows::chartWindow()
{
    if (!mChart)
        mChart = new ChartWindow(mDocument, mOwner);
    return mChart;
}

void ChildWindows::showChart()
{
    bringUp(chartWindow());
}

void ChildWindows::showPointBlank()
{
    // The connections are made once, together with the window; repeated on later calls, they would
    // run each slot several times per signal.
    if (!mPointBlank) {
        mPointBlank = new PointBlankWindow(mDocument, mOwner);
        connect(mPointBlank, &PointBlankWindow::sightInChosen, this, &ChildWindows::sightInChosen);
        // The chart shades the zone while this window is open, and shows
        // its shot when asked.
        connect(mPointBlank, &PointBlankWindow::vitalZoneShown, chartWindow(),
            &ChartWindow::setVitalZone);
        connect(mPointBlank, &PointBlankWindow::chartAsked, chartWindow(),
            &ChartWindow::showPointBlank);
        // Connected after showPointBlank, because slots run in the order of their connection: the
        // chart has the shot before it comes up.
        connect(mPointBlank, &PointBlankWindow::chartAsked, this, &ChildWindows::showChart);
    }
    bringUp(mPointBlank);
}

void ChildWindows::showHitProbability()
{
    if (!mHitProbability)
        mHitProbability = new HitProbabilityWindow(mDocument, mOwner);
    bringUp(mHitProbability);
}

void ChildWindows::showPointMass()
{
    if (!mPointMass)
        mPointMass = new PointMassWindow(mDocument, mOwner);
    bringUp(mPointMass);
}

void ChildWindows::showAir()
{
    if (!mAir)
        mAir = new AirWindow(mDocument, mOwner);
    bringUp(mAir);
}

void ChildWindows::showRangeCard()
{
    if (!mRangeCard) {
        mRangeCard = new RangeCardDialog(mDocument, mOwner);
        mRangeCard->setLoad(mLoadName, mLoadNotes);
    }
    bringUp(mRangeCard);
}

void ChildWindows::setLoad(const QString &name, const QString &notes)
{
    mLoadName = name;
    mLoadNotes = notes;
    if (mRangeCard)
        mRangeCard->setLoad(name, notes);
}

void ChildWindows::showManual()
{
    if (!mManual)
        mManual = new ManualWindow(mOwner);
    bringUp(mManual);
}

void ChildWindows::showAbout(const QString &loadBookPath)
{
    if (!mAbout)
        mAbout = new AboutDialog(mOwner);
    mAbout->setLoadBookPath(loadBookPath);
    bringUp(mAbout);
}
