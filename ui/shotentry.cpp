/*
 * Ties the main form's entry fields, altitude list, units switch and model choice to the document.
 * An edit is parsed and stored by the document, whose changed signal then brings every field and
 * choice up to date, so values derived from the edit appear too. Controls refilled from the
 * document are kept from reporting back as if the user had used them.
 */
#include "shotentry.h"

#include "fixedpoint.h"
#include "parameters.h"
#include "shotdocument.h"
#include "unitfields.h"
#include "validatedfield.h"
#include "vellaroform.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include <utility>

ShotEntry::ShotEntry(VellaroForm &form, ShotDocument &document) : mForm(form), mDocument(document)
{
    // The feet are kept as the entry's data and the text is left empty; showUnits writes the
    // labels in the units of the moment.
    for (double feet : altitudeChoices())
        mForm.mAltitude->addItem(QString(), feet);
    // Set before toggled is connected, so the starting state is not taken for a user's switch.
    mForm.mActMetricUnits->setChecked(mDocument.units() == UnitSystem::Metric);
    connect(mForm.mActMetricUnits, &QAction::toggled, this, [this](bool metric) {
        mDocument.setUnits(metric ? UnitSystem::Metric : UnitSystem::Imperial);
    });
    connect(mForm.mModelGroup, &QActionGroup::triggered, this, &ShotEntry::modelChosen);
    connect(&mDocument, &ShotDocument::changed, this, [this] {
        showParameters();
        showChoices();
    });
    connect(&mDocument, &ShotDocument::unitsChanged, this, &ShotEntry::showUnits);
    showUnits();
}

QList<Parameter> ShotEntry::typedParameters() const
{
    QList<Parameter> parameters;
    // Parameters without a field on the form are left out, so field() is not null for those
    // listed.
    for (const ParameterField &field : parameterFields())
        if (mForm.edit(field.parameter))
            parameters.append(field.parameter);
    return parameters;
}

QLineEdit *ShotEntry::field(Parameter parameter) const
{
    return mForm.edit(parameter);
}

void ShotEntry::showParameters()
{
    for (Parameter parameter : typedParameters())
        field(parameter)->setText(
            fixedText(mDocument.shown(parameter), shownDecimals(parameter, mDocument.units())));
}

void ShotEntry::showUnits()
{
    // The labels are matched to the entries by index, so altitudeChoices must give the same
    // altitudes in the same order for either system.
    const QList<double> shown = altitudeChoices(mDocument.units());
    for (int index = 0; index < mForm.mAltitude->count(); ++index)
        mForm.mAltitude->setItemText(
            index, index == 0 ? tr("Sea Level") : fixedText(shown[index], 0));
    mForm.showUnits(mDocument.units());
    {
        const QSignalBlocker quiet(mForm.mActMetricUnits);
        mForm.mActMetricUnits->setChecked(mDocument.units() == UnitSystem::Metric);
    }
    showParameters();
}

void ShotEntry::showChoices()
{
    {
        // The shot has its altitude already; the list only shows it.
        const QSignalBlocker quiet(mForm.mAltitude);
        // An altitude that matches no entry gives index -1, which leaves the list with nothing
        // selected.
        mForm.mAltitude->setCurrentIndex(mForm.mAltitude->findData(mDocument.shot().mAltitude));
    }
    // Checked, not triggered: the model is stored already.
    (mDocument.shot().mModel == BallisticModel::PointMass ? mForm.mActPointMassModel
                                                          : mForm.mActClassicModel)
        ->setChecked(true);
}

void ShotEntry::fieldEdited(Parameter parameter)
{
    // Storing makes the document emit changed, which already rewrites all the fields from the
    // shot.
    const ValidatedField cycle {
        [this, parameter](const QString &text) { return mDocument.parse(parameter, text); },
        [this, parameter](double value) { mDocument.store(parameter, value); },
        [this](const QString &refusal) { emit refused(refusal); },
        [this] { showParameters(); },
    };
    cycle.editingFinished(*field(parameter));
}

void ShotEntry::altitudeChosen(int index)
{
    // The data is in feet whatever units the label shows.
    mDocument.setAltitude(mForm.mAltitude->itemData(index).toDouble());
}

void ShotEntry::enterAsTyped(Parameter parameter, double value)
{
    QLineEdit *edit = field(parameter);
    // The shortest text that reads back as the same double, in the C locale
    // the fields read.
    edit->setText(QString::number(value, 'g', QLocale::FloatingPointShortest));
    // setText clears the modified mark, so it has to be set afterwards for the text to count as
    // typed.
    edit->setModified(true);
    fieldEdited(parameter);
}

void ShotEntry::modelChosen(QAction *choice)
{
    // The group's triggered signal comes only from a user's choice, not from setChecked, so
    // showChoices does not lead back here.
    mDocument.setModel(
        choice == mForm.mActPointMassModel ? BallisticModel::PointMass : BallisticModel::Classic);
}
