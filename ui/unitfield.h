#pragma once

#include <QList>
#include <QString>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

// A row of a form: the label, then a short entry and its unit (none where the
// unit is empty). The entry is named for tests and tells its purpose in the
// status bar and to assistive tools; the label's mnemonic marker is left out
// of its accessible name.
QLineEdit *addUnitField(QWidget *owner, QFormLayout *fields, const QString &label,
    const QString &unit, const QString &tip, const char *name);
// Shows another unit after a field made with one.
void setFieldUnit(QLineEdit *field, const QString &unit);
// A box of whole distances from 1 to the largest, named for tests, that
// reports a value only once the user has finished typing it.
QSpinBox *distanceBox(QWidget *parent, int value, int largest, const char *name);
// The words of a sentence with the widgets in the places of its %1, %2, …,
// so that a language puts them in its own order.
void addInSentence(
    QWidget *parent, QHBoxLayout *row, const QString &sentence, const QList<QWidget *> &widgets);
