#include "vellaro.h"

#include "chartwindow.h"
#include "fixedpoint.h"
#include "load.h"
#include "loadbook.h"
#include "loadexchange.h"
#include "loadprompts.h"
#include "openloaddialog.h"
#include "parameters.h"
#include "pointblankwindow.h"
#include "rangecarddialog.h"
#include "report.h"
#include "saveloaddialog.h"
#include "wholefile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString kErrorPrefix = QStringLiteral("<b>Error</b> ");
constexpr int kFilePathShownMs = 5000;

const QString kLoadsFileFilter = QStringLiteral("Loads (*.json);;All files (*)");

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

    for (const FieldEdit &field : fieldEdits())
        connect(mForm.*field.edit, &QLineEdit::editingFinished, this, field.slot);
    connect(mForm.mRunSimulation, &QPushButton::clicked, this, &Vellaro::fireClicked);
    connect(mForm.mActShowForce, &QAction::triggered, this, &Vellaro::createPressureCurve);
    mForm.mRunSimulation->installEventFilter(this);
    connect(mForm.mActShowChart, &QAction::triggered, this, &Vellaro::showTrajectoryChart);
    connect(mForm.mModelGroup, &QActionGroup::triggered, this, &Vellaro::modelChosen);
    connect(mForm.mActShowPointBlank, &QAction::triggered, this, &Vellaro::showPointBlankRange);
    connect(mForm.mActShowRangeCard, &QAction::triggered, this, &Vellaro::showRangeCard);
    connect(mForm.mActSaveLoad, &QAction::triggered, this, &Vellaro::saveLoad);
    connect(mForm.mActOpenLoad, &QAction::triggered, this, &Vellaro::openLoad);
    connect(mForm.mActExportLoads, &QAction::triggered, this, &Vellaro::exportLoads);
    connect(mForm.mActImportLoads, &QAction::triggered, this, &Vellaro::importLoads);

    // The shot's defaults come with mShot.

    for (double feet : altitudeChoices()) {
        const QString label = feet == 0 ? QStringLiteral("Sea Level") : fixedText(feet, 0);
        mForm.mAltitude->addItem(label, feet);
    }
    // Connected only now, so filling the list runs no slot.
    connect(mForm.mAltitude, &QComboBox::currentIndexChanged, this, &Vellaro::altitudeChanged);

    showParameters();
    mShot.updateDensityRatio();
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
    for (const FieldEdit &field : fieldEdits()) {
        const ParameterField &shown = parameterField(field.parameter);
        (mForm.*field.edit)->setText(fixedText(mShot.*shown.member, shown.decimals));
    }
}

void Vellaro::showMessage(const QString &text)
{
    mForm.mShowResults->append(text);
}

void Vellaro::showWriteFailure(const QString &fileName, const QString &reason)
{
    showMessage(kErrorPrefix
        + QStringLiteral("Could not write '%1': %2").arg(fileName, reason.toHtmlEscaped()));
}

void Vellaro::fieldEdited(Parameter parameter)
{
    const FieldEdit &field = fieldEdit(parameter);
    QLineEdit *edit = mForm.*field.edit;
    if (edit->isModified()) {
        const Outcome<double> parsed = parseParameter(parameter, edit->text());
        if (parsed) {
            applyParameter(mShot, parameter, parsed.value());
            parametersStored();
        } else {
            showMessage(kErrorPrefix + parsed.reason());
            // While the focus moves, the widget gaining it is already the focus widget.
            mRefusedForFire = QApplication::focusWidget() == mForm.mRunSimulation;
        }
    }
    showParameters();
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
    const QString fileName = forceFileName(mShot);
    const Outcome<void> written = writeWholeFile(fileName, forceFileContent(mShot));
    mForm.mShowResults->clear();
    if (written)
        showMessage(QStringLiteral("Force file created as '%1'").arg(fileName));
    else
        showWriteFailure(fileName, written.reason());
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
    mShot.computeTrajectory();
    printTable();
    if (mForm.mCreateFile->isChecked())
        writeDataFile();
    chartWindow()->addShot(mShot);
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

void Vellaro::parametersStored()
{
    if (mPointBlankWindow)
        mPointBlankWindow->setParameters(mShot);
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
        mRangeCardDialog->setShot(mShot, mOpenLoadName, mOpenLoadNotes);
}

void Vellaro::useSightIn(int yards)
{
    // As if typed into the field and left with Tab: the same check, the same
    // rewrite of the fields, the same error line when refused.
    enterAsTyped(Parameter::AimDistance, yards);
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

void Vellaro::enterLoad(const Load &load)
{
    // The calibre brings its round ball's weight and the altitude its standard
    // temperature, so each goes in before the value it would overwrite. A
    // value already stored is not typed again: a saved weight below the
    // field's range is the calibre's round ball, which the calibre has just
    // stored, and would be refused as typed.
    for (const Parameter parameter : { Parameter::Caliber, Parameter::Weight,
             Parameter::MuzzleVelocity, Parameter::SightHeight, Parameter::AimDistance,
             Parameter::CrossWind, Parameter::Altitude, Parameter::Temperature }) {
        const double value = load.value(parameter);
        if (mShot.*parameterField(parameter).member == value)
            continue;
        if (parameter == Parameter::Altitude) {
            // The book holds only altitudes of the list.
            if (const int index = mForm.mAltitude->findData(value); index >= 0)
                mForm.mAltitude->setCurrentIndex(index);
        } else
            enterAsTyped(parameter, value);
    }
    mShot.mFormFactor = load.formFactor;
    QAction *model = modelNamed(load.model) == BallisticModel::PointMass ? mForm.mActPointMassModel
                                                                         : mForm.mActClassicModel;
    if (!model->isChecked())
        model->trigger();
    parametersStored();
}

LoadBook Vellaro::loadBook() const
{
    return mLoadBookPath.isEmpty() ? LoadBook() : LoadBook(mLoadBookPath);
}

void Vellaro::showLoadBookFailure(const LoadBook &book, const QString &reason)
{
    showMessage(loadBookFailure(book.path(), reason));
}

std::optional<QList<Load>> Vellaro::readLoads(const LoadBook &book)
{
    Outcome<QList<Load>> loads = book.loads();
    if (!loads) {
        showLoadBookFailure(book, loads.reason());
        return std::nullopt;
    }
    return std::move(loads).value();
}

void Vellaro::showOpenLoad(const Load &load)
{
    mOpenLoadName = load.name;
    mOpenLoadNotes = load.notes;
    if (!mOpenLoadLabel) {
        mOpenLoadLabel = new QLabel(mForm.statusBar);
        mOpenLoadLabel->setObjectName(QStringLiteral("mOpenLoad"));
        mOpenLoadLabel->setTextFormat(Qt::PlainText);
        mForm.statusBar->addPermanentWidget(mOpenLoadLabel);
    }
    mOpenLoadLabel->setText(tr("Load: %1").arg(load.name));
    updateRangeCard();
}

void Vellaro::saveLoad()
{
    SaveLoadDialog dialog(mOpenLoadName, mOpenLoadNotes, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Load load = loadFromShot(dialog.name(), mShot, dialog.notes());

    LoadBook book = loadBook();
    Outcome<LoadBook::Saved> saved = book.save(load, LoadBook::IfNameTaken::Keep);
    if (saved && saved.value() == LoadBook::Saved::NameTaken) {
        if (!confirm(this, tr("Save Load"),
                tr("The book already holds a load named \u201c%1\u201d. Replace it?")
                    .arg(load.name),
                tr("Replace")))
            return;
        saved = book.save(load, LoadBook::IfNameTaken::Replace);
    }
    if (!saved) {
        showLoadBookFailure(book, saved.reason());
        return;
    }
    showOpenLoad(load);
    mForm.statusBar->showMessage(
        tr("Saved the load \u201c%1\u201d").arg(load.name), kFilePathShownMs);
}

void Vellaro::openLoad()
{
    const LoadBook book = loadBook();
    const std::optional<QList<Load>> loads = readLoads(book);
    if (!loads)
        return;
    OpenLoadDialog dialog(book, *loads, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    enterLoad(*dialog.chosen());
    showOpenLoad(*dialog.chosen());
}

void Vellaro::exportLoads()
{
    const LoadBook book = loadBook();
    const std::optional<QList<Load>> loads = readLoads(book);
    if (!loads)
        return;
    if (loads->isEmpty()) {
        mForm.statusBar->showMessage(
            tr("The load book holds no loads to export"), kFilePathShownMs);
        return;
    }
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Export Loads"), QStringLiteral("loads.json"), kLoadsFileFilter);
    if (fileName.isEmpty())
        return;
    if (const Outcome<void> written = writeWholeFile(fileName, loadsToJson(*loads)); !written) {
        showWriteFailure(fileName, written.reason());
        return;
    }
    mForm.statusBar->showMessage(
        (loads->size() == 1 ? tr("Exported 1 load to %1")
                            : tr("Exported %1 loads to %2").arg(loads->size()))
            .arg(fileName),
        kFilePathShownMs);
}

void Vellaro::importLoads()
{
    const QString fileName
        = QFileDialog::getOpenFileName(this, tr("Import Loads"), QString(), kLoadsFileFilter);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(kErrorPrefix
            + tr("Could not read '%1': %2")
                  .arg(fileName.toHtmlEscaped(), file.errorString().toHtmlEscaped()));
        return;
    }
    Outcome<QList<Load>> read = loadsFromJson(file.readAll());
    if (!read) {
        showMessage(kErrorPrefix
            + tr("'%1' holds no loads to import: %2")
                  .arg(fileName.toHtmlEscaped(), read.reason().toHtmlEscaped()));
        return;
    }
    QList<Load> loads = std::move(read).value();

    LoadBook book = loadBook();
    const Outcome<QStringList> clashes = book.clashes(loads);
    if (!clashes) {
        showLoadBookFailure(book, clashes.reason());
        return;
    }
    LoadBook::IfNameTaken ifTaken = LoadBook::IfNameTaken::Keep;
    if (!clashes.value().isEmpty()) {
        // One question for every clash: a friend's file often repeats a batch.
        QMessageBox box(QMessageBox::Question, tr("Import Loads"),
            tr("The book already holds loads of these names:\n%1\n\nReplace them with the "
               "imported ones, skip the imported ones, or keep both (the imported ones "
               "renamed)?")
                .arg(clashes.value().join(QLatin1Char('\n'))),
            QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        QPushButton *replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
        QPushButton *skip = box.addButton(tr("Skip"), QMessageBox::AcceptRole);
        QPushButton *keepBoth = box.addButton(tr("Keep Both"), QMessageBox::AcceptRole);
        replace->setObjectName(QStringLiteral("replace"));
        skip->setObjectName(QStringLiteral("skip"));
        keepBoth->setObjectName(QStringLiteral("keepBoth"));
        box.setDefaultButton(keepBoth);
        box.exec();
        if (box.clickedButton() == replace) {
            ifTaken = LoadBook::IfNameTaken::Replace;
        } else if (box.clickedButton() == keepBoth) {
            const Outcome<QStringList> names = book.names();
            if (!names) {
                showLoadBookFailure(book, names.reason());
                return;
            }
            QStringList taken = names.value();
            for (const Load &load : loads)
                taken.append(load.name);
            for (Load &load : loads) {
                if (clashes.value().contains(load.name)) {
                    load.name = unusedName(load.name, taken);
                    taken.append(load.name);
                }
            }
        } else if (box.clickedButton() != skip) {
            return;
        }
    }
    const Outcome<LoadBook::Imported> imported = book.import(loads, ifTaken);
    if (!imported) {
        showLoadBookFailure(book, imported.reason());
        return;
    }
    const LoadBook::Imported &done = imported.value();
    mForm.statusBar->showMessage(tr("Imported from %1: %2 added, %3 replaced, %4 skipped")
                                     .arg(fileName)
                                     .arg(done.added.size())
                                     .arg(done.replaced.size())
                                     .arg(done.skipped.size()),
        kFilePathShownMs);
}

ChartWindow *Vellaro::chartWindow()
{
    if (!mChartWindow)
        mChartWindow = new ChartWindow(this);
    return mChartWindow;
}

void Vellaro::printTable()
{
    // One append of every line (less the last line feed) leaves the pane
    // exactly as one append per line would (a paragraph per line, scrolled to
    // the end) at a third of the cost, because the document is laid out once.
    showMessage(QString::fromLatin1(tableContent(mShot).chopped(1)));
}

QString Vellaro::dataFileName() const
{
    return dataFileBaseName(mShot);
}

void Vellaro::writeDataFile()
{
    const QString fileName = csvFileName(dataFileName());
    if (const Outcome<void> written = writeWholeFile(fileName, dataFileContent(mShot)); !written) {
        showWriteFailure(fileName, written.reason());
        return;
    }
    // The pane keeps the table alone; where the file went is said in passing.
    mForm.statusBar->showMessage(
        QStringLiteral("Data file written to %1").arg(QDir::current().absoluteFilePath(fileName)),
        kFilePathShownMs);
}
