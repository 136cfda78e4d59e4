/*
 * Swaps typed commas for points while a shared flag is set, for typed fields and spin boxes alike.
 */
#include "typednumber.h"

namespace {

bool gDecimalComma = false;

} // namespace

void setDecimalCommaTyped(bool typed)
{
    gDecimalComma = typed;
}

QString typedNumber(const QString &text)
{
    if (!gDecimalComma)
        return text;
    QString number = text;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number;
}

QValidator::State TypedNumberBox::validate(QString &text, int &pos) const
{
    // Validation works on a copy, so the comma the user typed stays in the box.
    QString number = typedNumber(text);
    return QDoubleSpinBox::validate(number, pos);
}

double TypedNumberBox::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(typedNumber(text));
}
