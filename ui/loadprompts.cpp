/*
 * Words a load book's failure for the pane and puts yes-or-no questions in a modal box.
 */
#include "loadprompts.h"

#include "errorline.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

QString loadBookFailure(const QString &path, const QString &reason)
{
    return errorLine(
        QCoreApplication::translate("LoadPrompts", "The load book '%1' cannot be used: %2")
            .arg(path, reason));
}

bool confirm(QWidget *parent, const QString &title, const QString &text, const QString &yesText)
{
    QMessageBox box(
        QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(yesText);
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape or closing the box counts as Cancel, so just the button labelled yesText gives true.
    return box.exec() == QMessageBox::Yes;
}
