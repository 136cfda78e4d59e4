/*
 * Collects a name and notes and lets the dialog close as accepted only when both pass
 * checkLoadName and checkLoadNotes. The constructor routes the Save button to the overridden
 * accept, which reads the fields through name() and notes(), the same getters a caller uses
 * afterwards. A refusal leaves the dialog open with its text untouched, so the user can correct it
 * and press Save again.
 */
#include "saveloaddialog.h"

#include "errorline.h"
#include "load.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SaveLoadDialog::SaveLoadDialog(const QString &name, const QString &notes, QWidget *parent)
    : QDialog(parent), mEditName(new QLineEdit(name, this)),
      mEditNotes(new QPlainTextEdit(notes, this)), mRefusal(new QLabel(this))
{
    setWindowTitle(tr("Save Load"));
    mEditName->setObjectName(QStringLiteral("mEditName"));
    mEditName->setStatusTip(tr("The load's name, up to %1 characters").arg(kLoadNameMaxLength));
    // With the given name selected, the first typed character replaces it.
    mEditName->selectAll();
    mEditNotes->setObjectName(QStringLiteral("mEditNotes"));
    // Tab moves on to the next control; otherwise it would insert a tab character into the notes.
    mEditNotes->setTabChangesFocus(true);
    mEditNotes->setPlaceholderText(tr("Ball, patch, powder and charge, the rifle, the day"));
    mRefusal->setObjectName(QStringLiteral("mRefusal"));
    mRefusal->setTextFormat(Qt::RichText);
    mRefusal->setWordWrap(true);
    // A hidden label takes no room in the layout until accept shows it.
    mRefusal->hide();

    auto *fields = new QFormLayout;
    fields->addRow(tr("Name:"), mEditName);
    fields->addRow(tr("Notes:"), mEditNotes);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SaveLoadDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SaveLoadDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(mRefusal);
    layout->addWidget(buttons);
    resize(380, 220);
}

QString SaveLoadDialog::name() const
{
    return mEditName->text();
}

QString SaveLoadDialog::notes() const
{
    return mEditNotes->toPlainText();
}

void SaveLoadDialog::accept()
{
    const Outcome<void> named = checkLoadName(name());
    const Outcome<void> noted = checkLoadNotes(notes());
    // When both fail, only the name's reason is shown and the name gets the focus; the notes'
    // reason appears once the name passes.
    if (!named || !noted) {
        // The store words its reasons to follow a colon; here one starts the line.
        QString sentence = named ? noted.reason() : named.reason();
        sentence[0] = sentence[0].toUpper();
        mRefusal->setText(errorLine(sentence));
        mRefusal->show();
        if (named)
            mEditNotes->setFocus();
        else
            mEditName->setFocus();
        return;
    }
    // Only this base call closes the dialog with the Accepted result.
    QDialog::accept();
}
