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
