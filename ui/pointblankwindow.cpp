/*
 * Works out the point-blank range of the document's shot from a vital zone and a least energy, and
 * states it in sentences. Edits, changes to the shot and changes of units all lead to analyse,
 * which flies the shot afresh, keeps the result for the two buttons and announces it. The values
 * in use are in the document's units, while what the user typed is kept apart with the units it
 * was typed in. The document is only read here: a chosen sight-in or chart goes out as a signal.
 */
#include "pointblankwindow.h"

#include "errorline.h"
#include "fixedpoint.h"

#include "parameters.h"
#include "pointblanksentences.h"
#include "quantity.h"
#include "shotdocument.h"
#include "unitfield.h"
#include "unitfields.h"
#include "validatedfield.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A converted value as its field shows it, so that the value analysed is the
// one the user reads.
double asShown(double value, int decimals)
{
    // At one decimal 15.24 is shown as 15.2, and 15.2 is what comes back.
    return fixedText(value, decimals).toDouble();
}

} // namespace

// The document is held by reference and has to outlive the window.
PointBlankWindow::PointBlankWindow(const ShotDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window), mDocument(document),
      // The first values are the units' own.
      mZone(vitalZoneField(document.units()).initial),
      mMinimumEnergy(minimumEnergyField(document.units()).initial)
{
    setObjectName(QStringLiteral("pointBlankWindow"));
    setWindowTitle(tr("Point-Blank Range"));

    auto *column = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    column->addLayout(fields);
    // Their units and tips come with showUnits.
    mEditZone = addUnitField(this, fields, tr("Vital Zone:"),
        unitSymbol(Quantity::Length, document.units()), QString(), "mEditZone");
    mEditEnergy = addUnitField(this, fields, tr("Minimum Energy:"),
        unitSymbol(Quantity::Energy, document.units()), QString(), "mEditEnergy");

    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    mRefusal->setTextFormat(Qt::RichText);
    column->addWidget(mRefusal);
    mSentences = new QLabel(this);
    mSentences->setObjectName(QStringLiteral("mSentences"));
    // Plain, so that a < or & in the sentences appears as it stands.
    mSentences->setTextFormat(Qt::PlainText);
    mSentences->setWordWrap(true);
    mSentences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mSentences->setMinimumWidth(360);
    column->addWidget(mSentences, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    mUseSightIn = new QPushButton(tr("&Use This Sight-In"), this);
    mUseSightIn->setObjectName(QStringLiteral("mUseSightIn"));
    mUseSightIn->setStatusTip(tr("Enter the best sight-in as the sighting distance"));
    buttons->addWidget(mUseSightIn);
    mShowOnChart = new QPushButton(tr("Show on &Chart"), this);
    mShowOnChart->setObjectName(QStringLiteral("mShowOnChart"));
    mShowOnChart->setStatusTip(tr("Open the trajectory chart to a little beyond the far limit"));
    buttons->addWidget(mShowOnChart);
    column->addLayout(buttons);

    // The field's rule is looked up at each edit, since the units may have changed after the
    // window was built.
    connect(mEditZone, &QLineEdit::editingFinished, this,
        [this] { fieldEdited(mEditZone, vitalZoneField(mDocument.units()), mZone, mZoneTyped); });
    connect(mEditEnergy, &QLineEdit::editingFinished, this, [this] {
        fieldEdited(
            mEditEnergy, minimumEnergyField(mDocument.units()), mMinimumEnergy, mEnergyTyped);
    });
    // There may be no best sight-in. The button is disabled then, and the test keeps the signal
    // from going out without one.
    connect(mUseSightIn, &QPushButton::clicked, this, [this] {
        if (mResult.best)
            emit sightInChosen(mResult.best->sightIn);
    });
    // A far limit of 130 gives 149.5, which is 14.95 tens, rounded up to 15: the chart ends at
    // 150.
    connect(mShowOnChart, &QPushButton::clicked, this, [this] {
        // A tenth and a half beyond the far limit, up to a round ten yards
        // (metres), so that the band ends inside the chart with the fall
        // after it.
        if (mResult.best)
            emit chartAsked(mDocument.shot(), mDocument.flyNow(),
                int(std::ceil(mResult.best->farLimit * 1.15 / 10)) * 10);
    });
    connect(&mDocument, &ShotDocument::changed, this, &PointBlankWindow::analyse);
    connect(&mDocument, &ShotDocument::unitsChanged, this, &PointBlankWindow::unitsSwitched);
    showUnits();
    // Runs before a caller can connect to analysed, so the first result is to be had from
    // result().
    analyse();
}

PointBlankWindow::~PointBlankWindow()
{
    // Destroying the window while a field has the focus finishes its editing;
    // by then this object is only a QWidget, so the fields' handlers must not
    // run.
    disconnect(mEditZone, nullptr, this, nullptr);
    disconnect(mEditEnergy, nullptr, this, nullptr);
}

void PointBlankWindow::unitsSwitched(UnitSystem units)
{
    // One never typed is the new units' own round default (15 cm for 6 in,
    // 680 J for 500 ft-lb).
    const AnalysisField &zone = vitalZoneField(units);
    const AnalysisField &energy = minimumEnergyField(units);
    // Works from what was typed, not from the value last shown, so rounding does not build up. A
    // typed 6 in is 15.24 cm, rounded to the field's decimals; back in inches the typed units
    // match and it is exactly 6 again, where 15.2 cm would have given 5.98.
    mZone = !mZoneTyped ? zone.initial
        : mZoneTyped->units == units
        ? mZoneTyped->value
        : asShown(
            shownAs(Quantity::Length, storedZone(mZoneTyped->value, mZoneTyped->units), units),
            zone.decimals);
    // The same three cases for the energy: the default, the number as typed, or the typed number
    // converted and rounded.
    mMinimumEnergy = !mEnergyTyped ? energy.initial
        : mEnergyTyped->units == units
        ? mEnergyTyped->value
        : asShown(shownAs(Quantity::Energy, storedEnergy(mEnergyTyped->value, mEnergyTyped->units),
                      units),
            energy.decimals);
    // A refusal spoke of an entry in the units just left.
    mRefusal->clear();
    // Both calls read the new values set above and take the units from the document, which must
    // have switched before it sends unitsChanged.
    showUnits();
    analyse();
    // While the window is hidden its listeners have been told of no zone; showEvent sends the
    // current one later.
    if (isVisible())
        emit vitalZoneShown(zoneInches());
}

// Serves both fields: value and typed refer to the members behind the one edited.
void PointBlankWindow::fieldEdited(
    QLineEdit *edit, const AnalysisField &field, double &value, std::optional<TypedValue> &typed)
{
    // In order: how to read the text, what to do with an accepted number, how to state a refusal,
    // and how to write the fields again.
    const ValidatedField cycle {
        [&field](const QString &text) { return parseEntry(field.rule, text); },
        [this, &value, &typed](double accepted) {
            value = accepted;
            // The units go with the number, so that unitsSwitched can return to it exactly.
            typed = TypedValue { accepted, mDocument.units() };
            mRefusal->clear();
            analyse();
            if (isVisible())
                emit vitalZoneShown(zoneInches());
        },
        [this](const QString &refusal) { mRefusal->setText(errorLine(refusal)); },
        [this] { showFields(); },
    };
    // Used at once, because the steps above hold references to this call's arguments.
    cycle.editingFinished(*edit);
}

void PointBlankWindow::showFields()
{
    // setText also clears a field's modified mark, so the text written here does not pass for the
    // user's typing.
    mEditZone->setText(fixedText(mZone, vitalZoneField(mDocument.units()).decimals));
    mEditEnergy->setText(fixedText(mMinimumEnergy, minimumEnergyField(mDocument.units()).decimals));
}

void PointBlankWindow::showUnits()
{
    const UnitSystem units = mDocument.units();
    setFieldUnit(mEditZone, unitSymbol(Quantity::Length, units));
    setFieldUnit(mEditEnergy, unitSymbol(Quantity::Energy, units));
    const bool metric = units == UnitSystem::Metric;
    mEditZone->setStatusTip(metric ? tr("Height of the vital zone, in centimetres")
                                   : tr("Height of the vital zone, in inches"));
    mEditEnergy->setStatusTip(metric ? tr("Least energy the ball must keep, in joules; 0 for none")
                                     : tr("Least energy the ball must keep, in foot-pounds; 0 for "
                                          "none"));
    showFields();
}

double PointBlankWindow::zoneInches() const
{
    return storedZone(mZone, mDocument.units());
}

void PointBlankWindow::analyse()
{
    const UnitSystem units = mDocument.units();
    // Flown once, so that the analysis and the sentences speak of the same flight.
    const Flight flight = mDocument.flyNow();
    // The analysis takes both values in stored units, inches for the zone; the sentences below
    // take them as the user reads them.
    mResult = analysePointBlank(
        mDocument.shot(), flight, zoneInches(), storedEnergy(mMinimumEnergy, units));
    mSentences->setText(
        pointBlankSentences(mDocument.shot(), flight, mResult, mZone, mMinimumEnergy, units));
    // Without a best sight-in there is nothing to enter or to chart.
    mUseSightIn->setEnabled(mResult.best.has_value());
    mShowOnChart->setEnabled(mResult.best.has_value());
    // Comes last, so that a listener calling result() gets the new one.
    emit analysed();
}

void PointBlankWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Changes made while the window was hidden were not announced, so the zone is sent on each
    // showing.
    emit vitalZoneShown(zoneInches());
}

void PointBlankWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // No value tells listeners that the zone is no longer on show.
    emit vitalZoneShown(std::nullopt);
}
