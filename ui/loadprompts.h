#pragma once

#include <QString>

class QWidget;

// What the window and its load dialogs say about the load book.

// A failure of the book as one line in the pane's "Error" style, naming the
// file and why it cannot be used.
QString loadBookFailure(const QString &path, const QString &reason);

// Asks a yes-or-no question whose text is shown as written (a load's name may
// hold anything); yesText labels the button that goes ahead. Cancel is the
// default, so Return alone never deletes or replaces a load.
bool confirm(QWidget *parent, const QString &title, const QString &text, const QString &yesText);
