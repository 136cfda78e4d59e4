/*
 * Turns a typed measurement into a fitted drag value and offers it to the settings. Fit reads the
 * entries in the document's units, runs the fit on the document's shot, and either shows the
 * reason for a refusal or keeps the value in mFitted and enables Use. Use sends that value out by
 * signal, since the dialog holds the document as const and does not change the shot itself. A
 * changed shot, an edited entry, another measure or other units drop the fit, so a value cannot be
 * used for inputs it was not made from.
 */
#include "fitdialog.h"

#include "errorline.h"
#include "fixedpoint.h"
#include "parameters.h"
#include "shotdocument.h"
#include "typednumber.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by the fit's result and the sentence after Use, so both show the same digits.
constexpr int kKnobDecimals = 3;

// The index follows the order in which the constructor adds the items: speed is 0 and the group's
// height 1. Inserting or reordering items there means changing this test; any other index, even -1
// for no choice, reads as speed.
Measure measureOf(const QComboBox *box)
{
    return box->currentIndex() == 1 ? Measure::Path : Measure::Speed;
}

// As the table shows the value: speed whole, path to a tenth.
QString shown(Measure measure, double value, UnitSystem units)
{
    return QStringLiteral("%1 %2").arg(
        fixedText(value, measure == Measure::Speed ? 0 : 1), measuredUnit(measure, units));
}

QLineEdit *addEntry(QWidget *parent, const char *name, const QString &tip)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(70);
    edit->setStatusTip(tip);
    edit->setToolTip(tip);
    return edit;
}

// The entry and its unit after the label.
QWidget *withUnit(QWidget *parent, QLineEdit *edit, QLabel *unit)
{
    // The row takes over both widgets. The unit labels are made without a parent, so this call is
    // what gives them an owner.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    unit->setParent(row);
    layout->addWidget(edit);
    layout->addWidget(unit);
    layout->addStretch(1);
    return row;
}

// The distance is checked before the value, so when both entries are bad the user reads the reason
// for the distance first. Neither failure reaches the fit.
Outcome<Measurement> measurementTyped(
    Measure measure, const QString &distance, const QString &value, UnitSystem units)
{
    const Outcome<int> whole = parseFitDistance(distance, units);
    if (!whole)
        return Failure { whole.reason() };
    const Outcome<double> measured = parseMeasured(measure, value, units);
    if (!measured)
        return Failure { measured.reason() };
    return Measurement { measure, whole.value(), measured.value() };
}

} // namespace

FitDialog::FitDialog(const ShotDocument &document, QWidget *parent)
    : QDialog(parent), mDocument(document)
{
    setObjectName(QStringLiteral("fitDialog"));
    setWindowTitle(tr("Fit to a Measurement"));
    setModal(false);

    auto *column = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("What you measured, at a whole distance:"), this);
    column->addWidget(intro);
    auto *fields = new QFormLayout;
    column->addLayout(fields);

    mMeasure = new QComboBox(this);
    mMeasure->setObjectName(QStringLiteral("mMeasure"));
    mMeasure->addItem(tr("Speed (a chronograph's reading)"));
    mMeasure->addItem(tr("Group's height against the line of sight"));
    mMeasure->setAccessibleName(tr("Measurement"));
    fields->addRow(tr("&Measurement:"), mMeasure);

    mEditDistance = addEntry(this, "mEditDistance", QString());
    mEditDistance->setAccessibleName(tr("Distance"));
    mDistanceUnit = new QLabel;
    mDistanceUnit->setObjectName(QStringLiteral("mDistanceUnit"));
    fields->addRow(tr("&Distance:"), withUnit(this, mEditDistance, mDistanceUnit));
    mEditValue = addEntry(this, "mEditValue", QString());
    mEditValue->setAccessibleName(tr("Value"));
    mValueUnit = new QLabel;
    mValueUnit->setObjectName(QStringLiteral("mValueUnit"));
    fields->addRow(tr("&Value:"), withUnit(this, mEditValue, mValueUnit));

    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    // The refusal is rich text because errorLine() returns markup, while the result below is a
    // plain sentence and is shown as such.
    mRefusal->setTextFormat(Qt::RichText);
    mRefusal->setWordWrap(true);
    column->addWidget(mRefusal);
    mResult = new QLabel(this);
    mResult->setObjectName(QStringLiteral("mResult"));
    mResult->setTextFormat(Qt::PlainText);
    mResult->setWordWrap(true);
    mResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mResult->setMinimumWidth(360);
    column->addWidget(mResult, 1);

    auto *buttons = new QDialogButtonBox(this);
    mFit = buttons->addButton(tr("&Fit"), QDialogButtonBox::ActionRole);
    mFit->setObjectName(QStringLiteral("mFit"));
    // Return pressed in an entry then starts a fit instead of needing the mouse.
    mFit->setDefault(true);
    mUse = buttons->addButton(tr("&Use"), QDialogButtonBox::ApplyRole);
    mUse->setObjectName(QStringLiteral("mUse"));
    buttons->addButton(QDialogButtonBox::Close);
    column->addWidget(buttons);

    connect(mMeasure, &QComboBox::currentIndexChanged, this, &FitDialog::measureChosen);
    // textEdited reports the user's typing but not clear() or setText(), so emptying the entries
    // from code does not come through here.
    connect(mEditDistance, &QLineEdit::textEdited, this, &FitDialog::forget);
    connect(mEditValue, &QLineEdit::textEdited, this, &FitDialog::forget);
    connect(mFit, &QPushButton::clicked, this, &FitDialog::fit);
    connect(mUse, &QPushButton::clicked, this, &FitDialog::use);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(&mDocument, &ShotDocument::changed, this, &FitDialog::forget);
    connect(&mDocument, &ShotDocument::unitsChanged, this, &FitDialog::unitsSwitched);
    // This ends in measureChosen() and forget(), which fill in the units and tips and leave Use
    // disabled until there is a fit.
    showUnits();
}

void FitDialog::unitsSwitched(UnitSystem units)
{
    forget();
    // A distance of whole yards is no whole number of metres, so what was
    // typed is not carried over into the other units.
    const bool typed = !mEditDistance->text().isEmpty() || !mEditValue->text().isEmpty();
    // Whether anything was typed has to be read before this point. The notice about the new units
    // is in turn set after showUnits(), whose call chain ends in forget() and would wipe it from
    // mResult. With both entries empty there was nothing to lose, so no notice is given.
    mEditDistance->clear();
    mEditValue->clear();
    mRefusal->clear();
    showUnits();
    if (typed)
        mResult->setText(units == UnitSystem::Metric
                ? tr("The units are now metric: distances in metres, speeds in m/s, heights in "
                     "cm.")
                : tr("The units are now imperial: distances in yards, speeds in ft/s, heights in "
                     "inches."));
}

void FitDialog::showUnits()
{
    const UnitSystem units = mDocument.units();
    mDistanceUnit->setText(distanceUnit(units));
    const EntryRule &rule = fitDistanceRule(units);
    const QString tip
        = (units == UnitSystem::Metric ? tr("Distance from the muzzle in whole metres, %1 to %2")
                                       : tr("Distance from the muzzle in whole yards, %1 to %2"))
              .arg(rule.lower)
              .arg(rule.upper);
    mEditDistance->setStatusTip(tip);
    mEditDistance->setToolTip(tip);
    // The value's unit and tip depend on the units as well as on the measure, so they are
    // refreshed here too.
    measureChosen();
}

void FitDialog::measureChosen()
{
    const Measure measure = measureOf(mMeasure);
    const UnitSystem units = mDocument.units();
    mValueUnit->setText(measuredUnit(measure, units));
    const bool metric = units == UnitSystem::Metric;
    const QString tip = measure == Measure::Speed
        ? (metric ? tr("The speed your chronograph read there, in metres per second")
                  : tr("The speed your chronograph read there, in feet per second"))
        : metric ? tr("The height of the group's centre above the line of sight, in centimetres; "
                      "negative below it. Past the sight-in distance.")
                 : tr("The height of the group's centre above the line of sight, in inches; "
                      "negative below it. Past the sight-in distance.");
    mEditValue->setStatusTip(tip);
    mEditValue->setToolTip(tip);
    forget();
}

void FitDialog::refuse(const QString &reason)
{
    mRefusal->setText(errorLine(reason));
}

// A fit belongs to the shot and the measurement it was made from.
void FitDialog::forget()
{
    // mFitted and the Use button change together: the button is enabled only while there is a
    // value. The refusal line is left alone, and goes at the next successful fit or change of
    // units.
    mFitted.reset();
    mResult->clear();
    mUse->setEnabled(false);
}

// Entering the value changes the settings, which makes the dialog forget the
// fit; what was entered is said in its place.
void FitDialog::use()
{
    if (!mFitted)
        return;
    // The value is copied and the sentence built before the signal, because a change of the shot
    // runs forget() while the signal is being handled, which resets mFitted. The text is set after
    // the signal for the same reason, as forget() clears mResult. The signal carries the value as
    // fitted, while the sentence shows it to kKnobDecimals.
    const double value = *mFitted;
    const QString entered = (fitsFormFactor() ? tr("Form factor %1 entered in the settings.")
                                              : tr("Ballistic coefficient %1 entered in the "
                                                   "settings."))
                                .arg(fixedText(value, kKnobDecimals));
    emit knobChosen(value);
    mResult->setText(entered);
}

bool FitDialog::fitsFormFactor() const
{
    // The knob is recognised by the member of Shot it points at, so this follows the document's
    // current shot and needs no state of its own.
    return dragKnob(mDocument.shot()).member == &Shot::mFormFactor;
}

void FitDialog::fit()
{
    // Dropped first, so that a refusal further down cannot leave an earlier fit ready for Use.
    forget();
    const UnitSystem units = mDocument.units();
    // The units are read once and serve the parsing, the fit and the sentence alike, so the
    // numbers shown belong to the same system as those typed.
    const Outcome<Measurement> measurement = measurementTyped(measureOf(mMeasure),
        typedNumber(mEditDistance->text()), typedNumber(mEditValue->text()), units);
    if (!measurement) {
        refuse(measurement.reason());
        return;
    }
    const Outcome<DragFit> fitted = fitDrag(mDocument.shot(), measurement.value(), units);
    if (!fitted) {
        refuse(fitted.reason());
        return;
    }
    mRefusal->clear();
    const Measurement &measured = measurement.value();
    // The arguments go in by number, in three calls: the fitted value and the model's value fill
    // %1 and %2, the whole distance fills %3, and its unit and the measured value fill %4 and %5.
    // A translation may move the placeholders about but must keep their numbers.
    mResult->setText((fitsFormFactor()
            ? tr("Form factor %1: the model gives %2 at %3 %4, against %5 measured.")
            : tr("Ballistic coefficient %1: the model gives %2 at %3 %4, against %5 measured."))
                         .arg(fixedText(fitted.value().knob, kKnobDecimals),
                             shown(measured.measure, fitted.value().model, units))
                         .arg(measured.distance)
                         .arg(distanceUnit(units), shown(measured.measure, measured.value, units)));
    mFitted = fitted.value().knob;
    mUse->setEnabled(true);
}
