#include "vellaro.h"

#include "parameters.h"
#include "report.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace {

const QString kErrorPrefix = QStringLiteral("<b>Error</b> ");

// Fixed-point with a given number of decimals and no locale.
QString fieldText(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

} // namespace

Vellaro::Vellaro(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    mForm.setupForm(this);

    connect(mForm.mEditCaliber, &QLineEdit::editingFinished, this, &Vellaro::caliberChanged);
    connect(mForm.mEditWeight, &QLineEdit::editingFinished, this, &Vellaro::weightChanged);
    connect(mForm.mEditAim, &QLineEdit::editingFinished, this, &Vellaro::aimChanged);
    connect(mForm.mEditVelocity, &QLineEdit::editingFinished, this, &Vellaro::mvChanged);
    connect(mForm.mEditSight, &QLineEdit::editingFinished, this, &Vellaro::sightHeightChanged);
    connect(mForm.mEditWind, &QLineEdit::editingFinished, this, &Vellaro::windChanged);
    connect(mForm.mEditTemp, &QLineEdit::editingFinished, this, &Vellaro::tempChanged);
    connect(mForm.mRunSimulation, &QPushButton::clicked, this, &Vellaro::fireClicked);
    connect(mForm.mActShowForce, &QAction::triggered, this, &Vellaro::createPressureCurve);

    // The shot's defaults come with mShot.

    for (double feet : Shot::altitudeChoices()) {
        const QString label = feet == 0 ? QStringLiteral("Sea Level") : fieldText(feet, 0);
        mForm.mAltitude->addItem(label, feet);
    }
    // Connected only now, so filling the list runs no slot.
    connect(mForm.mAltitude, &QComboBox::currentIndexChanged, this, &Vellaro::altitudeChanged);

    showParameters();
    mShot.updateDensityRatio(selectedAltitude());
}

Vellaro::~Vellaro()
{
    // Destroying a window that is still shown takes the focus out of a field,
    // which finishes its editing; by then this object is only a QWidget, so
    // its slots must no longer run.
    for (QLineEdit *field : { mForm.mEditCaliber, mForm.mEditWeight, mForm.mEditAim,
             mForm.mEditVelocity, mForm.mEditSight, mForm.mEditWind, mForm.mEditTemp })
        disconnect(field, nullptr, this, nullptr);
}

void Vellaro::showParameters()
{
    mForm.mEditCaliber->setText(fieldText(mShot.mCaliber, 2));
    mForm.mEditWeight->setText(fieldText(mShot.mWeight, 1));
    mForm.mEditSight->setText(fieldText(mShot.mSightHeight, 1));
    mForm.mEditVelocity->setText(fieldText(mShot.mMuzzleVelocity, 0));
    mForm.mEditAim->setText(fieldText(mShot.mAimDistance, 0));
    mForm.mEditWind->setText(fieldText(mShot.mCrossWind, 0));
    mForm.mEditTemp->setText(fieldText(mShot.mTemperature, 0));
}

void Vellaro::showMessage(const QString &text)
{
    mForm.mShowResults->append(text);
}

double Vellaro::selectedAltitude() const
{
    return mForm.mAltitude->currentData().toDouble();
}

bool Vellaro::readField(QLineEdit *field, Parameter parameter, double &stored)
{
    if (!field->isModified())
        return false;
    const ParsedParameter parsed = parseParameter(parameter, field->text());
    if (!parsed.accepted) {
        showMessage(kErrorPrefix + parsed.refusal);
        return false;
    }
    stored = parsed.value;
    return true;
}

void Vellaro::aimChanged()
{
    readField(mForm.mEditAim, Parameter::AimDistance, mShot.mAimDistance);
    showParameters();
}

void Vellaro::altitudeChanged(int index)
{
    const double altitude = mForm.mAltitude->itemData(index).toDouble();
    mShot.mTemperature = Shot::standardTemperature(altitude);
    mShot.updateDensityRatio(altitude);
    showParameters();
}

void Vellaro::caliberChanged()
{
    if (readField(mForm.mEditCaliber, Parameter::Caliber, mShot.mCaliber))
        mShot.mWeight = Shot::roundBallWeight(mShot.mCaliber);
    showParameters();
}

void Vellaro::createPressureCurve()
{
    const bool written
        = writeReportFile(QString::fromLatin1(kForceFileName), forceFileContent(mShot));
    mForm.mShowResults->clear();
    if (written)
        showMessage(
            QStringLiteral("Force file created as '%1'").arg(QString::fromLatin1(kForceFileName)));
}

void Vellaro::mvChanged()
{
    readField(mForm.mEditVelocity, Parameter::MuzzleVelocity, mShot.mMuzzleVelocity);
    showParameters();
}

void Vellaro::sightHeightChanged()
{
    readField(mForm.mEditSight, Parameter::SightHeight, mShot.mSightHeight);
    showParameters();
}

void Vellaro::tempChanged()
{
    if (readField(mForm.mEditTemp, Parameter::Temperature, mShot.mTemperature))
        mShot.updateDensityRatio(selectedAltitude());
    showParameters();
}

void Vellaro::weightChanged()
{
    readField(mForm.mEditWeight, Parameter::Weight, mShot.mWeight);
    showParameters();
}

void Vellaro::windChanged()
{
    readField(mForm.mEditWind, Parameter::CrossWind, mShot.mCrossWind);
    showParameters();
}

void Vellaro::fireClicked()
{
    mForm.mShowResults->clear();
    mShot.computeTrajectory();
    printTable();
    if (mForm.mCreateFile->isChecked())
        writeReportFile(csvFileName(dataFileName()), dataFileContent(mShot));
}

void Vellaro::printTable()
{
    // One append of the joined lines leaves the pane exactly as one append per
    // line would (a paragraph per line, scrolled to the end) at a third of the
    // cost, because the document is laid out once.
    showMessage(tableLines(mShot).join(QLatin1Char('\n')));
}

QString Vellaro::dataFileName() const
{
    return dataFileBaseName(mShot);
}
