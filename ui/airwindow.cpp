/*
 * Shows and edits the air of the document's shot without keeping a copy of the values. A chosen
 * pressure source or an accepted entry goes to the ShotDocument, and its changed and unitsChanged
 * signals run showAir, which refills the source box, the fields and the two density lines from the
 * stored shot. An entry that is refused leaves a sentence in the line under its field instead.
 * mEdits and mRefusals are filled together, so each parameter with a field also has a refusal
 * line.
 */
#include "airwindow.h"

#include "airsettings.h"
#include "errorline.h"
#include "fixedpoint.h"
#include "parameters.h"
#include "quantity.h"
#include "shotdocument.h"
#include "unitfield.h"
#include "unitfields.h"
#include "validatedfield.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The document is held by reference, so it must outlive this window.
AirWindow::AirWindow(ShotDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window), mDocument(document)
{
    setObjectName(QStringLiteral("airWindow"));
    setWindowTitle(tr("Air"));

    auto *column = new QVBoxLayout(this);
    mFields = new QFormLayout;
    QFormLayout *fields = mFields;
    column->addLayout(fields);
    mPressureSource = new QComboBox(this);
    mPressureSource->setObjectName(QStringLiteral("mPressureSource"));
    mPressureSource->addItem(tr("Standard air at the altitude"), int(AirPressure::Standard));
    mPressureSource->addItem(tr("Station pressure (a barometer here)"), int(AirPressure::Station));
    mPressureSource->addItem(
        tr("Sea-level pressure (a weather report)"), int(AirPressure::SeaLevel));
    mPressureSource->setStatusTip(tr("Where the air's pressure comes from"));
    mPressureSource->setAccessibleName(tr("Air"));
    fields->addRow(tr("&Air:"), mPressureSource);
    // The rows come from the shared parameter table, in its order. A parameter that
    // isMeasuredAirValue accepts gets its field, refusal line and handler from this loop alone.
    for (const ParameterField &field : parameterFields()) {
        if (!isMeasuredAirValue(field.parameter))
            continue;
        QLineEdit *edit = addUnitField(this, fields, parameterLabel(field.parameter),
            unitSymbol(field.quantity, mDocument.units()),
            parameterStatusTip(field.parameter, mDocument.units()), field.objectName);
        mEdits.append({ field.parameter, edit });
        auto *refused = new QLabel(this);
        refused->setObjectName(QStringLiteral("%1Refusal").arg(QLatin1String(field.objectName)));
        refused->setTextFormat(Qt::RichText);
        fields->addRow(QString(), refused);
        // Hides the whole row, so that an empty refusal takes no space in the form.
        fields->setRowVisible(refused, false);
        mRefusals.append({ field.parameter, refused });
        // The parameter is copied into the handler, which runs long after the loop's field
        // reference is gone.
        connect(edit, &QLineEdit::editingFinished, this,
            [this, parameter = field.parameter] { fieldEdited(parameter); });
    }
    mDensity = new QLabel(this);
    mDensity->setObjectName(QStringLiteral("mDensity"));
    fields->addRow(tr("Density:"), mDensity);
    mDensityAltitude = new QLabel(this);
    mDensityAltitude->setObjectName(QStringLiteral("mDensityAltitude"));
    fields->addRow(tr("Density altitude:"), mDensityAltitude);
    auto *note = new QLabel(tr("The temperature and altitude are the main window's. "
                               "The air applies at the next FIRE!."),
        this);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch(1);

    // Uses activated, which only a user's choice emits. showAir also sets the box's index, and
    // with currentIndexChanged that would write back to the document.
    connect(mPressureSource, &QComboBox::activated, this, [this](int index) {
        // A refusal speaks of text typed under the former source, so the lines are cleared before
        // the document changes.
        for (const auto &[parameter, line] : mRefusals)
            setRefusal(line, QString());
        mDocument.setPressureSource(AirPressure(mPressureSource->itemData(index).toInt()));
    });
    connect(&mDocument, &ShotDocument::changed, this, &AirWindow::showAir);
    connect(&mDocument, &ShotDocument::unitsChanged, this, &AirWindow::showAir);
    // Nothing has signalled yet, so the first values are filled in here.
    showAir();
}

AirWindow::~AirWindow()
{
    // Destroying the window while a field has the focus finishes its editing;
    // by then this object is only a QWidget, so the handlers must not run.
    for (const auto &[parameter, edit] : mEdits)
        disconnect(edit, nullptr, this, nullptr);
}

// Returns null for a parameter without a row here. fieldEdited dereferences the result, so it must
// be called only with parameters from mEdits.
QLineEdit *AirWindow::edit(Parameter parameter) const
{
    for (const auto &[shown, edit] : mEdits)
        if (shown == parameter)
            return edit;
    return nullptr;
}

QLabel *AirWindow::refusal(Parameter parameter) const
{
    for (const auto &[shown, line] : mRefusals)
        if (shown == parameter)
            return line;
    return nullptr;
}

// Hands the field to a ValidatedField with four functions: one parses the text by the document's
// rules, one takes an accepted value, one shows a refusal, and showAir puts the stored values back
// in the fields.
void AirWindow::fieldEdited(Parameter parameter)
{
    QLabel *line = refusal(parameter);
    const ValidatedField cycle {
        [this, parameter](const QString &text) { return mDocument.parse(parameter, text); },
        [this, parameter, line](double accepted) {
            // Cleared before the comparison, so that retyping the stored value also removes an
            // earlier refusal.
            setRefusal(line, QString());
            // Leaving a value as it was stores nothing.
            if (accepted != mDocument.shown(parameter))
                mDocument.store(parameter, accepted);
        },
        [this, line](const QString &refused) { setRefusal(line, errorLine(refused)); },
        [this] { showAir(); },
    };
    cycle.editingFinished(*edit(parameter));
}

// The text and the row's visibility change together here. Passing an empty sentence is how callers
// clear a refusal.
void AirWindow::setRefusal(QLabel *line, const QString &sentence)
{
    line->setText(sentence);
    mFields->setRowVisible(line, !sentence.isEmpty());
}

void AirWindow::showAir()
{
    const Shot &shot = mDocument.shot();
    const UnitSystem units = mDocument.units();
    // Looks the source up by the number stored with each item, so the items' order need not match
    // the enum's.
    mPressureSource->setCurrentIndex(mPressureSource->findData(int(shot.mPressureSource)));
    // Standard air has neither: the altitude and temperature make it.
    const bool measured = hasMeasuredAir(shot);
    for (const auto &[parameter, shown] : mEdits) {
        shown->setText(fixedText(mDocument.shown(parameter), shownDecimals(parameter, units)));
        shown->setEnabled(measured);
        shown->setStatusTip(parameterStatusTip(parameter, units));
        setFieldUnit(shown, unitSymbol(parameterField(parameter).quantity, units));
    }
    // Worked out from the stored shot, so the density and density altitude follow an edit before
    // the next FIRE!.
    const Air air = shot.air();
    mDensity->setText(densityText(air));
    mDensityAltitude->setText(densityAltitudeText(air, units));
}
