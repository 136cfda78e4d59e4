/*
 * Owns the chart of fired shots, shows it in a ChartView and lets the user choose its range, clear
 * it or save it as an image. Methods that alter mChart end in chartChanged, which sets the buttons
 * and has the view redraw. The range takes a longer path: setRange only moves the combo box, whose
 * signal runs rangeChosen, and that sets the chart. Saving uses the same chart with the view's
 * look, size and pixel ratio, and reports the outcome in the status line.
 */
#include "chartwindow.h"

#include "chartfile.h"
#include "chartview.h"
#include "errorline.h"
#include "shotdocument.h"
#include "unitfields.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// The document is not kept: its units are read once here and then followed through unitsChanged.
ChartWindow::ChartWindow(const ShotDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(tr("Trajectory Chart"));
    setAccessibleName(tr("Trajectory chart window"));

    auto *column = new QVBoxLayout(this);
    mView = new ChartView(mChart, this);
    column->addWidget(mView, 1);

    auto *row = new QHBoxLayout;
    auto *rangeLabel = new QLabel(tr("&Range:"), this);
    row->addWidget(rangeLabel);
    mRange = new QComboBox(this);
    mRange->setObjectName(QStringLiteral("rangeChoice"));
    mRange->setStatusTip(tr("How far the chart shows; each panel fits what is shown"));
    // Each item carries its last yard as data. 0 stands for the whole flight and stays the first
    // item, which setUnits and setRange count on.
    mRange->addItem(tr("Whole flight"), 0);
    for (int yards : { 100, 200, 400 })
        mRange->addItem(rangeText(yards), yards);
    rangeLabel->setBuddy(mRange);
    row->addWidget(mRange);
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("statusLine"));
    mStatus->setTextFormat(Qt::RichText);
    mStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(mStatus, 1);
    mClear = new QPushButton(tr("&Clear"), this);
    mClear->setObjectName(QStringLiteral("clearButton"));
    mClear->setStatusTip(tr("Remove every shot from the chart"));
    row->addWidget(mClear);
    mSave = new QPushButton(tr("&Save Image\u2026"), this);
    mSave->setObjectName(QStringLiteral("saveImageButton"));
    mSave->setStatusTip(tr("Write the chart as a PNG, SVG or PDF file"));
    row->addWidget(mSave);
    column->addLayout(row);

    // Connected after the box is filled. Adding the first item already moves the index, and
    // rangeChosen would then reach buttons that did not exist yet.
    connect(mRange, &QComboBox::currentIndexChanged, this, &ChartWindow::rangeChosen);
    connect(mClear, &QPushButton::clicked, this, &ChartWindow::clear);
    connect(mSave, &QPushButton::clicked, this, &ChartWindow::chooseImageFile);
    connect(&document, &ShotDocument::unitsChanged, this, &ChartWindow::setUnits);
    // Besides the range texts, this gives the buttons their first state through chartChanged.
    setUnits(document.units());
}

void ChartWindow::addShot(const Shot &shot, const Flight &flight)
{
    mChart.addShot(shot, flight);
    chartChanged();
}

void ChartWindow::clear()
{
    mChart.clear();
    chartChanged();
}

void ChartWindow::setUnits(UnitSystem units)
{
    mChart.setUnits(units);
    // Starts at 1 because the first item names no distance. Only the texts are remade; the number
    // stored with each item stays.
    for (int index = 1; index < mRange->count(); ++index)
        mRange->setItemText(index, rangeText(mRange->itemData(index).toInt()));
    chartChanged();
}

QString ChartWindow::rangeText(int lastYard) const
{
    return distanceText(lastYard, mChart.units());
}

// No value means the whole flight. A range not in the list is added at its end, so 275 would
// follow 400, and asking for it again finds the same item.
void ChartWindow::setRange(std::optional<int> lastYard)
{
    int index = mRange->findData(lastYard.value_or(0));
    // 0 is in the list from the start, so a miss means that lastYard holds a value and may be
    // dereferenced.
    if (index < 0) {
        mRange->addItem(rangeText(*lastYard), *lastYard);
        index = mRange->count() - 1;
    }
    // The change of index runs rangeChosen, which passes the range on to the chart. An index that
    // is already current emits nothing.
    mRange->setCurrentIndex(index);
}

void ChartWindow::rangeChosen(int index)
{
    const int lastYard = mRange->itemData(index).toInt();
    // Turns the item's 0 back into no limit.
    mChart.setRange(lastYard > 0 ? std::optional<int>(lastYard) : std::nullopt);
    chartChanged();
}

void ChartWindow::setVitalZone(std::optional<double> zone)
{
    mChart.setVitalZone(zone);
    chartChanged();
}

// Plots the shot unless the chart's last one has the same parameters, so that asking twice does
// not draw it twice. The range is then converted from the flight's grid to that of the chart's
// units, where a result of 250.2 becomes 251.
void ChartWindow::showPointBlank(const Shot &shot, const Flight &flight, int lastYard)
{
    if (mChart.isEmpty() || !sameParameters(mChart.shots().last().parameters, shot))
        addShot(shot, flight);
    // Rounded up, so that the range still shows all that was asked.
    setRange(int(std::ceil(distanceOnGrid(lastYard, flight.mGrid, sampleGrid(mChart.units())))));
}

// To be called after each change to mChart, since the view cannot notice one by itself. An empty
// chart can be neither cleared nor saved.
void ChartWindow::chartChanged()
{
    mClear->setEnabled(!mChart.isEmpty());
    mSave->setEnabled(!mChart.isEmpty());
    mView->chartChanged();
}

bool ChartWindow::saveImage(const QString &fileName)
{
    // A view without any area falls back to its size hint, 720 by 520.
    const QSize size = mView->size().isEmpty() ? mView->sizeHint() : mView->size();
    const Outcome<void> written = writeChartFile(fileName, mChart,
        ChartLook { mView->palette(), mView->font() }, size, mView->devicePixelRatioF());
    // The status line is rich text, so the name is escaped; a part such as <b> in it would
    // otherwise be read as a tag.
    mStatus->setText(written ? tr("Chart saved as '%1'").arg(fileName.toHtmlEscaped())
                             : fileWriteFailure(fileName, written.reason()));
    return written.ok();
}

void ChartWindow::chooseImageFile()
{
    const QString png = tr("PNG image (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    const QString pdf = tr("PDF document (*.pdf)");
    // Starts as PNG, and the dialog overwrites it with the filter chosen. The extension is picked
    // by comparing it with these same translated strings.
    QString filter = png;
    QString fileName
        = QFileDialog::getSaveFileName(this, tr("Save Image"), QStringLiteral("trajectory.png"),
            QStringList { png, svg, pdf }.join(QStringLiteral(";;")), &filter);
    // An empty name means that the dialog was cancelled, so the status line keeps its text.
    if (fileName.isEmpty())
        return;
    // A name typed without a known extension takes the one the filter shows.
    if (!chartFormatFor(fileName))
        fileName += filter == svg ? QStringLiteral(".svg")
            : filter == pdf       ? QStringLiteral(".pdf")
                                  : QStringLiteral(".png");
    saveImage(fileName);
}
