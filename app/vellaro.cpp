/*
 * Builds the main window and passes each user action on to the part that does the work. The slots
 * are thin: they keep no state and check no value, and most make a single call on the entry, the
 * pane, the child windows, the load workflows or the document. The parts share one document and
 * the form's widgets, so results come back through the document and not through return values. The
 * constructor's order matters, as each part needs what was made before it.
 */
#include "vellaro.h"

#include "childwindows.h"
#include "errorline.h"
#include "fireguard.h"
#include "languagechoice.h"
#include "parameters.h"
#include "resultspane.h"
#include "shotentry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

Vellaro::Vellaro(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    // Comes before all the parts, because they are handed the form's widgets, such as the FIRE!
    // button given to the FireGuard.
    mForm.setupForm(this);
    mEntry = std::make_unique<ShotEntry>(mForm, mDocument);
    mPane = std::make_unique<ResultsPane>(mForm, mDocument);
    mFireGuard = std::make_unique<FireGuard>(mForm.mRunSimulation, mForm.mShowResults);
    mWindows = std::make_unique<ChildWindows>(this, mDocument);
    // The callback reaches both mWindows and mLoads through this, so it may run only after emplace
    // has finished. It asks for the load's name and notes at each call and keeps no copy of them.
    mLoads.emplace(LoadWorkflows::Window { this, mForm.mShowResults, mForm.statusBar, &mDocument,
        [this] { mWindows->setLoad(mLoads->openLoadName(), mLoads->openLoadNotes()); } });

    const std::pair<Parameter, void (Vellaro::*)()> fieldSlots[] = {
        { Parameter::Caliber, &Vellaro::caliberChanged },
        { Parameter::Weight, &Vellaro::weightChanged },
        { Parameter::AimDistance, &Vellaro::aimChanged },
        { Parameter::MuzzleVelocity, &Vellaro::mvChanged },
        { Parameter::SightHeight, &Vellaro::sightHeightChanged },
        { Parameter::CrossWind, &Vellaro::windChanged },
        { Parameter::Temperature, &Vellaro::tempChanged },
    };
    // The destructor cuts these connections by going through typedParameters(), so a field added
    // to this table must be among those too, or its slot stays connected while the window is torn
    // down.
    for (const auto &[parameter, slot] : fieldSlots)
        connect(mEntry->field(parameter), &QLineEdit::editingFinished, this, slot);
    connect(mForm.mRunSimulation, &QPushButton::clicked, this, &Vellaro::fireClicked);
    connect(mForm.mActShowForce, &QAction::triggered, this, &Vellaro::createPressureCurve);
    connect(mForm.mActShowChart, &QAction::triggered, this, &Vellaro::showTrajectoryChart);
    connect(mForm.mActShowPointBlank, &QAction::triggered, this, &Vellaro::showPointBlankRange);
    connect(mForm.mActShowPointMass, &QAction::triggered, this, &Vellaro::showPointMassSettings);
    connect(mForm.mActShowAir, &QAction::triggered, mWindows.get(), &ChildWindows::showAir);
    connect(mForm.mActShowHitProbability, &QAction::triggered, mWindows.get(),
        &ChildWindows::showHitProbability);
    connect(mForm.mActShowRangeCard, &QAction::triggered, this, &Vellaro::showRangeCard);
    connect(mForm.mActSaveLoad, &QAction::triggered, this, &Vellaro::saveLoad);
    connect(mForm.mActOpenLoad, &QAction::triggered, this, &Vellaro::openLoad);
    connect(mForm.mActExportLoads, &QAction::triggered, this, &Vellaro::exportLoads);
    connect(mForm.mActImportLoads, &QAction::triggered, this, &Vellaro::importLoads);
    connect(mForm.mActShowHelp, &QAction::triggered, this, &Vellaro::showHelp);
    connect(mForm.mActShowAbout, &QAction::triggered, this, &Vellaro::showAbout);
    // A refusal does two things: it shows the reason in the results pane, and it tells the
    // FireGuard, so that the click which took the focus from the field does not fly the shot.
    connect(mEntry.get(), &ShotEntry::refused, this, [this](const QString &refusal) {
        showMessage(errorLine(refusal));
        mFireGuard->fieldRefused();
    });
    connect(mWindows.get(), &ChildWindows::sightInChosen, this, &Vellaro::useSightIn);
    new LanguageChoice(this, mForm.menuLoads, mForm.statusBar);
    // Connected only once the list is filled, so filling it runs no slot.
    connect(mForm.mAltitude, &QComboBox::currentIndexChanged, this, &Vellaro::altitudeChanged);
}

// Defined here because the header only forward-declares most parts, and unique_ptr needs the
// complete type to delete one. Members are destroyed in reverse order of declaration, mLoads first
// and mDocument last, so the document outlives the parts that use it. Child widgets still left go
// later, with the base class.
Vellaro::~Vellaro()
{
    // Destroying a window that is still shown takes the focus out of a field,
    // which finishes its editing; by then this object is only a QWidget, so
    // its slots must no longer run.
    for (Parameter parameter : mEntry->typedParameters())
        disconnect(mEntry->field(parameter), nullptr, this, nullptr);
}

void Vellaro::showParameters()
{
    mEntry->showParameters();
}

void Vellaro::showMessage(const QString &text)
{
    mPane->showMessage(text);
}

void Vellaro::printTable()
{
    mPane->printTable();
}

// Like the other field slots, it says only which field was finished and passes no text. A refused
// value comes back through the refused signal connected in the constructor.
void Vellaro::aimChanged()
{
    mEntry->fieldEdited(Parameter::AimDistance);
}

void Vellaro::altitudeChanged(int index)
{
    mEntry->altitudeChosen(index);
}

void Vellaro::caliberChanged()
{
    mEntry->fieldEdited(Parameter::Caliber);
}

// Opens no chart, whatever its name suggests: the pane writes the force data to a file.
void Vellaro::createPressureCurve()
{
    mPane->writeForceFile();
}

void Vellaro::mvChanged()
{
    mEntry->fieldEdited(Parameter::MuzzleVelocity);
}

void Vellaro::sightHeightChanged()
{
    mEntry->fieldEdited(Parameter::SightHeight);
}

void Vellaro::tempChanged()
{
    mEntry->fieldEdited(Parameter::Temperature);
}

void Vellaro::weightChanged()
{
    mEntry->fieldEdited(Parameter::Weight);
}

void Vellaro::windChanged()
{
    mEntry->fieldEdited(Parameter::CrossWind);
}

// Flies without a check of its own, so a click that must not fly has to be held back before it
// gets here.
void Vellaro::fireClicked()
{
    mDocument.fire();
}

void Vellaro::showTrajectoryChart()
{
    mWindows->showChart();
}

void Vellaro::showPointBlankRange()
{
    mWindows->showPointBlank();
}

void Vellaro::showPointMassSettings()
{
    mWindows->showPointMass();
}

void Vellaro::useSightIn(int distance)
{
    // As if typed into the field and left with Tab: the same check, the same
    // rewrite of the fields, the same error line when refused.
    mEntry->enterAsTyped(Parameter::AimDistance, distance);
}

void Vellaro::showRangeCard()
{
    mWindows->showRangeCard();
}

// This and the next three slots use mLoads without testing it: the constructor fills it before
// connecting their actions, and it stays filled until the window is destroyed.
void Vellaro::saveLoad()
{
    mLoads->save();
}

void Vellaro::openLoad()
{
    mLoads->open();
}

void Vellaro::exportLoads()
{
    mLoads->exportLoads();
}

void Vellaro::importLoads()
{
    mLoads->importLoads();
}

void Vellaro::showHelp()
{
    mWindows->showManual();
}

void Vellaro::showAbout()
{
    // The path is asked for at each call, because setLoadBookPath may have changed it.
    mWindows->showAbout(mLoads->bookPath());
}
