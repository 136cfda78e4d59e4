#include "resultspane.h"

#include "errorline.h"
#include "report.h"
#include "shotdocument.h"
#include "vellaroform.h"
#include "wholefile.h"

#include <QCheckBox>
#include <QDir>
#include <QStatusBar>
#include <QTextBrowser>

namespace {

constexpr int kFilePathShownMs = 5000;

} // namespace

ResultsPane::ResultsPane(VellaroForm &form, const ShotDocument &document)
    : mForm(form), mDocument(document)
{
    connect(&mDocument, &ShotDocument::flown, this, &ResultsPane::showFlight);
}

void ResultsPane::showMessage(const QString &text)
{
    mForm.mShowResults->append(text);
}

void ResultsPane::showFlight()
{
    mForm.mShowResults->clear();
    printTable();
    if (mForm.mCreateFile->isChecked())
        writeDataFile();
}

void ResultsPane::printTable()
{
    // One append of every line (less the last line feed) leaves the pane
    // exactly as one append per line would (a paragraph per line, scrolled to
    // the end) at a third of the cost, because the document is laid out once.
    showMessage(QString::fromUtf8(
        tableContent(mDocument.shot(), mDocument.flight(), mDocument.units()).chopped(1)));
}

void ResultsPane::writeDataFile()
{
    const QString fileName = csvFileName(dataFileBaseName(mDocument.shot(), mDocument.units()));
    if (const Outcome<void> written = writeWholeFile(
            fileName, dataFileContent(mDocument.shot(), mDocument.flight(), mDocument.units()));
        !written) {
        showMessage(fileWriteFailure(fileName, written.reason()));
        return;
    }
    // The pane keeps the table alone; where the file went is said in passing.
    mForm.statusBar->showMessage(
        tr("Data file written to %1").arg(QDir::current().absoluteFilePath(fileName)),
        kFilePathShownMs);
}

void ResultsPane::writeForceFile()
{
    const Shot &shot = mDocument.shot();
    const QString fileName = forceFileName(shot, mDocument.units());
    const Outcome<void> written
        = writeWholeFile(fileName, forceFileContent(shot, mDocument.units()));
    mForm.mShowResults->clear();
    if (written)
        showMessage(tr("Force file created as '%1'").arg(fileName));
    else
        showMessage(fileWriteFailure(fileName, written.reason()));
}
