/*
 * Builds the About dialog as one column: a title, a form of facts and the full licence text. The
 * constructor reads the licence from the compiled-in resource and uses it twice, its first line as
 * the licence's name and the whole as the scrolling text. The other facts are fixed at
 * construction, but the load book's path stays blank until setLoadBookPath fills the label kept in
 * mLoadBook.
 */
#include "aboutdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Makes one value label for the form, owned by the parent. Without a text it starts empty, to be
// filled later.
QLabel *newValue(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Paths are for copying into a file manager or a backup.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text, so that a path holding < or & is shown as it is and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Vellaro Simulator"));

    QFile licenceFile(QStringLiteral(":/LICENSE"));
    // Text mode turns CRLF line ends into single newlines, which the split for the licence's name
    // relies on.
    licenceFile.open(QIODevice::ReadOnly | QIODevice::Text);
    const QString licence = QString::fromUtf8(licenceFile.readAll());

    auto *column = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Vellaro Simulator"), this);
    title->setObjectName(QStringLiteral("aboutTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Scales the font the label already has: 10 points become 14.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    column->addWidget(title);
    column->addWidget(
        new QLabel(tr("Flies a bullet or a round ball and tabulates its trajectory."), this));

    auto *facts = new QFormLayout;
    column->addLayout(facts);
    facts->addRow(tr("Version:"), newValue(this, "aboutVersion", QStringLiteral(VELLARO_VERSION)));
    // The licence's name is LICENSE's first line.
    facts->addRow(
        tr("Licence:"), newValue(this, "aboutLicence", licence.section(QLatin1Char('\n'), 0, 0)));
    facts->addRow(
        tr("Qt version:"), newValue(this, "aboutQtVersion", QString::fromLatin1(qVersion())));
    mLoadBook = newValue(this, "aboutLoadBook");
    facts->addRow(tr("Load book:"), mLoadBook);
    facts->addRow(tr("Settings:"),
        newValue(this, "aboutSettings", QDir::toNativeSeparators(QSettings().fileName())));

    auto *terms = new QPlainTextEdit(licence, this);
    terms->setObjectName(QStringLiteral("aboutLicenceText"));
    terms->setReadOnly(true);
    // As the file has it: its own line breaks, in a fixed-pitch font.
    terms->setLineWrapMode(QPlainTextEdit::NoWrap);
    terms->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    terms->setAccessibleName(tr("Licence"));
    // The stretch of 1 gives the licence text the spare height when the dialog grows.
    column->addWidget(terms, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    column->addWidget(buttons);
    resize(640, 480);
}

void AboutDialog::setLoadBookPath(const QString &path)
{
    mLoadBook->setText(QDir::toNativeSeparators(path));
}
