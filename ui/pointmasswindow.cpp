/*
 * Edits the document's point-mass settings: the drag table, the numbers that go with it, the wind
 * and the rifling's twist. The window keeps no settings of its own. An accepted entry is stored in
 * the document, and showFields writes the whole form from the document again whenever that reports
 * a change, including which fields can be edited. All the number fields share one path through
 * fieldEdited, which finds the field by its parameter, and a fitted number is put into its field
 * and sent down the same path.
 */
#include "pointmasswindow.h"

#include "dragfit.h"
#include "errorline.h"
#include "fitdialog.h"
#include "fixedpoint.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "quantity.h"
#include "report.h"
#include "shotdocument.h"
#include "unitfield.h"
#include "unitfields.h"
#include "validatedfield.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// As the fit's result gives either knob.
constexpr int kKnobDecimals = 3;

// The wind's direction in words, with its clock position where it has one;
// the four that have a side of their own are all on the hour.
QString windWords(double windDirection)
{
    const QString clock = clockPosition(windDirection);
    // Only these four exact directions get words; 45, say, is given by its clock position alone.
    const char *words = windDirection == 0 ? QT_TRANSLATE_NOOP("PointMassWindow", "%1, a head wind")
        : windDirection == 90  ? QT_TRANSLATE_NOOP("PointMassWindow", "%1, from the right")
        : windDirection == 180 ? QT_TRANSLATE_NOOP("PointMassWindow", "%1, from behind")
        : windDirection == 270 ? QT_TRANSLATE_NOOP("PointMassWindow", "%1, from the left")
                               : nullptr;
    // The macro above only marks the words for translation. They are looked up here, so the
    // context name has to be the same in both places.
    return words ? QCoreApplication::translate("PointMassWindow", words).arg(clock) : clock;
}

} // namespace

// The document is held by reference and written to, so it has to outlive the window.
PointMassWindow::PointMassWindow(ShotDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window), mDocument(document)
{
    setObjectName(QStringLiteral("pointMassWindow"));
    setWindowTitle(tr("Point-Mass Settings"));

    auto *column = new QVBoxLayout(this);
    mModelNote = new QLabel(this);
    mModelNote->setObjectName(QStringLiteral("mModelNote"));
    mModelNote->setWordWrap(true);
    column->addWidget(mModelNote);
    auto *fields = new QFormLayout;
    column->addLayout(fields);

    mDragTable = new QComboBox(this);
    mDragTable->setObjectName(QStringLiteral("mDragTable"));
    // Each row carries its table's number. showFields finds the row by it and the handler below
    // turns it back into a table, so the rows may stand in any order.
    mDragTable->addItem(
        tr("Standard sphere (round ball)"), QVariant::fromValue(int(DragFunction::Sphere)));
    mDragTable->addItem(tr("G1 (flat-base bullet)"), int(DragFunction::G1));
    mDragTable->addItem(tr("G7 (boat-tail bullet)"), int(DragFunction::G7));
    mDragTable->setStatusTip(tr("The drag table the point-mass model flies with"));
    mDragTable->setAccessibleName(tr("Drag Table"));
    fields->addRow(tr("Drag &Table:"), mDragTable);
    // The fields come from the parameter table, in its order: one added there as the point-mass
    // model's appears here with its label, tip and handler.
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::PointMass)
            continue;
        // The unit label here is the table's fixed one, which is why showBulletUnits passes these
        // fields by.
        QLineEdit *edit = addUnitField(this, fields, parameterLabel(field.parameter),
            QCoreApplication::translate("Parameters", field.unitLabel),
            parameterStatusTip(field.parameter, mDocument.units()), field.objectName);
        // edit() finds fields in this list, and the destructor disconnects them through it.
        mEdits.append({ field.parameter, edit });
        connect(edit, &QLineEdit::editingFinished, this,
            [this, parameter = field.parameter] { fieldEdited(parameter); });
    }
    mClock = new QLabel(this);
    mClock->setObjectName(QStringLiteral("mClock"));
    fields->addRow(QString(), mClock);
    auto *legend = new QLabel(tr("0 = 12 o'clock, a head wind; 90 = 3 o'clock, from the right; "
                                 "180 = 6 o'clock, from behind; 270 = 9 o'clock, from the left"),
        this);
    legend->setWordWrap(true);
    fields->addRow(legend);

    // A bullet's own, which a round ball does without, under the same labels.
    QFormLayout *bullet = fields;
    // A second pass over the same table, so that a bullet's fields stand below the wind's legend
    // wherever the table lists them.
    for (const ParameterField &field : parameterFields()) {
        if (field.takenBy != TakenBy::Bullet)
            continue;
        // This unit depends on the document's units, and showBulletUnits replaces it when they
        // change.
        QLineEdit *edit = addUnitField(this, bullet, parameterLabel(field.parameter),
            unitSymbol(field.quantity, mDocument.units()),
            parameterStatusTip(field.parameter, mDocument.units()), field.objectName);
        mEdits.append({ field.parameter, edit });
        connect(edit, &QLineEdit::editingFinished, this,
            [this, parameter = field.parameter] { fieldEdited(parameter); });
    }
    mTwistHand = new QComboBox(this);
    mTwistHand->setObjectName(QStringLiteral("mTwistHand"));
    mTwistHand->addItem(tr("Right"), int(TwistHand::Right));
    mTwistHand->addItem(tr("Left"), int(TwistHand::Left));
    mTwistHand->setStatusTip(
        tr("Which way the rifling turns, seen from behind; the spin drifts the bullet that way"));
    mTwistHand->setAccessibleName(tr("Twist Hand"));
    bullet->addRow(tr("Twist &Hand:"), mTwistHand);
    mStability = new QLabel(this);
    mStability->setObjectName(QStringLiteral("mStability"));
    mStability->setWordWrap(true);
    column->addWidget(mStability);

    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    mRefusal->setTextFormat(Qt::RichText);
    column->addWidget(mRefusal);
    auto *fitRow = new QHBoxLayout;
    auto *fit = new QPushButton(tr("Fit to a &Measurement\u2026"), this);
    fit->setObjectName(QStringLiteral("mFitMeasurement"));
    fit->setStatusTip(
        tr("Find the form factor or coefficient from a speed or a group's height you measured"));
    fitRow->addWidget(fit);
    fitRow->addStretch(1);
    column->addLayout(fitRow);
    column->addStretch(1);
    connect(fit, &QPushButton::clicked, this, &PointMassWindow::showFit);

    // activated comes only from the user's choice, so the index that showFields sets does not
    // return here as a new one.
    connect(mDragTable, &QComboBox::activated, this, [this](int index) {
        const auto function = DragFunction(mDragTable->itemData(index).toInt());
        // Choosing the table already in use leaves the document, and any refusal on show, alone.
        if (function == mDocument.shot().mDragFunction)
            return;
        mRefusal->clear();
        mDocument.setDragFunction(function);
    });
    connect(mTwistHand, &QComboBox::activated, this, [this](int index) {
        mDocument.setTwistHand(TwistHand(mTwistHand->itemData(index).toInt()));
    });
    connect(&mDocument, &ShotDocument::changed, this, &PointMassWindow::showFields);
    // A change of units alters a bullet's labels and tips as well as the numbers, so both are
    // written again.
    connect(&mDocument, &ShotDocument::unitsChanged, this, [this] {
        showBulletUnits();
        showFields();
    });
    // The fields are empty and all enabled until this first call.
    showFields();
}

PointMassWindow::~PointMassWindow()
{
    // Destroying the window while a field has the focus finishes its editing;
    // by then this object is only a QWidget, so the handlers must not run.
    for (const auto &[parameter, edit] : mEdits)
        disconnect(edit, nullptr, this, nullptr);
}

QLineEdit *PointMassWindow::edit(Parameter parameter) const
{
    for (const auto &[shown, edit] : mEdits)
        if (shown == parameter)
            return edit;
    // No field here shows the parameter. The callers in this class use the result untested, so
    // they may ask only for parameters that the constructor made a field for.
    return nullptr;
}

void PointMassWindow::showFit()
{
    // Made when first asked for and kept. Connecting it in here, once, keeps one chosen number
    // from being entered several times.
    if (!mFit) {
        mFit = new FitDialog(mDocument, this);
        connect(mFit, &FitDialog::knobChosen, this, &PointMassWindow::enterFitted);
    }
    // Runs at each opening, since the dialog is the same one as last time.
    mFit->forget();
    mFit->show();
    // The dialog may be open already, behind another window; show alone would not bring it
    // forward.
    mFit->raise();
    mFit->activateWindow();
}

void PointMassWindow::enterFitted(double value)
{
    // The member of Shot that scales the drag under the table now in use. Comparing member
    // pointers finds its row in the parameter table, and so its field; every knob dragKnob can
    // name must be listed there.
    const double Shot::*knob = dragKnob(mDocument.shot()).member;
    const auto row = std::find_if(parameterFields().cbegin(), parameterFields().cend(),
        [knob](const ParameterField &field) { return field.member == knob; });
    QLineEdit *knobEdit = edit(row->parameter);
    // A fitted 0.98765 is entered as 0.988, and that is the number stored.
    knobEdit->setText(fixedText(value, kKnobDecimals));
    // setText clears the modified mark that typing would leave. Without it the number would not
    // count as an edit and would not be stored.
    knobEdit->setModified(true);
    fieldEdited(row->parameter);
}

void PointMassWindow::showBulletUnits()
{
    for (const auto &[parameter, shown] : mEdits) {
        const ParameterField &field = parameterField(parameter);
        // The other fields keep the labels they were built with.
        if (field.takenBy != TakenBy::Bullet)
            continue;
        setFieldUnit(shown, unitSymbol(field.quantity, mDocument.units()));
        shown->setStatusTip(parameterStatusTip(parameter, mDocument.units()));
    }
}

void PointMassWindow::fieldEdited(Parameter parameter)
{
    // A bullet's value left empty is not given.
    const bool optional = parameterField(parameter).takenBy == TakenBy::Bullet;
    const ValidatedField cycle {
        [this, parameter, optional](const QString &text) -> Outcome<double> {
            // Spaces alone count as empty. In a field that is not a bullet's, empty text goes on
            // to parse like any other.
            if (optional && text.trimmed().isEmpty())
                return kNotGiven;
            return mDocument.parse(parameter, text);
        },
        [this, parameter](double accepted) {
            // Cleared for an unchanged value too, since the entry was valid.
            mRefusal->clear();
            // Leaving a setting as it was stores nothing.
            if (accepted != mDocument.shown(parameter))
                mDocument.store(parameter, accepted);
        },
        [this](const QString &refusal) { mRefusal->setText(errorLine(refusal)); },
        [this] { showFields(); },
    };
    cycle.editingFinished(*edit(parameter));
}

// Writes the whole form from the document, so it can run after any change and in any state, and
// also puts back the old text after a refused entry.
void PointMassWindow::showFields()
{
    const Shot &settings = mDocument.shot();
    const bool pointMass = settings.mModel == BallisticModel::PointMass;
    mModelNote->setText(pointMass
            ? tr("These settings apply at the next FIRE!.")
            : tr("The classic model uses none of these settings; choose Data > Point-Mass Model "
                 "to fly with them."));
    const bool sphere = settings.mDragFunction == DragFunction::Sphere;
    // The row is found by the number it carries, not by its place in the list.
    mDragTable->setCurrentIndex(mDragTable->findData(int(settings.mDragFunction)));
    for (const auto &[parameter, shown] : mEdits) {
        // The mark for a value not given counts only in a bullet's fields; elsewhere the same
        // number is a value like any other and is shown. The test is on the stored number, before
        // any conversion to the document's units.
        const bool given = settings.*parameterField(parameter).member != kNotGiven
            || parameterField(parameter).takenBy != TakenBy::Bullet;
        // Empty text stands for a value not given, just as fieldEdited reads it.
        shown->setText(given
                ? fixedText(mDocument.shown(parameter), shownDecimals(parameter, mDocument.units()))
                : QString());
        // Disabled, not emptied: with a round ball a bullet's numbers stay in sight but cannot be
        // edited.
        if (parameterField(parameter).takenBy == TakenBy::Bullet)
            shown->setEnabled(!sphere);
    }
    // The sphere's drag is scaled by the form factor; a bullet's table by its
    // coefficient.
    edit(Parameter::FormFactor)->setEnabled(sphere);
    // So just one of the two can be edited, whichever table is chosen.
    edit(Parameter::BallisticCoefficient)->setEnabled(!sphere);
    mClock->setText(windWords(settings.mWindDirection));
    mTwistHand->setCurrentIndex(mTwistHand->findData(int(settings.mTwistHand)));
    mTwistHand->setEnabled(!sphere);
    // The round ball comes first, because its twist fields are disabled and asking for a twist
    // would be no use. The request for length and twist appears only under the point-mass model.
    // With a twist given, or under the classic model, the line comes from stabilityLine.
    if (sphere)
        mStability->setText(tr("A round ball needs no spin to fly point first; a bullet's length "
                               "and twist go with G1 or G7."));
    else if (!settings.hasTwist() && pointMass)
        mStability->setText(
            tr("Give the bullet's length and the twist for its stability and spin drift."));
    else
        mStability->setText(stabilityLine(settings, mDocument.units(), Wording::Reader));
}
