#include "pointblankwindow.h"

#include "errorline.h"
#include "fixedpoint.h"

#include "parameters.h"
#include "pointblanksentences.h"
#include "unitfield.h"
#include "validatedfield.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kFootPounds = QStringLiteral("ft\u00b7lb");

} // namespace

PointBlankWindow::PointBlankWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), mZone(vitalZoneField().initial),
      mMinimumEnergy(minimumEnergyField().initial)
{
    setObjectName(QStringLiteral("pointBlankWindow"));
    setWindowTitle(QStringLiteral("Point-Blank Range"));

    auto *column = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    column->addLayout(fields);
    mEditZone = addUnitField(this, fields, QStringLiteral("Vital Zone:"), QStringLiteral("in"),
        QStringLiteral("Height of the vital zone, in inches"), "mEditZone");
    mEditEnergy = addUnitField(this, fields, QStringLiteral("Minimum Energy:"), kFootPounds,
        QStringLiteral("Least energy the ball must keep, in foot-pounds; 0 for none"),
        "mEditEnergy");

    mRefusal = new QLabel(this);
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    mRefusal->setTextFormat(Qt::RichText);
    column->addWidget(mRefusal);
    mSentences = new QLabel(this);
    mSentences->setObjectName(QStringLiteral("mSentences"));
    mSentences->setTextFormat(Qt::PlainText);
    mSentences->setWordWrap(true);
    mSentences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mSentences->setMinimumWidth(360);
    column->addWidget(mSentences, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    mUseSightIn = new QPushButton(QStringLiteral("&Use This Sight-In"), this);
    mUseSightIn->setObjectName(QStringLiteral("mUseSightIn"));
    mUseSightIn->setStatusTip(QStringLiteral("Enter the best sight-in as the sighting distance"));
    buttons->addWidget(mUseSightIn);
    mShowOnChart = new QPushButton(QStringLiteral("Show on &Chart"), this);
    mShowOnChart->setObjectName(QStringLiteral("mShowOnChart"));
    mShowOnChart->setStatusTip(
        QStringLiteral("Open the trajectory chart to a little beyond the far limit"));
    buttons->addWidget(mShowOnChart);
    column->addLayout(buttons);

    connect(mEditZone, &QLineEdit::editingFinished, this,
        [this] { fieldEdited(mEditZone, vitalZoneField(), mZone); });
    connect(mEditEnergy, &QLineEdit::editingFinished, this,
        [this] { fieldEdited(mEditEnergy, minimumEnergyField(), mMinimumEnergy); });
    connect(mUseSightIn, &QPushButton::clicked, this, [this] {
        if (mResult.best)
            emit sightInChosen(mResult.best->sightIn);
    });
    connect(mShowOnChart, &QPushButton::clicked, this, [this] {
        // A tenth and a half beyond the far limit, up to a round ten yards,
        // so that the band ends inside the chart with the fall after it.
        if (mResult.best)
            emit chartAsked(mShot, int(std::ceil(mResult.best->farLimit * 1.15 / 10)) * 10);
    });
    showFields();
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

void PointBlankWindow::setParameters(const Shot &parameters)
{
    mShot = parameters;
    mShot.computeTrajectory();
    analyse();
}

void PointBlankWindow::fieldEdited(QLineEdit *edit, const AnalysisField &field, double &value)
{
    const ValidatedField cycle {
        [&field](const QString &text) { return parseEntry(field.rule, text); },
        [this, &value](double accepted) {
            value = accepted;
            mRefusal->clear();
            analyse();
            if (isVisible())
                emit vitalZoneShown(mZone);
        },
        [this](const QString &refusal) { mRefusal->setText(errorLine(refusal)); },
        [this] { showFields(); },
    };
    cycle.editingFinished(*edit);
}

void PointBlankWindow::showFields()
{
    mEditZone->setText(fixedText(mZone, vitalZoneField().decimals));
    mEditEnergy->setText(fixedText(mMinimumEnergy, minimumEnergyField().decimals));
}

void PointBlankWindow::analyse()
{
    mResult = analysePointBlank(mShot, mZone, mMinimumEnergy);
    mSentences->setText(pointBlankSentences(mShot, mResult, mZone, mMinimumEnergy));
    mUseSightIn->setEnabled(mResult.best.has_value());
    mShowOnChart->setEnabled(mResult.best.has_value());
    emit analysed();
}

void PointBlankWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit vitalZoneShown(mZone);
}

void PointBlankWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit vitalZoneShown(std::nullopt);
}
