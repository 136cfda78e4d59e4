#include "vellaro.h"

#include "chartwindow.h"
#include "errorline.h"
#include "fixedpoint.h"
#include "load.h"
#include "parameters.h"
#include "pointblankwindow.h"
#include "pointmasswindow.h"
#include "rangecarddialog.h"
#include "report.h"
#include "unitfields.h"
#include "validatedfield.h"
#include "wholefile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextBrowser>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kFilePathShownMs = 5000;

} // namespace

const QList<Vellaro::FieldEdit> &Vellaro::fieldEdits()
{
    static const QList<FieldEdit> edits {
        { Parameter::Caliber, &VellaroForm::mEditCaliber, &Vellaro::caliberChanged },
        { Parameter::Weight, &VellaroForm::mEditWeight, &Vellaro::weightChanged },
        { Parameter::MuzzleVelocity, &VellaroForm::mEditVelocity, &Vellaro::mvChanged },
        { Parameter::SightHeight, &VellaroForm::mEditSight, &Vellaro::sightHeightChanged },
        { Parameter::AimDistance, &VellaroForm::mEditAim, &Vellaro::aimChanged },
        { Parameter::CrossWind, &VellaroForm::mEditWind, &Vellaro::windChanged },
        { Parameter::Temperature, &VellaroForm::mEditTemp, &Vellaro::tempChanged },
    };
    return edits;
}

const Vellaro::FieldEdit &Vellaro::fieldEdit(Parameter parameter)
{
    return *std::find_if(fieldEdits().cbegin(), fieldEdits().cend(),
        [parameter](const FieldEdit &field) { return field.parameter == parameter; });
}

Vellaro::Vellaro(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    mForm.setupForm(this);
    mLoads.emplace(LoadWorkflows::Window { this, mForm.mShowResults, mForm.statusBar,
        [this]() -> const Shot & { return mShot; }, [this] { return mUnits; },
        [this](const Load &load) { return enterLoad(load); }, [this]() { updateRangeCard(); } });

    for (const FieldEdit &field : fieldEdits())
        connect(mForm.*field.edit, &QLineEdit::editingFinished, this, field.slot);
    connect(mForm.mRunSimulation, &QPushButton::clicked, this, &Vellaro::fireClicked);
    connect(mForm.mActShowForce, &QAction::triggered, this, &Vellaro::createPressureCurve);
    mForm.mRunSimulation->installEventFilter(this);
    connect(mForm.mActShowChart, &QAction::triggered, this, &Vellaro::showTrajectoryChart);
    connect(mForm.mModelGroup, &QActionGroup::triggered, this, &Vellaro::modelChosen);
    connect(mForm.mActShowPointBlank, &QAction::triggered, this, &Vellaro::showPointBlankRange);
    connect(mForm.mActShowPointMass, &QAction::triggered, this, &Vellaro::showPointMassSettings);
    connect(mForm.mActShowRangeCard, &QAction::triggered, this, &Vellaro::showRangeCard);
    connect(mForm.mActSaveLoad, &QAction::triggered, this, &Vellaro::saveLoad);
    connect(mForm.mActOpenLoad, &QAction::triggered, this, &Vellaro::openLoad);
    connect(mForm.mActExportLoads, &QAction::triggered, this, &Vellaro::exportLoads);
    connect(mForm.mActImportLoads, &QAction::triggered, this, &Vellaro::importLoads);

    // The shot's defaults come with mShot.

    for (double feet : altitudeChoices())
        mForm.mAltitude->addItem(QString(), feet);
    // Connected only now, so filling the list runs no slot.
    connect(mForm.mAltitude, &QComboBox::currentIndexChanged, this, &Vellaro::altitudeChanged);

    // Off at first start; the choice is remembered.
    const bool metric = QSettings().value(QLatin1String(kMetricUnitsKey), false).toBool();
    mForm.mActMetricUnits->setChecked(metric);
    mUnits = metric ? UnitSystem::Metric : UnitSystem::Imperial;
    connect(mForm.mActMetricUnits, &QAction::toggled, this, &Vellaro::unitsChosen);
    showUnits();
}

Vellaro::~Vellaro()
{
    // Destroying a window that is still shown takes the focus out of a field,
    // which finishes its editing; by then this object is only a QWidget, so
    // its slots must no longer run.
    for (const FieldEdit &field : fieldEdits())
        disconnect(mForm.*field.edit, nullptr, this, nullptr);
}

void Vellaro::showParameters()
{
    for (const FieldEdit &field : fieldEdits())
        (mForm.*field.edit)
            ->setText(fixedText(shownValue(mShot, field.parameter, mUnits),
                shownDecimals(field.parameter, mUnits)));
}

void Vellaro::showUnits()
{
    const QList<double> shown = altitudeChoices(mUnits);
    for (int index = 0; index < mForm.mAltitude->count(); ++index)
        mForm.mAltitude->setItemText(
            index, index == 0 ? QStringLiteral("Sea Level") : fixedText(shown[index], 0));
    mForm.showUnits(mUnits);
    showParameters();
}

void Vellaro::unitsChosen(bool metric)
{
    // The same shot shown in the other units; nothing is fired again.
    mUnits = metric ? UnitSystem::Metric : UnitSystem::Imperial;
    QSettings().setValue(QLatin1String(kMetricUnitsKey), metric);
    // The shots charted already are flown again in the new units: a chart is
    // read in one unit system.
    if (mChartWindow)
        mChartWindow->setUnits(mUnits);
    showUnits();
    parametersStored();
}

void Vellaro::showMessage(const QString &text)
{
    mForm.mShowResults->append(text);
}

void Vellaro::fieldEdited(Parameter parameter)
{
    const ValidatedField cycle {
        [this, parameter](const QString &text) { return parseParameter(parameter, text, mUnits); },
        [this, parameter](double value) {
            ParameterValues typed;
            typed[int(parameter)] = value;
            applyTypedValues(mShot, typed, mUnits);
            parametersStored();
        },
        [this](const QString &refusal) {
            showMessage(errorLine(refusal));
            // While the focus moves, the widget gaining it is already the focus widget.
            mRefusedForFire = QApplication::focusWidget() == mForm.mRunSimulation;
        },
        [this] { showParameters(); },
    };
    cycle.editingFinished(*(mForm.*fieldEdit(parameter).edit));
}

bool Vellaro::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse press on FIRE! takes the focus from the field being edited before
    // the button sees the press. When that refuses the field's value, the
    // press must not fly the old value, clearing the refusal away: the user
    // reads it and presses again. A refusal made by Tab or Return was seen
    // before the press and does not stop it.
    if (watched == mForm.mRunSimulation) {
        if (event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
            mRefusedForFire = false;
        if (event->type() == QEvent::MouseButtonPress && std::exchange(mRefusedForFire, false)) {
            QScrollBar *lines = mForm.mShowResults->verticalScrollBar();
            lines->setValue(lines->maximum());
            mForm.mShowResults->horizontalScrollBar()->setValue(0);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Vellaro::aimChanged()
{
    fieldEdited(Parameter::AimDistance);
}

void Vellaro::altitudeChanged(int index)
{
    mShot.setAltitude(mForm.mAltitude->itemData(index).toDouble());
    showParameters();
    parametersStored();
}

void Vellaro::caliberChanged()
{
    fieldEdited(Parameter::Caliber);
}

void Vellaro::createPressureCurve()
{
    const QString fileName = forceFileName(mShot, mUnits);
    const Outcome<void> written = writeWholeFile(fileName, forceFileContent(mShot, mUnits));
    mForm.mShowResults->clear();
    if (written)
        showMessage(QStringLiteral("Force file created as '%1'").arg(fileName));
    else
        showMessage(fileWriteFailure(fileName, written.reason()));
}

void Vellaro::mvChanged()
{
    fieldEdited(Parameter::MuzzleVelocity);
}

void Vellaro::sightHeightChanged()
{
    fieldEdited(Parameter::SightHeight);
}

void Vellaro::tempChanged()
{
    fieldEdited(Parameter::Temperature);
}

void Vellaro::weightChanged()
{
    fieldEdited(Parameter::Weight);
}

void Vellaro::windChanged()
{
    fieldEdited(Parameter::CrossWind);
}

void Vellaro::fireClicked()
{
    mForm.mShowResults->clear();
    mFlight = mShot.fly(sampleGrid(mUnits));
    printTable();
    if (mForm.mCreateFile->isChecked())
        writeDataFile();
    chartWindow()->addShot(mShot, mFlight);
}

void Vellaro::showTrajectoryChart()
{
    ChartWindow *window = chartWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void Vellaro::modelChosen(QAction *choice)
{
    mShot.mModel
        = choice == mForm.mActPointMassModel ? BallisticModel::PointMass : BallisticModel::Classic;
    parametersStored();
}

void Vellaro::showPointBlankRange()
{
    if (!mPointBlankWindow) {
        mPointBlankWindow = new PointBlankWindow(this);
        connect(mPointBlankWindow, &PointBlankWindow::sightInChosen, this, &Vellaro::useSightIn);
        // The chart shades the zone while this window is open, and shows
        // its shot when asked.
        connect(mPointBlankWindow, &PointBlankWindow::vitalZoneShown, chartWindow(),
            &ChartWindow::setVitalZone);
        connect(mPointBlankWindow, &PointBlankWindow::chartAsked, chartWindow(),
            &ChartWindow::showPointBlank);
        connect(
            mPointBlankWindow, &PointBlankWindow::chartAsked, this, &Vellaro::showTrajectoryChart);
        parametersStored();
    }
    mPointBlankWindow->show();
    mPointBlankWindow->raise();
    mPointBlankWindow->activateWindow();
}

void Vellaro::showPointMassSettings()
{
    if (!mPointMassWindow) {
        mPointMassWindow = new PointMassWindow(this);
        // Stored at once, flown at the next FIRE!, as a typed field's value.
        connect(mPointMassWindow, &PointMassWindow::settingsEdited, this, [this] {
            mPointMassWindow->storeInto(mShot);
            parametersStored();
        });
        parametersStored();
    }
    mPointMassWindow->show();
    mPointMassWindow->raise();
    mPointMassWindow->activateWindow();
}

void Vellaro::parametersStored()
{
    if (mPointMassWindow)
        mPointMassWindow->setParameters(mShot, mUnits);
    if (mPointBlankWindow)
        mPointBlankWindow->setParameters(mShot, mUnits);
    updateRangeCard();
}

void Vellaro::showRangeCard()
{
    if (!mRangeCardDialog) {
        mRangeCardDialog = new RangeCardDialog(this);
        updateRangeCard();
    }
    mRangeCardDialog->show();
    mRangeCardDialog->raise();
    mRangeCardDialog->activateWindow();
}

void Vellaro::updateRangeCard()
{
    if (mRangeCardDialog)
        mRangeCardDialog->setShot(mShot, mUnits, mLoads->openLoadName(), mLoads->openLoadNotes());
}

void Vellaro::useSightIn(int distance)
{
    // As if typed into the field and left with Tab: the same check, the same
    // rewrite of the fields, the same error line when refused. The window
    // works in the shot's units, as the field does.
    enterAsTyped(Parameter::AimDistance, distance);
}

void Vellaro::enterAsTyped(Parameter parameter, double value)
{
    const FieldEdit &field = fieldEdit(parameter);
    QLineEdit *edit = mForm.*field.edit;
    // The shortest text that reads back as the same double, in the C locale
    // the fields read.
    edit->setText(QString::number(value, 'g', QLocale::FloatingPointShortest));
    edit->setModified(true);
    (this->*field.slot)();
}

Outcome<void> Vellaro::enterLoad(const Load &load)
{
    if (Outcome<void> applied = applyLoad(mShot, load); !applied)
        return applied;
    showParameters();
    {
        // The shot has its altitude already; the list only shows it.
        const QSignalBlocker quiet(mForm.mAltitude);
        mForm.mAltitude->setCurrentIndex(mForm.mAltitude->findData(mShot.mAltitude));
    }
    // Checked, not triggered: modelChosen would hand the shot on a second time.
    (mShot.mModel == BallisticModel::PointMass ? mForm.mActPointMassModel : mForm.mActClassicModel)
        ->setChecked(true);
    parametersStored();
    return {};
}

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

ChartWindow *Vellaro::chartWindow()
{
    if (!mChartWindow) {
        mChartWindow = new ChartWindow(this);
        mChartWindow->setUnits(mUnits);
    }
    return mChartWindow;
}

void Vellaro::printTable()
{
    // One append of every line (less the last line feed) leaves the pane
    // exactly as one append per line would (a paragraph per line, scrolled to
    // the end) at a third of the cost, because the document is laid out once.
    showMessage(QString::fromUtf8(tableContent(mShot, mFlight, mUnits).chopped(1)));
}

QString Vellaro::dataFileName() const
{
    return dataFileBaseName(mShot, mUnits);
}

void Vellaro::writeDataFile()
{
    const QString fileName = csvFileName(dataFileName());
    if (const Outcome<void> written
        = writeWholeFile(fileName, dataFileContent(mShot, mFlight, mUnits));
        !written) {
        showMessage(fileWriteFailure(fileName, written.reason()));
        return;
    }
    // The pane keeps the table alone; where the file went is said in passing.
    mForm.statusBar->showMessage(
        QStringLiteral("Data file written to %1").arg(QDir::current().absoluteFilePath(fileName)),
        kFilePathShownMs);
}
