/*
 * Parses and stores only text the user has changed, so a value merely displayed never replaces the
 * stored one.
 */
#include "validatedfield.h"

#include "typednumber.h"

#include <QLineEdit>

void ValidatedField::editingFinished(const QLineEdit &edit) const
{
    if (edit.isModified()) {
        const Outcome<double> parsed = parse(typedNumber(edit.text()));
        if (parsed)
            store(parsed.value());
        else
            refuse(parsed.reason());
    }
    showAgain();
}
