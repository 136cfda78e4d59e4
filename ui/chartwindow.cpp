#include "chartwindow.h"

#include "chartfile.h"
#include "chartpainter.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kEmptyText = QStringLiteral("Each shot fired with FIRE! is plotted here.");

} // namespace

ChartView::ChartView(const TrajectoryChart &chart, QWidget *parent) : QWidget(parent), mChart(chart)
{
    setObjectName(QStringLiteral("chartView"));
    setMouseTracking(true);
    // The chart fills every pixel, so nothing need be painted under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
    setAccessibleName(QStringLiteral("Trajectory chart"));
    setAccessibleDescription(mChart.description());
}

ChartView::~ChartView() = default;

QSize ChartView::sizeHint() const
{
    return { 720, 520 };
}

void ChartView::chartChanged()
{
    dropLayout();
    setAccessibleDescription(mChart.description());
    update();
}

void ChartView::dropLayout()
{
    mPainter.reset();
}

const ChartPainter &ChartView::chartPainter() const
{
    if (!mPainter)
        mPainter = std::make_unique<ChartPainter>(
            mChart, ChartLook { palette(), font() }, QRectF(rect()), this);
    return *mPainter;
}

QStringList ChartView::readout() const
{
    if (!mMouse)
        return {};
    const std::optional<int> yard = chartPainter().yardAt(*mMouse);
    return yard ? chartPainter().readout(*yard) : QStringList();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mChart.isEmpty()) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, kEmptyText);
        return;
    }
    const ChartPainter &layout = chartPainter();
    const qreal ratio = devicePixelRatioF();
    if (mBackdrop.devicePixelRatio() != ratio || !mBackdropLayout
        || !layout.sameBackdrop(*mBackdropLayout)) {
        mBackdrop = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        mBackdrop.setDevicePixelRatio(ratio);
        // Text on it is sized as on this widget.
        mBackdrop.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        mBackdrop.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QPainter backdrop(&mBackdrop);
        layout.paintBackdrop(backdrop);
        mBackdropLayout = std::make_unique<ChartPainter>(layout);
    }
    ChartPainter::drawImageInPieces(painter, mBackdrop);
    layout.paintShots(painter);
    if (mMouse)
        chartPainter().paintReadout(painter, *mMouse);
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    mMouse = event->position();
    update();
}

void ChartView::leaveEvent(QEvent *)
{
    mMouse.reset();
    update();
}

void ChartView::resizeEvent(QResizeEvent *)
{
    dropLayout();
}

void ChartView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange) {
        dropLayout();
        update();
    }
    QWidget::changeEvent(event);
}

ChartWindow::ChartWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(QStringLiteral("Trajectory Chart"));
    setAccessibleName(QStringLiteral("Trajectory chart window"));

    auto *column = new QVBoxLayout(this);
    mView = new ChartView(mChart, this);
    column->addWidget(mView, 1);

    auto *row = new QHBoxLayout;
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("statusLine"));
    mStatus->setTextFormat(Qt::RichText);
    mStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(mStatus, 1);
    mClear = new QPushButton(QStringLiteral("&Clear"), this);
    mClear->setObjectName(QStringLiteral("clearButton"));
    mClear->setStatusTip(QStringLiteral("Remove every shot from the chart"));
    row->addWidget(mClear);
    mSave = new QPushButton(QStringLiteral("&Save Image\u2026"), this);
    mSave->setObjectName(QStringLiteral("saveImageButton"));
    mSave->setStatusTip(QStringLiteral("Write the chart as a PNG, SVG or PDF file"));
    row->addWidget(mSave);
    column->addLayout(row);

    connect(mClear, &QPushButton::clicked, this, &ChartWindow::clear);
    connect(mSave, &QPushButton::clicked, this, &ChartWindow::chooseImageFile);
    chartChanged();
}

void ChartWindow::addShot(const Shot &flown)
{
    mChart.addShot(flown);
    chartChanged();
}

void ChartWindow::clear()
{
    mChart.clear();
    chartChanged();
}

void ChartWindow::chartChanged()
{
    mClear->setEnabled(!mChart.isEmpty());
    mSave->setEnabled(!mChart.isEmpty());
    mView->chartChanged();
}

bool ChartWindow::saveImage(const QString &fileName)
{
    const QSize size = mView->size().isEmpty() ? mView->sizeHint() : mView->size();
    const QString reason = writeChartFile(fileName, mChart,
        ChartLook { mView->palette(), mView->font() }, size, mView->devicePixelRatioF());
    const bool written = reason.isEmpty();
    const QString name = fileName.toHtmlEscaped();
    mStatus->setText(written ? QStringLiteral("Chart saved as '%1'").arg(name)
                             : QStringLiteral("<b>Error</b> Could not write '%1': %2")
                                   .arg(name, reason.toHtmlEscaped()));
    return written;
}

void ChartWindow::chooseImageFile()
{
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    const QString pdf = QStringLiteral("PDF document (*.pdf)");
    QString filter = png;
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Save Image"),
        QStringLiteral("trajectory.png"), QStringList { png, svg, pdf }.join(QStringLiteral(";;")),
        &filter);
    if (fileName.isEmpty())
        return;
    // A name typed without a known extension takes the one the filter shows.
    if (!chartFormatFor(fileName))
        fileName += filter == svg ? QStringLiteral(".svg")
            : filter == pdf       ? QStringLiteral(".pdf")
                                  : QStringLiteral(".png");
    saveImage(fileName);
}
