/*
 * Carries out the four load commands between the document, the load book and files. Each command
 * makes its own LoadBook from the path set, and stops at the first step that fails or is
 * cancelled. Failures go to the pane and results to the status bar for a while. Saving and opening
 * both end in showOpenLoad, which keeps the name and notes that the next save offers and tells the
 * window of them.
 */
#include "loadworkflows.h"

#include "errorline.h"
#include "loadexchange.h"
#include "loadprompts.h"
#include "openloaddialog.h"
#include "saveloaddialog.h"
#include "shot.h"
#include "shotdocument.h"
#include "wholefile.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>

#include <utility>

namespace {

constexpr int kShownMs = 5000;

} // namespace

QString LoadWorkflows::loadsFileFilter()
{
    return tr("Loads (*.json);;All files (*)");
}

LoadWorkflows::LoadWorkflows(Window window) : mWindow(std::move(window))
{
}

LoadBook LoadWorkflows::book() const
{
    // Made afresh for each command, so a path set between two commands holds from the next one on.
    return mBookPath.isEmpty() ? LoadBook() : LoadBook(mBookPath);
}

void LoadWorkflows::showMessage(const QString &line)
{
    mWindow.pane->append(line);
}

void LoadWorkflows::showBookFailure(const LoadBook &book, const QString &reason)
{
    showMessage(loadBookFailure(book.path(), reason));
}

void LoadWorkflows::showInPassing(const QString &text)
{
    mWindow.statusBar->showMessage(text, kShownMs);
}

std::optional<QList<Load>> LoadWorkflows::readLoads(const LoadBook &book)
{
    Outcome<QList<Load>> loads = book.loads();
    if (!loads) {
        showBookFailure(book, loads.reason());
        return std::nullopt;
    }
    return std::move(loads).value();
}

void LoadWorkflows::showOpenLoad(const Load &load)
{
    mOpenLoadName = load.name;
    mOpenLoadNotes = load.notes;
    // Made once and then given new text, since a second permanent widget would stand beside the
    // first. Being permanent, it is not covered by the passing messages.
    if (!mOpenLoadLabel) {
        mOpenLoadLabel = new QLabel(mWindow.statusBar);
        mOpenLoadLabel->setObjectName(QStringLiteral("mOpenLoad"));
        mOpenLoadLabel->setTextFormat(Qt::PlainText);
        mWindow.statusBar->addPermanentWidget(mOpenLoadLabel);
    }
    mOpenLoadLabel->setText(tr("Load: %1").arg(load.name));
    // Called last, so that a listener asking for openLoadName or openLoadNotes gets the new ones.
    // The function must be set, as calling an empty std::function throws.
    mWindow.named();
}

Outcome<void> LoadWorkflows::enter(const Load &load)
{
    // The load is applied to a copy, and the document gets it only when all of it was accepted; a
    // refused load thus leaves no half-changed shot.
    Shot setup = mWindow.document->shot();
    if (Outcome<void> applied = applyLoad(setup, load); !applied)
        return applied;
    mWindow.document->setShot(setup);
    return {};
}

void LoadWorkflows::save()
{
    SaveLoadDialog dialog(mOpenLoadName, mOpenLoadNotes, mWindow.window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Load load = loadFromShot(dialog.name(), mWindow.document->shot(), dialog.notes());

    LoadBook book = this->book();
    // The first attempt asks the book to keep a load already there, which is how a taken name is
    // found out. Only after the user agrees does a second attempt replace it; declining returns
    // before that.
    Outcome<LoadBook::Saved> saved = book.save(load, LoadBook::IfNameTaken::Keep);
    if (saved && saved.value() == LoadBook::Saved::NameTaken) {
        if (!confirm(mWindow.window, tr("Save Load"),
                tr("The book already holds a load named \u201c%1\u201d. Replace it?")
                    .arg(load.name),
                tr("Replace")))
            return;
        // The result goes into the same variable, so the check below covers both attempts.
        saved = book.save(load, LoadBook::IfNameTaken::Replace);
    }
    if (!saved) {
        showBookFailure(book, saved.reason());
        return;
    }
    showOpenLoad(load);
    showInPassing(tr("Saved the load \u201c%1\u201d").arg(load.name));
}

void LoadWorkflows::open()
{
    const LoadBook book = this->book();
    Outcome<std::unique_ptr<LoadBook::Listing>> listing = book.listing();
    if (!listing) {
        showBookFailure(book, listing.reason());
        return;
    }
    OpenLoadDialog dialog(
        book, std::move(listing).value(), mWindow.document->units(), mWindow.window);
    // Asked before exec, so that a listing that could not be read is reported in the pane instead
    // of opening a dialog.
    if (!dialog.listed()) {
        showBookFailure(book, dialog.listed().reason());
        return;
    }
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    // A load edited outside the program may break a rule; it is listed, so
    // that it can be deleted, but not entered.
    if (const Outcome<void> entered = enter(*dialog.chosen()); !entered) {
        showBookFailure(book, entered.reason());
        return;
    }
    // Reached only once the document holds the load; after a refusal the status bar goes on naming
    // the earlier one.
    showOpenLoad(*dialog.chosen());
}

void LoadWorkflows::exportLoads()
{
    const LoadBook book = this->book();
    const std::optional<QList<Load>> loads = readLoads(book);
    if (!loads)
        return;
    if (loads->isEmpty()) {
        showInPassing(tr("The load book holds no loads to export"));
        return;
    }
    // Converted before a file name is asked for, so that a failure here neither troubles the user
    // with a dialog nor touches a file.
    const Outcome<QByteArray> json = loadsToJson(*loads);
    if (!json) {
        showBookFailure(book, json.reason());
        return;
    }
    const QString fileName = QFileDialog::getSaveFileName(
        mWindow.window, tr("Export Loads"), QStringLiteral("loads.json"), loadsFileFilter());
    if (fileName.isEmpty())
        return;
    if (const Outcome<void> written = writeWholeFile(fileName, json.value()); !written) {
        showMessage(fileWriteFailure(fileName, written.reason()));
        return;
    }
    // One load has a sentence of its own, so that English needs no plural
    // forms from a translation; the others' plural is each language's.
    const int count = int(loads->size());
    showInPassing(
        (count == 1 ? tr("Exported 1 load to %1") : tr("Exported %n loads to %1", nullptr, count))
            .arg(fileName));
}

void LoadWorkflows::importLoads()
{
    const QString fileName = QFileDialog::getOpenFileName(
        mWindow.window, tr("Import Loads"), QString(), loadsFileFilter());
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(errorLine(tr("Could not read '%1': %2").arg(fileName, file.errorString())));
        return;
    }
    // The whole file is parsed before the book is consulted, so an unreadable one changes nothing
    // there.
    Outcome<QList<Load>> read = loadsFromJson(file.readAll());
    if (!read) {
        showMessage(
            errorLine(tr("'%1' holds no loads to import: %2").arg(fileName, read.reason())));
        return;
    }
    QList<Load> loads = std::move(read).value();

    LoadBook book = this->book();
    const Outcome<QStringList> clashes = book.clashes(loads);
    if (!clashes) {
        showBookFailure(book, clashes.reason());
        return;
    }
    // Keep serves three cases: no clashes, Skip, where the book's own loads stay, and Keep Both,
    // where the imported loads are renamed first.
    LoadBook::IfNameTaken ifTaken = LoadBook::IfNameTaken::Keep;
    if (!clashes.value().isEmpty()) {
        // One question for every clash: a friend's file often repeats a batch.
        QMessageBox box(QMessageBox::Question, tr("Import Loads"),
            tr("The book already holds loads of these names:\n%1\n\nReplace them with the "
               "imported ones, skip the imported ones, or keep both (the imported ones "
               "renamed)?")
                .arg(clashes.value().join(QLatin1Char('\n'))),
            QMessageBox::Cancel, mWindow.window);
        // Load names may hold anything, so they must not be read as markup.
        box.setTextFormat(Qt::PlainText);
        QPushButton *replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
        QPushButton *skip = box.addButton(tr("Skip"), QMessageBox::AcceptRole);
        QPushButton *keepBoth = box.addButton(tr("Keep Both"), QMessageBox::AcceptRole);
        replace->setObjectName(QStringLiteral("replace"));
        skip->setObjectName(QStringLiteral("skip"));
        keepBoth->setObjectName(QStringLiteral("keepBoth"));
        // Return alone then replaces nothing and drops nothing.
        box.setDefaultButton(keepBoth);
        box.exec();
        if (box.clickedButton() == replace) {
            ifTaken = LoadBook::IfNameTaken::Replace;
        } else if (box.clickedButton() == keepBoth) {
            // The renaming is given all the book's names besides the clashing ones, as a new name
            // could otherwise meet another load's.
            const Outcome<QStringList> names = book.names();
            if (!names) {
                showBookFailure(book, names.reason());
                return;
            }
            renameClashes(loads, clashes.value(), names.value());
        } else if (box.clickedButton() != skip) {
            // Cancel, or closing the box, ends here before anything is imported.
            return;
        }
    }
    const Outcome<LoadBook::Imported> imported = book.import(loads, ifTaken);
    if (!imported) {
        showBookFailure(book, imported.reason());
        return;
    }
    // The counts are taken from what the book reports it did, not from the number of loads in the
    // file.
    const LoadBook::Imported &done = imported.value();
    showInPassing(tr("Imported from %1: %2 added, %3 replaced, %4 skipped")
                      .arg(fileName)
                      .arg(done.added.size())
                      .arg(done.replaced.size())
                      .arg(done.skipped.size()));
}
