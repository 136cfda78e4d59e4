/*
 * Builds range cards from the document's shot and shows, prints and saves them. Edits in the boxes
 * go through settingsChanged, which checks the distances, copies the boxes into mSettings and
 * calls redraw; a change of the shot goes through shotChanged, which redraws only while the
 * distances pass. Both end in redraw, which flies the shot, rebuilds mCard and paints the preview.
 * Print and save work from that same mCard, so they put out the card in view. A switch of units
 * must run showUnits before the redraw, because it refills the zone and energy that the card is
 * made from.
 */
#include "rangecarddialog.h"

#include "errorline.h"
#include "parameters.h"
#include "quantity.h"
#include "rangecardfile.h"
#include "rangecardpainter.h"
#include "shotdocument.h"
#include "typednumber.h"
#include "unitfield.h"
#include "unitfields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The preview shows the page at one pixel to the point, about its printed
// size on a desktop screen.
constexpr int kPointsPerInch = 72;

// Shows a field of the point-blank summary by the analysis' rule in the
// units, with the value, silently.
void showAnalysisField(
    QDoubleSpinBox *box, const AnalysisField &field, const QString &unit, double value)
{
    // With signals on, a value put here by the program would reach the handlers that record what
    // the user typed, and a converted number would then pass for a typed one.
    const QSignalBlocker quiet(box);
    // Decimals come first, then the range, then the value: the box rounds its limits and its value
    // to the decimals in force and clamps the value to the range in force, so the old units'
    // settings could alter the new number.
    box->setDecimals(field.decimals);
    box->setRange(field.rule.lower, field.rule.upper);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" ") + unit);
}

QDoubleSpinBox *analysisBox(
    QWidget *parent, const AnalysisField &field, const QString &unit, const char *name)
{
    auto *box = new TypedNumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The C locale keeps the decimal point a point whatever the system's language.
    box->setLocale(QLocale::c());
    showAnalysisField(box, field, unit, field.initial);
    // Without tracking, valueChanged waits for Enter, a step or the loss of focus, so the shot is
    // not flown again for each digit typed.
    box->setKeyboardTracking(false);
    return box;
}

// The value of a summary's field in the units: as the user typed it in
// those units, else the units' first value if the user typed none or the
// first value of the units typed in, else the same height or energy.
template <typename Convert>
double inUnits(const std::optional<TypedValue> &typed, UnitSystem units,
    const AnalysisField &(*field)(UnitSystem), Convert converted)
{
    // Going back to the units typed in gives the typed number itself: a 5 typed in imperial units
    // is still 5 after a visit to metric, with no rounding from two conversions.
    if (typed && typed->units == units)
        return typed->value;
    // A typed value equal to its units' first value counts as untouched, so it becomes the other
    // units' first value instead of a conversion of it. The order of the tests matters, since
    // typed is dereferenced only once it is known to be set.
    if (!typed || typed->value == field(typed->units).initial)
        return field(units).initial;
    return converted(*typed);
}

} // namespace

// The paper is picked from the system's locale once, here; the print dialog may settle on another
// for a single print without changing mPaper.
RangeCardDialog::RangeCardDialog(const ShotDocument &document, QWidget *parent)
    : QDialog(parent), mDocument(document), mPaper(cardPaperFor(QLocale()))
{
    setObjectName(QStringLiteral("rangeCardDialog"));
    setWindowTitle(tr("Range Card"));
    setModal(false);

    auto *column = new QVBoxLayout(this);
    auto *settings = new QHBoxLayout;
    column->addLayout(settings);
    auto *distances = new QFormLayout;
    settings->addLayout(distances);
    const CardDistances initial;
    mFrom = distanceBox(this, initial.from, kCardMaxDistance, "mFrom");
    mTo = distanceBox(this, initial.to, kCardMaxDistance, "mTo");
    mStep = distanceBox(this, initial.step, kCardMaxDistance, "mStep");
    auto *range = new QHBoxLayout;
    addInSentence(this, range, tr("%1 to %2 every %3"), { mFrom, mTo, mStep });
    distances->addRow(tr("&Distances:"), range);
    // The row's field is a layout, which cannot take the focus, so the label's shortcut has to be
    // pointed at a box by hand. The cast holds because addRow makes a QLabel from the text.
    static_cast<QLabel *>(distances->labelForField(range))->setBuddy(mFrom);

    mClickUnit = new QComboBox(this);
    mClickUnit->setObjectName(QStringLiteral("mClickUnit"));
    // This entry has no data, so currentData() is invalid while it is chosen, and that is how the
    // handlers recognise a card without clicks. The other entries carry their ClickUnit as an int.
    mClickUnit->addItem(tr("No clicks"));
    mClickUnit->addItem(clickUnitLabel(ClickUnit::Moa), int(ClickUnit::Moa));
    mClickUnit->addItem(clickUnitLabel(ClickUnit::Mil), int(ClickUnit::Mil));
    mClickValue = new TypedNumberBox(this);
    mClickValue->setObjectName(QStringLiteral("mClickValue"));
    mClickValue->setLocale(QLocale::c());
    mClickValue->setDecimals(3);
    mClickValue->setRange(clickRule(Click().unit).lower, clickRule(Click().unit).upper);
    mClickValue->setSingleStep(0.05);
    mClickValue->setValue(Click().value);
    mClickValue->setKeyboardTracking(false);
    // The list starts on its first entry, the one without clicks, so there is no value to edit
    // yet.
    mClickValue->setEnabled(false);
    auto *click = new QHBoxLayout;
    click->addWidget(mClickValue);
    click->addWidget(mClickUnit);
    distances->addRow(tr("&Click:"), click);
    static_cast<QLabel *>(distances->labelForField(click))->setBuddy(mClickValue);
    auto *summary = new QFormLayout;
    // The zone and energy boxes are made in imperial units, and showUnits at the end of the
    // constructor puts them in the document's.
    settings->addLayout(summary);
    mZone = analysisBox(
        this, vitalZoneField(), unitSymbol(Quantity::Length, UnitSystem::Imperial), "mZone");
    summary->addRow(tr("&Vital zone:"), mZone);
    mEnergy = analysisBox(
        this, minimumEnergyField(), unitSymbol(Quantity::Energy, UnitSystem::Imperial), "mEnergy");
    summary->addRow(tr("Minimum &energy:"), mEnergy);
    settings->addStretch(1);

    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("mMessage"));
    mMessage->setTextFormat(Qt::RichText);
    column->addWidget(mMessage);

    mPreview = new QLabel(this);
    mPreview->setObjectName(QStringLiteral("mPreview"));
    mPreview->setAlignment(Qt::AlignCenter);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(mPreview);
    // The label grows to fill the view, which lets a small page sit centred, while a larger page
    // scrolls.
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(660, 520);
    column->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open after a click; only Close rejects it.
    mPrint = buttons->addButton(tr("&Print\u2026"), QDialogButtonBox::ActionRole);
    mPrint->setObjectName(QStringLiteral("mPrint"));
    mSave = buttons->addButton(tr("&Save\u2026"), QDialogButtonBox::ActionRole);
    mSave->setObjectName(QStringLiteral("mSave"));
    column->addWidget(buttons);

    for (QSpinBox *box : { mFrom, mTo, mStep })
        connect(box, &QSpinBox::valueChanged, this, &RangeCardDialog::settingsChanged);
    for (QDoubleSpinBox *box : { mClickValue, mZone, mEnergy })
        connect(box, &QDoubleSpinBox::valueChanged, this, &RangeCardDialog::settingsChanged);
    // Only the user changes them with their signals on.
    connect(mZone, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        mZoneTyped = TypedValue { value, mDocument.units() };
    });
    connect(mEnergy, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        mEnergyTyped = TypedValue { value, mDocument.units() };
    });
    connect(mClickUnit, &QComboBox::currentIndexChanged, this, [this] {
        // A new unit starts from its usual click.
        const QVariant unit = mClickUnit->currentData();
        mClickValue->setEnabled(unit.isValid());
        if (unit.isValid()) {
            // The value changes silently so that the choice of a unit leads to one redraw, by the
            // call below, and not two. Choosing mil sets 0.1, choosing MOA sets the default
            // Click's value.
            const QSignalBlocker quiet(mClickValue);
            mClickValue->setValue(ClickUnit(unit.toInt()) == ClickUnit::Moa ? Click().value : 0.1);
        }
        settingsChanged();
    });
    connect(mPrint, &QPushButton::clicked, this, &RangeCardDialog::print);
    connect(mSave, &QPushButton::clicked, this, &RangeCardDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&mDocument, &ShotDocument::changed, this, &RangeCardDialog::shotChanged);
    connect(&mDocument, &ShotDocument::unitsChanged, this, [this] {
        showUnits();
        shotChanged();
    });
    // The boxes must be in the document's units before the distances are checked in them;
    // settingsChanged then draws the first card.
    showUnits();
    settingsChanged();
}

RangeCardDialog::~RangeCardDialog()
{
    // Destroying the dialog while a box has the focus finishes its editing;
    // by then this object is only a QWidget, so the boxes' handlers must not
    // run.
    for (QObject *box : std::initializer_list<QObject *> {
             mFrom, mTo, mStep, mClickValue, mClickUnit, mZone, mEnergy })
        disconnect(box, nullptr, this, nullptr);
}

// The name and notes are stored even while the distances are refused, and appear with the next
// card drawn.
void RangeCardDialog::setLoad(const QString &loadName, const QString &notes)
{
    mSettings.loadName = loadName;
    mSettings.notes = notes;
    shotChanged();
}

void RangeCardDialog::shotChanged()
{
    // Refused distances leave the message and the empty preview as settingsChanged set them. The
    // check is repeated in the units of now, since the same numbers may pass in one system and not
    // in the other.
    if (checkCardDistances(typedDistances(), mDocument.units()))
        redraw();
}

CardDistances RangeCardDialog::typedDistances() const
{
    return { mFrom->value(), mTo->value(), mStep->value() };
}

void RangeCardDialog::showUnits()
{
    // The distances keep their numbers, which are round in either unit.
    const UnitSystem units = mDocument.units();
    for (QSpinBox *box : { mFrom, mTo, mStep })
        box->setSuffix(QStringLiteral(" ") + unitSymbol(Quantity::Distance, units));
    // The typed value goes through its stored form, read in the units it was typed in, and from
    // there to the units to show.
    const auto height = [units](const TypedValue &typed) {
        return shownAs(Quantity::Length, storedZone(typed.value, typed.units), units);
    };
    const auto energy = [units](const TypedValue &typed) {
        return shownAs(Quantity::Energy, storedEnergy(typed.value, typed.units), units);
    };
    showAnalysisField(mZone, vitalZoneField(units), unitSymbol(Quantity::Length, units),
        inUnits(mZoneTyped, units, &vitalZoneField, height));
    showAnalysisField(mEnergy, minimumEnergyField(units), unitSymbol(Quantity::Energy, units),
        inUnits(mEnergyTyped, units, &minimumEnergyField, energy));
    // The boxes were filled silently, so settingsChanged did not run and the settings have to be
    // brought up to date here.
    mSettings.zone = mZone->value();
    mSettings.minimumEnergy = mEnergy->value();
}

void RangeCardDialog::settingsChanged()
{
    const CardDistances distances = typedDistances();
    const Outcome<void> checked = checkCardDistances(distances, mDocument.units());
    // Both buttons follow the check, so an empty card can be neither printed nor saved.
    mPrint->setEnabled(bool(checked));
    mSave->setEnabled(bool(checked));
    if (!checked) {
        // No card is in view: one of other distances would pass for these.
        QString reason = checked.reason();
        reason[0] = reason[0].toUpper();
        mMessage->setText(errorLine(reason));
        // The emptied card still carries the document's units for callers of card().
        mCard = RangeCard {};
        mCard.units = mDocument.units();
        mPreview->clear();
        return;
    }
    mMessage->clear();
    // The distances enter the settings only after passing the check, so redraw works from accepted
    // ones.
    mSettings.distances = distances;
    const QVariant unit = mClickUnit->currentData();
    mSettings.zone = mZone->value();
    mSettings.minimumEnergy = mEnergy->value();
    mSettings.click = unit.isValid()
        ? std::optional(Click { mClickValue->value(), ClickUnit(unit.toInt()) })
        : std::nullopt;
    redraw();
}

void RangeCardDialog::redraw()
{
    // The date is taken at each redraw, so a dialog left open overnight dates its next card by the
    // new day.
    mSettings.date = QDate::currentDate();
    mCard = makeRangeCard(mDocument.shot(), mDocument.flyNow(), mSettings, mDocument.units());
    const QSizeF page = rangeCardPage(mCard, mPaper, font());
    const double ratio = devicePixelRatioF();
    // The image has device pixels while the painter works in points: a page of 612 by 792 points
    // at a ratio of 2 gives 1224 by 1584 pixels, and setDevicePixelRatio scales the drawing to
    // match.
    QImage image((page * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRangeCard(painter, mCard, page, font());
    // The painter must let go of the image before it is converted to a pixmap.
    painter.end();
    mPreview->setPixmap(QPixmap::fromImage(image));
}

Outcome<void> RangeCardDialog::saveTo(const QString &fileName) const
{
    return writeRangeCardFile(fileName, mCard, mPaper, font());
}

void RangeCardDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(mPaper);
    printer.setPageOrientation(rangeCardOrientation(mCard, mPaper, font()));
    // With the full page the origin is the paper's corner, not the margins', which agrees with the
    // fullRect size passed to the painting below.
    printer.setFullPage(true);
    printer.setDocName(mCard.title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Drawn in points on whatever paper the dialog settled on.
    QPainter painter(&printer);
    // Device dots per point: a printer at 1200 dots per inch gives 1200 / 72, about 16.7.
    const double scale = double(printer.resolution()) / kPointsPerInch;
    painter.scale(scale, scale);
    paintRangeCard(
        painter, mCard, printer.pageLayout().fullRect(QPageLayout::Point).size(), font());
}

void RangeCardDialog::save()
{
    QString filter;
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save Range Card"),
        QStringLiteral("range-card.pdf"),
        tr("PDF (*.pdf);;SVG image (*.svg);;PNG image (*.png);;Rows, tab-separated (*.tsv)"),
        &filter);
    if (fileName.isEmpty())
        return;
    // A name typed without an extension takes the chosen type's.
    if (!cardFormatFor(fileName))
        fileName += filter.section(QLatin1Char('*'), 1).chopped(1);
    // The message label reads rich text, so the file name is escaped to show characters such as <
    // and & as they are.
    if (const Outcome<void> saved = saveTo(fileName); !saved)
        mMessage->setText(fileWriteFailure(fileName, saved.reason()));
    else
        mMessage->setText(tr("Saved %1").arg(fileName.toHtmlEscaped()));
}
