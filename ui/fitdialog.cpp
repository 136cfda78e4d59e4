#include "fitdialog.h"

#include "errorline.h"
#include "fixedpoint.h"
#include "parameters.h"
#include "quantity.h"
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

constexpr int kKnobDecimals = 3;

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
    setWindowTitle(QStringLiteral("Fit to a Measurement"));
    setModal(false);

    auto *column = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral("What you measured, at a whole distance:"), this);
    column->addWidget(intro);
    auto *fields = new QFormLayout;
    column->addLayout(fields);

    mMeasure = new QComboBox(this);
    mMeasure->setObjectName(QStringLiteral("mMeasure"));
    mMeasure->addItem(QStringLiteral("Speed (a chronograph's reading)"));
    mMeasure->addItem(QStringLiteral("Group's height against the line of sight"));
    mMeasure->setAccessibleName(QStringLiteral("Measurement"));
    fields->addRow(QStringLiteral("&Measurement:"), mMeasure);

    mEditDistance = addEntry(this, "mEditDistance", QString());
    mEditDistance->setAccessibleName(QStringLiteral("Distance"));
    mDistanceUnit = new QLabel;
    mDistanceUnit->setObjectName(QStringLiteral("mDistanceUnit"));
    fields->addRow(QStringLiteral("&Distance:"), withUnit(this, mEditDistance, mDistanceUnit));
    mEditValue = addEntry(this, "mEditValue", QString());
    mEditValue->setAccessibleName(QStringLiteral("Value"));
    mValueUnit = new QLabel;
    mValueUnit->setObjectName(QStringLiteral("mValueUnit"));
    fields->addRow(QStringLiteral("&Value:"), withUnit(this, mEditValue, mValueUnit));

    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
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
    mFit = buttons->addButton(QStringLiteral("&Fit"), QDialogButtonBox::ActionRole);
    mFit->setObjectName(QStringLiteral("mFit"));
    mFit->setDefault(true);
    mUse = buttons->addButton(QStringLiteral("&Use"), QDialogButtonBox::ApplyRole);
    mUse->setObjectName(QStringLiteral("mUse"));
    buttons->addButton(QDialogButtonBox::Close);
    column->addWidget(buttons);

    connect(mMeasure, &QComboBox::currentIndexChanged, this, &FitDialog::measureChosen);
    connect(mEditDistance, &QLineEdit::textEdited, this, &FitDialog::forget);
    connect(mEditValue, &QLineEdit::textEdited, this, &FitDialog::forget);
    connect(mFit, &QPushButton::clicked, this, &FitDialog::fit);
    connect(mUse, &QPushButton::clicked, this, &FitDialog::use);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(&mDocument, &ShotDocument::changed, this, &FitDialog::forget);
    connect(&mDocument, &ShotDocument::unitsChanged, this, &FitDialog::unitsSwitched);
    showUnits();
}

void FitDialog::unitsSwitched(UnitSystem units)
{
    forget();
    // A distance of whole yards is no whole number of metres, so what was
    // typed is not carried over into the other units.
    const bool typed = !mEditDistance->text().isEmpty() || !mEditValue->text().isEmpty();
    mEditDistance->clear();
    mEditValue->clear();
    mRefusal->clear();
    showUnits();
    if (typed)
        mResult->setText(units == UnitSystem::Metric
                ? QStringLiteral("The units are now metric: distances in metres, speeds in m/s, "
                                 "heights in cm.")
                : QStringLiteral("The units are now imperial: distances in yards, speeds in "
                                 "ft/s, heights in inches."));
}

void FitDialog::showUnits()
{
    const UnitSystem units = mDocument.units();
    mDistanceUnit->setText(distanceUnit(units));
    const EntryRule &rule = fitDistanceRule(units);
    const QString tip = QStringLiteral("Distance from the muzzle in whole %1, %2 to %3")
                            .arg(unitName(Quantity::Distance, units))
                            .arg(rule.lower)
                            .arg(rule.upper);
    mEditDistance->setStatusTip(tip);
    mEditDistance->setToolTip(tip);
    measureChosen();
}

void FitDialog::measureChosen()
{
    const Measure measure = measureOf(mMeasure);
    const UnitSystem units = mDocument.units();
    mValueUnit->setText(measuredUnit(measure, units));
    const QString tip = measure == Measure::Speed
        ? QStringLiteral("The speed your chronograph read there, in %1")
              .arg(unitName(Quantity::Speed, units))
        : QStringLiteral("The height of the group's centre above the line of sight, in %1; "
                         "negative below it. Past the sight-in distance.")
              .arg(unitName(Quantity::Length, units));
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
    const double value = *mFitted;
    const QString entered = QStringLiteral("%1 %2 entered in the settings.")
                                .arg(knobName(), fixedText(value, kKnobDecimals));
    emit knobChosen(value);
    mResult->setText(entered);
}

QString FitDialog::knobName() const
{
    QString name = QString::fromLatin1(dragKnob(mDocument.shot()).name);
    name[0] = name[0].toUpper();
    return name;
}

void FitDialog::fit()
{
    forget();
    const UnitSystem units = mDocument.units();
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
    mResult->setText(QStringLiteral("%1 %2: the model gives %3 at %4 %5, against %6 measured.")
                         .arg(knobName(), fixedText(fitted.value().knob, kKnobDecimals),
                             shown(measured.measure, fitted.value().model, units))
                         .arg(measured.distance)
                         .arg(distanceUnit(units), shown(measured.measure, measured.value, units)));
    mFitted = fitted.value().knob;
    mUse->setEnabled(true);
}
