#include "pointmasswindow.h"

#include "dragfit.h"
#include "errorline.h"
#include "fitdialog.h"
#include "fixedpoint.h"
#include "parameters.h"
#include "pointmasssettings.h"
#include "shotdocument.h"
#include "unitfield.h"
#include "unitfields.h"
#include "validatedfield.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The settings' rows of the parameter table, until the window is built from them.
const EntryRule &formFactorRule()
{
    return parameterRule(Parameter::FormFactor, UnitSystem::Imperial);
}
const EntryRule &ballisticCoefficientRule()
{
    return parameterRule(Parameter::BallisticCoefficient, UnitSystem::Imperial);
}
const EntryRule &shootingAngleRule()
{
    return parameterRule(Parameter::ShootingAngle, UnitSystem::Imperial);
}
const EntryRule &windDirectionRule()
{
    return parameterRule(Parameter::WindDirection, UnitSystem::Imperial);
}
const int kFormFactorDecimals = parameterField(Parameter::FormFactor).decimals;
const int kBallisticCoefficientDecimals = parameterField(Parameter::BallisticCoefficient).decimals;
const int kShootingAngleDecimals = parameterField(Parameter::ShootingAngle).decimals;
const int kWindDirectionDecimals = parameterField(Parameter::WindDirection).decimals;

// The wind's direction in words, with its clock position where it has one.
QString windWords(double windDirection)
{
    const QString clock = clockPosition(windDirection);
    QString side;
    if (windDirection == 0)
        side = QStringLiteral("a head wind");
    else if (windDirection == 90)
        side = QStringLiteral("from the right");
    else if (windDirection == 180)
        side = QStringLiteral("from behind");
    else if (windDirection == 270)
        side = QStringLiteral("from the left");
    if (clock.isEmpty())
        return side;
    return side.isEmpty() ? clock : QStringLiteral("%1, %2").arg(clock, side);
}

} // namespace

PointMassWindow::PointMassWindow(ShotDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window), mDocument(document)
{
    setObjectName(QStringLiteral("pointMassWindow"));
    setWindowTitle(QStringLiteral("Point-Mass Settings"));

    auto *column = new QVBoxLayout(this);
    mModelNote = new QLabel(this);
    mModelNote->setObjectName(QStringLiteral("mModelNote"));
    mModelNote->setWordWrap(true);
    column->addWidget(mModelNote);
    auto *fields = new QFormLayout;
    column->addLayout(fields);

    mDragTable = new QComboBox(this);
    mDragTable->setObjectName(QStringLiteral("mDragTable"));
    mDragTable->addItem(QStringLiteral("Standard sphere (round ball)"),
        QVariant::fromValue(int(DragFunction::Sphere)));
    mDragTable->addItem(QStringLiteral("G1 (flat-base bullet)"), int(DragFunction::G1));
    mDragTable->addItem(QStringLiteral("G7 (boat-tail bullet)"), int(DragFunction::G7));
    mDragTable->setStatusTip(QStringLiteral("The drag table the point-mass model flies with"));
    mDragTable->setAccessibleName(QStringLiteral("Drag Table"));
    fields->addRow(QStringLiteral("Drag &Table:"), mDragTable);
    mEditFormFactor = addUnitField(this, fields, QStringLiteral("&Form Factor:"), QString(),
        QStringLiteral("Scales the sphere's drag, %1").arg(acceptedValues(formFactorRule())),
        "mEditFormFactor");
    mEditBallisticCoefficient = addUnitField(this, fields,
        QStringLiteral("&Ballistic Coefficient:"), QStringLiteral("lb/in\u00b2"),
        QStringLiteral("The bullet maker's G1 or G7 coefficient, %1")
            .arg(acceptedValues(ballisticCoefficientRule())),
        "mEditBallisticCoefficient");
    mEditShootingAngle = addUnitField(this, fields, QStringLiteral("Shooting &Angle:"),
        QStringLiteral("\u00b0"),
        QStringLiteral("Degrees up (positive) or down (negative), %1; sighted in on level ground")
            .arg(acceptedValues(shootingAngleRule())),
        "mEditShootingAngle");
    mEditWindDirection
        = addUnitField(this, fields, QStringLiteral("&Wind From:"), QStringLiteral("\u00b0"),
            QStringLiteral("Where the wind blows from, clockwise from the target, %1")
                .arg(acceptedValues(windDirectionRule())),
            "mEditWindDirection");
    mClock = new QLabel(this);
    mClock->setObjectName(QStringLiteral("mClock"));
    fields->addRow(QString(), mClock);
    auto *legend = new QLabel(QStringLiteral("0 = 12 o'clock, a head wind; 90 = 3 o'clock, from "
                                             "the right; 180 = 6 o'clock, from behind; 270 = 9 "
                                             "o'clock, from the left"),
        this);
    legend->setWordWrap(true);
    column->addWidget(legend);

    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    mRefusal->setTextFormat(Qt::RichText);
    column->addWidget(mRefusal);
    auto *fitRow = new QHBoxLayout;
    auto *fit = new QPushButton(QStringLiteral("Fit to a &Measurement\u2026"), this);
    fit->setObjectName(QStringLiteral("mFitMeasurement"));
    fit->setStatusTip(QStringLiteral(
        "Find the form factor or coefficient from a speed or a group's height you measured"));
    fitRow->addWidget(fit);
    fitRow->addStretch(1);
    column->addLayout(fitRow);
    column->addStretch(1);
    connect(fit, &QPushButton::clicked, this, &PointMassWindow::showFit);

    connect(mDragTable, &QComboBox::activated, this, [this](int index) {
        const auto function = DragFunction(mDragTable->itemData(index).toInt());
        if (function == mDocument.shot().mDragFunction)
            return;
        mRefusal->clear();
        mDocument.setDragFunction(function);
    });
    connect(mEditFormFactor, &QLineEdit::editingFinished, this,
        [this] { fieldEdited(mEditFormFactor, formFactorRule(), &Shot::mFormFactor); });
    connect(mEditBallisticCoefficient, &QLineEdit::editingFinished, this, [this] {
        fieldEdited(
            mEditBallisticCoefficient, ballisticCoefficientRule(), &Shot::mBallisticCoefficient);
    });
    connect(mEditShootingAngle, &QLineEdit::editingFinished, this,
        [this] { fieldEdited(mEditShootingAngle, shootingAngleRule(), &Shot::mShootingAngle); });
    connect(mEditWindDirection, &QLineEdit::editingFinished, this,
        [this] { fieldEdited(mEditWindDirection, windDirectionRule(), &Shot::mWindDirection); });
    connect(&mDocument, &ShotDocument::changed, this, &PointMassWindow::showFields);
    showFields();
}

PointMassWindow::~PointMassWindow()
{
    // Destroying the window while a field has the focus finishes its editing;
    // by then this object is only a QWidget, so the handlers must not run.
    for (QLineEdit *edit :
        { mEditFormFactor, mEditBallisticCoefficient, mEditShootingAngle, mEditWindDirection })
        disconnect(edit, nullptr, this, nullptr);
}

void PointMassWindow::showFit()
{
    if (!mFit) {
        mFit = new FitDialog(mDocument, this);
        connect(mFit, &FitDialog::knobChosen, this, &PointMassWindow::enterFitted);
    }
    mFit->forget();
    mFit->show();
    mFit->raise();
    mFit->activateWindow();
}

void PointMassWindow::enterFitted(double value)
{
    const DragKnob &knob = dragKnob(mDocument.shot());
    QLineEdit *edit
        = knob.member == &Shot::mFormFactor ? mEditFormFactor : mEditBallisticCoefficient;
    edit->setText(fixedText(value, kBallisticCoefficientDecimals));
    edit->setModified(true);
    fieldEdited(edit, knob.rule, knob.member);
}

void PointMassWindow::fieldEdited(QLineEdit *edit, const EntryRule &rule, double Shot::*member)
{
    const ValidatedField cycle {
        [&rule](const QString &text) { return parseEntry(rule, text); },
        [this, member](double accepted) {
            mRefusal->clear();
            mDocument.setPointMassValue(member, accepted);
        },
        [this](const QString &refusal) { mRefusal->setText(errorLine(refusal)); },
        [this] { showFields(); },
    };
    cycle.editingFinished(*edit);
}

void PointMassWindow::showFields()
{
    const Shot &settings = mDocument.shot();
    const bool pointMass = settings.mModel == BallisticModel::PointMass;
    mModelNote->setText(pointMass
            ? QStringLiteral("These settings apply at the next FIRE!.")
            : QStringLiteral("The classic model uses none of these settings; choose Data > "
                             "Point-Mass Model to fly with them."));
    const bool sphere = settings.mDragFunction == DragFunction::Sphere;
    mDragTable->setCurrentIndex(mDragTable->findData(int(settings.mDragFunction)));
    mEditFormFactor->setText(fixedText(settings.mFormFactor, kFormFactorDecimals));
    mEditFormFactor->setEnabled(sphere);
    mEditBallisticCoefficient->setText(
        fixedText(settings.mBallisticCoefficient, kBallisticCoefficientDecimals));
    mEditBallisticCoefficient->setEnabled(!sphere);
    mEditShootingAngle->setText(fixedText(settings.mShootingAngle, kShootingAngleDecimals));
    mEditWindDirection->setText(fixedText(settings.mWindDirection, kWindDirectionDecimals));
    mClock->setText(windWords(settings.mWindDirection));
}
