/*
 * Shows how likely a hit in the vital zone is over a range of distances, as a plot and a sentence.
 * The typed values live in the document's shot and not in the window: an edit is parsed, converted
 * and stored there, and the document's changed signal then refills the fields and runs the
 * analysis again. The distances belong to the window alone and start the analysis directly.
 * Helpers keyed by HitInput give each field its rule, unit, member and conversion, so one edit
 * handler serves all seven.
 */
#include "hitprobabilitywindow.h"

#include "errorline.h"
#include "fixedpoint.h"
#include "hitfields.h"
#include "hitplot.h"
#include "hitsentences.h"
#include "pointblank.h"
#include "quantity.h"
#include "rangecard.h"
#include "shotdocument.h"
#include "unitfield.h"
#include "unitfields.h"
#include "validatedfield.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

// The values the window types: the five hit values between the point-blank
// analysis's zone and energy floor.
enum class HitInput : int { Zone, Group, VelocitySd, WindSd, RangeSd, Threshold, Energy };

namespace {

// Zone and Energy have no HitValue, as their rules come from the point-blank analysis. The helpers
// below therefore deal with those two first and dereference this result only for the other five; a
// new input without a HitValue would need the same treatment in each of them.
std::optional<HitValue> hitValueOf(HitInput input)
{
    switch (input) {
    case HitInput::Zone:
    case HitInput::Energy:
        return std::nullopt;
    case HitInput::Group:
        return HitValue::Group;
    case HitInput::VelocitySd:
        return HitValue::VelocitySd;
    case HitInput::WindSd:
        return HitValue::WindSd;
    case HitInput::RangeSd:
        return HitValue::RangeSd;
    case HitInput::Threshold:
        return HitValue::Threshold;
    }
    return std::nullopt;
}

const AnalysisField &fieldOf(HitInput input, UnitSystem units)
{
    if (input == HitInput::Zone)
        return vitalZoneField(units);
    if (input == HitInput::Energy)
        return minimumEnergyField(units);
    return hitField(*hitValueOf(input), units);
}

// A pointer to the member lets the same expression read a value for showing and write it after an
// edit, whichever input it is.
double Dispersion::*memberOf(HitInput input)
{
    if (input == HitInput::Zone)
        return &Dispersion::zone;
    if (input == HitInput::Energy)
        return &Dispersion::minimumEnergy;
    return hitMember(*hitValueOf(input));
}

// Converts from the units on screen to the form kept in Dispersion; shownText() goes the other
// way. The two must stay matched for each input, or a value would change merely by being shown and
// entered again.
double storedOf(HitInput input, double typed, UnitSystem units)
{
    if (input == HitInput::Zone)
        return storedZone(typed, units);
    if (input == HitInput::Energy)
        return storedEnergy(typed, units);
    return storedHitValue(*hitValueOf(input), typed, units);
}

// As the field shows it, to its decimals.
QString shownText(HitInput input, double stored, UnitSystem units)
{
    // fieldEdited() compares against this text as well, so the rounding here also decides what
    // counts as an edit.
    const double shown = input == HitInput::Zone ? shownAs(Quantity::Length, stored, units)
        : input == HitInput::Energy              ? shownAs(Quantity::Energy, stored, units)
                                                 : shownHitValue(*hitValueOf(input), stored, units);
    return fixedText(shown, fieldOf(input, units).decimals);
}

QString unitOf(HitInput input, UnitSystem units)
{
    switch (input) {
    case HitInput::Zone:
    case HitInput::Group:
        return unitSymbol(Quantity::Length, units);
    case HitInput::VelocitySd:
        return unitSymbol(Quantity::Speed, units);
    case HitInput::WindSd:
        return unitSymbol(Quantity::WindSpeed, units);
    case HitInput::RangeSd:
        return unitSymbol(Quantity::Distance, units);
    case HitInput::Threshold:
        return QStringLiteral("%");
    case HitInput::Energy:
        return unitSymbol(Quantity::Energy, units);
    }
    return {};
}

} // namespace

HitProbabilityWindow::HitProbabilityWindow(ShotDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window), mDocument(document)
{
    setObjectName(QStringLiteral("hitProbabilityWindow"));
    setWindowTitle(tr("Hit Probability"));

    auto *column = new QVBoxLayout(this);
    auto *settings = new QHBoxLayout;
    column->addLayout(settings);
    auto *shooter = new QFormLayout;
    settings->addLayout(shooter);
    auto *target = new QFormLayout;
    settings->addLayout(target);
    settings->addStretch(1);

    const UnitSystem units = mDocument.units();
    const auto add = [this, units](QFormLayout *fields, HitInput input, const QString &label,
                         const char *name) {
        QLineEdit *edit = addUnitField(
            this, fields, label, unitOf(input, units), statusTip(input, units), name);
        // showValues() and the destructor walk this list, so a field left out of it would be
        // neither refilled nor disconnected.
        mInputs.append({ input, edit });
        // The input and the edit are captured by value because both are gone as parameters once
        // add returns. The units are not passed on: fieldEdited() asks the document for them, as
        // they may have changed since the window was made.
        connect(edit, &QLineEdit::editingFinished, this,
            [this, input, edit] { fieldEdited(input, edit); });
    };
    add(shooter, HitInput::Group, tr("&Group:"), "mEditGroup");
    add(shooter, HitInput::VelocitySd, tr("Ve&locity SD:"), "mEditVelocitySd");
    add(shooter, HitInput::WindSd, tr("W&ind SD:"), "mEditWindSd");
    mHold = new QComboBox(this);
    mHold->setObjectName(QStringLiteral("mHold"));
    // Each item carries its Hold as data, so the code that reads and sets the choice does not
    // depend on the items' order.
    mHold->addItem(tr("Dead on"), int(Hold::DeadOn));
    mHold->addItem(tr("For the range"), int(Hold::Range));
    mHold->setStatusTip(tr("Hold on the zone's centre at every distance, or for the distance "
                           "you judge"));
    shooter->addRow(tr("&Hold:"), mHold);
    add(shooter, HitInput::RangeSd, tr("&Range SD:"), "mEditRangeSd");
    add(target, HitInput::Zone, tr("&Vital Zone:"), "mEditZone");
    add(target, HitInput::Threshold, tr("&Threshold:"), "mEditThreshold");
    add(target, HitInput::Energy, tr("Minimum &Energy:"), "mEditEnergy");

    // The boxes start at the range card's default distances.
    const CardDistances first;
    mFrom = distanceBox(this, first.from, kCardMaxDistance, "mFrom");
    mTo = distanceBox(this, first.to, kCardMaxDistance, "mTo");
    mStep = distanceBox(this, first.step, kCardMaxDistance, "mStep");
    auto *range = new QHBoxLayout;
    addInSentence(this, range, tr("%1 to %2 every %3"), { mFrom, mTo, mStep });
    range->addStretch(1);
    target->addRow(tr("&Distances:"), range);
    // The row's field is a layout, and a form layout sets a buddy only for a widget. Without this
    // the label's shortcut would not reach the first box.
    static_cast<QLabel *>(target->labelForField(range))->setBuddy(mFrom);

    // Distances have a refusal line of their own, because analyse() rewrites it on every run. In a
    // shared line that would wipe out a field's refusal still waiting to be read.
    mDistancesRefusal = new QLabel(this);
    mDistancesRefusal->setObjectName(QStringLiteral("mDistancesRefusal"));
    mDistancesRefusal->setTextFormat(Qt::RichText);
    column->addWidget(mDistancesRefusal);
    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    mRefusal->setTextFormat(Qt::RichText);
    column->addWidget(mRefusal);
    mPlot = new HitPlot(this);
    column->addWidget(mPlot, 1);
    mSentence = new QLabel(this);
    mSentence->setObjectName(QStringLiteral("mSentence"));
    mSentence->setTextFormat(Qt::PlainText);
    mSentence->setWordWrap(true);
    mSentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(mSentence);

    // activated reports the user's choices only, so showValues() can set the index without storing
    // anything.
    connect(mHold, &QComboBox::activated, this, &HitProbabilityWindow::holdChosen);
    for (QSpinBox *box : { mFrom, mTo, mStep })
        connect(box, &QSpinBox::valueChanged, this, &HitProbabilityWindow::analyse);
    connect(&mDocument, &ShotDocument::changed, this, [this] {
        showValues();
        analyse();
    });
    connect(&mDocument, &ShotDocument::unitsChanged, this, [this] {
        // A refusal speaks of text typed in the former units, and that text is replaced just
        // below.
        mRefusal->clear();
        showValues();
        analyse();
    });
    showValues();
    analyse();
}

HitProbabilityWindow::~HitProbabilityWindow()
{
    // Destroying the window while a field has the focus finishes its editing;
    // by then this object is only a QWidget, so the handlers must not run.
    for (const auto &[input, edit] : mInputs)
        disconnect(edit, nullptr, this, nullptr);
    // A spin box settles its typed text when it loses the focus, which can emit valueChanged and
    // would call analyse() on a window already half destroyed.
    for (QSpinBox *box : { mFrom, mTo, mStep })
        disconnect(box, nullptr, this, nullptr);
}

QString HitProbabilityWindow::statusTip(HitInput input, UnitSystem units)
{
    switch (input) {
    case HitInput::Zone:
        return tr("Diameter of the vital zone, in %1")
            .arg(unitName(Quantity::Length, units, Wording::Reader));
    case HitInput::Group:
        // The group has two whole sentences since the distance it is shot at changes with the
        // units, 100 m or 100 yd, and not just the name of a unit.
        return units == UnitSystem::Metric
            ? tr("Extreme spread of a five-shot group at 100 m from the position you will shoot "
                 "from, in centimetres")
            : tr("Extreme spread of a five-shot group at 100 yd from the position you will shoot "
                 "from, in inches");
    case HitInput::VelocitySd:
        return tr("Standard deviation of the load's muzzle velocity, in %1")
            .arg(unitName(Quantity::Speed, units, Wording::Reader));
    case HitInput::WindSd:
        return tr("How far off your call of the wind may be (one standard deviation), in %1")
            .arg(unitName(Quantity::WindSpeed, units, Wording::Reader));
    case HitInput::RangeSd:
        return tr("How far off your estimate of the distance may be (one standard deviation), "
                  "in %1; held for the range only")
            .arg(unitName(Quantity::Distance, units, Wording::Reader));
    case HitInput::Threshold:
        return tr("The share of shots that must land in the zone, in percent");
    case HitInput::Energy:
        return tr("Least energy the ball must keep, in %1; 0 for none")
            .arg(unitName(Quantity::Energy, units, Wording::Reader));
    }
    return {};
}

Dispersion HitProbabilityWindow::dispersion() const
{
    // A shot without a dispersion is shown with the initial one for the current units. Looking at
    // the window stores nothing; the first real edit stores the whole set, including the values
    // left at their initial state.
    return mDocument.shot().mDispersion.value_or(initialDispersion(mDocument.units()));
}

void HitProbabilityWindow::fieldEdited(HitInput input, QLineEdit *edit)
{
    const UnitSystem units = mDocument.units();
    const AnalysisField &field = fieldOf(input, units);
    // The cycle's callbacks parse the text by the field's rule, take an accepted value, show a
    // refusal, and put the stored values back in the fields. The object lives for this one call,
    // so its references to locals stay valid.
    const ValidatedField cycle {
        [&field](const QString &text) { return parseEntry(field.rule, text); },
        [this, input, units](double accepted) {
            mRefusal->clear();
            // The comparison below is made on text at the field's decimals. With one decimal, a
            // stored 3.94 shows as 3.9; leaving the field untouched keeps 3.94, where storing the
            // text would cut it to 3.9. Values entered in one system thus do not drift when the
            // fields are visited in the other.
            Dispersion changed = dispersion();
            // Leaving a value as it was shown stores nothing.
            if (fixedText(accepted, fieldOf(input, units).decimals)
                == shownText(input, changed.*memberOf(input), units))
                return;
            changed.*memberOf(input) = storedOf(input, accepted, units);
            // Nothing is redrawn from here, as the window refreshes on the document's changed
            // signal.
            mDocument.setDispersion(changed);
        },
        [this](const QString &refusal) { mRefusal->setText(errorLine(refusal)); },
        [this] { showValues(); },
    };
    cycle.editingFinished(*edit);
}

void HitProbabilityWindow::holdChosen(int index)
{
    Dispersion changed = dispersion();
    changed.hold = Hold(mHold->itemData(index).toInt());
    // activated also fires when the current item is picked again, which is no change to store.
    if (changed.hold != dispersion().hold)
        mDocument.setDispersion(changed);
}

void HitProbabilityWindow::showValues()
{
    const UnitSystem units = mDocument.units();
    const Dispersion shown = dispersion();
    for (const auto &[input, edit] : mInputs) {
        // setText() does not emit editingFinished, so refilling the fields does not come back as
        // an edit.
        edit->setText(shownText(input, shown.*memberOf(input), units));
        edit->setStatusTip(statusTip(input, units));
        setFieldUnit(edit, unitOf(input, units));
        // The error in judging the distance counts only when holding for the range. The disabled
        // field still shows its value, which is there again when the hold changes back.
        if (input == HitInput::RangeSd)
            edit->setEnabled(shown.hold == Hold::Range);
    }
    mHold->setCurrentIndex(mHold->findData(int(shown.hold)));
    // The distances keep their numbers, which are round in either unit.
    for (QSpinBox *box : { mFrom, mTo, mStep })
        box->setSuffix(QStringLiteral(" ") + unitSymbol(Quantity::Distance, units));
}

void HitProbabilityWindow::analyse()
{
    const UnitSystem units = mDocument.units();
    const int from = mFrom->value();
    const int to = mTo->value();
    const int step = mStep->value();
    const int rows = rowCount({ from, to, step });
    // The table and the plot's data start out empty, so refused distances clear the earlier curve
    // instead of leaving it beside the refusal.
    mTable = {};
    HitPlot::Data plotted;
    plotted.units = units;
    // The larger of the two, so that the empty plot still has a sensible axis when the distances
    // are reversed: 300 to 200 gives an axis to 300.
    plotted.lastDistance = std::max(from, to);
    const Dispersion used = dispersion();
    plotted.threshold = used.threshold;
    // The order is checked before the number of rows, so reversed distances are reported as such
    // whatever their row count. Exactly kHitTableMaxRows rows are still accepted.
    const QString refused = to < from ? tr("The last distance is before the first.")
        : rows > kHitTableMaxRows
        ? tr("At most %1 rows; these distances give %2.").arg(kHitTableMaxRows).arg(rows)
        : QString();
    mDistancesRefusal->setText(refused.isEmpty() ? QString() : errorLine(refused));
    // Hidden when there is nothing to say, so the empty label takes no room above the plot.
    mDistancesRefusal->setVisible(!refused.isEmpty());
    if (refused.isEmpty()) {
        const Shot &shot = mDocument.shot();
        // One flight serves both the table and the energy range, so the curve and the floor's mark
        // describe the same trajectory.
        const Flight flight = mDocument.flyNow();
        mTable = flyHitTable(shot, flight, used, from, to, step);
        plotted.rows = mTable.rows;
        // A minimum energy of 0 means no floor: nothing is searched for and no mark is drawn.
        if (used.minimumEnergy > 0) {
            const std::optional<int> kept = energyRange(shot, flight, used.minimumEnergy);
            // The mark is set only when the floor ends before the last distance. With a last
            // distance of 300, a floor kept to 220 is marked at 220, one kept to 300 or 450 is not
            // marked, and one with no distance at all counts as 0 and is marked at the left edge.
            if (kept.value_or(0) < to)
                plotted.energyEnds = kept.value_or(0);
            plotted.energyFloor = quantityText(
                Quantity::Energy, shownAs(Quantity::Energy, used.minimumEnergy, units), 0, units);
        }
    }
    mPlot->setData(plotted);
    mSentence->setText(refused.isEmpty() ? hitSentence(mTable, used, units) : QString());
    // The plot is only painted, so a screen reader gets the sentence as its description. It is
    // read back from the label and must follow the line that sets it; after a refusal both are
    // empty.
    mPlot->setAccessibleDescription(mSentence->text());
}
