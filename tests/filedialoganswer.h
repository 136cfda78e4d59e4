#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Types a whole path into a file dialog's name field, as a user does. The
// dialog's own selectFile() leaves that field alone while it has the focus,
// which a dialog shown a moment ago has or has not yet, depending on how
// busy the machine is.
inline bool typeFileName(QFileDialog *files, const QString &path)
{
    auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return false;
    edit->setText(path);
    return true;
}
