/*
 * Builds small pieces of forms: a labelled entry with its unit, a box of whole distances, and a
 * sentence with widgets among its words. addUnitField() makes the entry and its unit's label
 * direct children of one row widget, and setFieldUnit() relies on that to find the label again.
 */
#include "unitfield.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

QLineEdit *addUnitField(QWidget *owner, QFormLayout *fields, const QString &label,
    const QString &unit, const QString &tip, const char *name)
{
    auto *row = new QWidget(owner);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(row);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(60);
    edit->setStatusTip(tip);
    // The last character goes whatever it is, so the label must end in its colon: "&Weight:"
    // becomes "Weight".
    QString accessible = label;
    accessible.remove(QLatin1Char('&'));
    // Without the colon, and the space some languages put before it.
    edit->setAccessibleName(accessible.chopped(1).trimmed());
    layout->addWidget(edit);
    if (!unit.isEmpty())
        layout->addWidget(new QLabel(unit, row));
    layout->addStretch(1);
    fields->addRow(label, row);
    // The label's mnemonic takes the user to the entry, not to the row.
    if (auto *named = qobject_cast<QLabel *>(fields->labelForField(row)))
        named->setBuddy(edit);
    return edit;
}

QSpinBox *distanceBox(QWidget *parent, int value, int largest, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, largest);
    box->setValue(value);
    box->setLocale(QLocale::c());
    box->setKeyboardTracking(false);
    return box;
}

void setFieldUnit(QLineEdit *field, const QString &unit)
{
    // A row made without a unit has no such label, and nothing changes.
    if (auto *label
        = field->parentWidget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setText(unit);
}

void addInSentence(
    QWidget *parent, QHBoxLayout *row, const QString &sentence, const QList<QWidget *> &widgets)
{
    const auto addWords = [parent, row](const QString &words) {
        if (!words.trimmed().isEmpty())
            row->addWidget(new QLabel(words.trimmed(), parent));
    };
    // "hit %2 at %1" gives the word "hit", the second widget, "at", then the first widget.
    qsizetype from = 0;
    for (qsizetype at = 0; at + 1 < sentence.size(); ++at) {
        const int number = sentence.at(at + 1).digitValue();
        // A marker is one digit long, and one that names no widget stays among the words.
        if (sentence.at(at) != QLatin1Char('%') || number < 1 || number > widgets.size())
            continue;
        addWords(sentence.mid(from, at - from));
        row->addWidget(widgets.at(number - 1));
        from = at + 2;
        ++at;
    }
    addWords(sentence.mid(from));
}
