#include "vellaro.h"

#include "parameters.h"
#include "report.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>

namespace {

const QString kErrorPrefix = QStringLiteral("<b>Error</b> ");

// Fixed-point with a given number of decimals and no locale.
QString fieldText(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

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

Vellaro::Vellaro(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    mForm.setupForm(this);

    for (const FieldEdit &field : fieldEdits())
        connect(mForm.*field.edit, &QLineEdit::editingFinished, this, field.slot);
    connect(mForm.mRunSimulation, &QPushButton::clicked, this, &Vellaro::fireClicked);
    connect(mForm.mActShowForce, &QAction::triggered, this, &Vellaro::createPressureCurve);

    // The shot's defaults come with mShot.

    for (double feet : altitudeChoices()) {
        const QString label = feet == 0 ? QStringLiteral("Sea Level") : fieldText(feet, 0);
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
        (mForm.*field.edit)->setText(fieldText(mShot.*shown.member, shown.decimals));
    }
}

void Vellaro::showMessage(const QString &text)
{
    mForm.mShowResults->append(text);
}

void Vellaro::fieldEdited(Parameter parameter)
{
    const auto found = std::find_if(fieldEdits().cbegin(), fieldEdits().cend(),
        [parameter](const FieldEdit &field) { return field.parameter == parameter; });
    QLineEdit *edit = mForm.*found->edit;
    if (edit->isModified()) {
        const ParsedParameter parsed = parseParameter(parameter, edit->text());
        if (parsed.accepted)
            applyParameter(mShot, parameter, parsed.value);
        else
            showMessage(kErrorPrefix + parsed.refusal);
    }
    showParameters();
}

void Vellaro::aimChanged()
{
    fieldEdited(Parameter::AimDistance);
}

void Vellaro::altitudeChanged(int index)
{
    mShot.setAltitude(mForm.mAltitude->itemData(index).toDouble());
    showParameters();
}

void Vellaro::caliberChanged()
{
    fieldEdited(Parameter::Caliber);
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
