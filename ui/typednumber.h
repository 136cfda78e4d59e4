#pragma once

#include <QDoubleSpinBox>
#include <QString>

// Where the window's language writes a decimal comma, a number typed with a
// comma means what the same number with a point means; the model reads only
// points, and a comma stays refused in English. Set once, before the window.
void setDecimalCommaTyped(bool typed);
// The typed text as the model reads it.
QString typedNumber(const QString &text);

// A spin box of decimals shown with a point that reads what is typed into it
// as typedNumber() does.
class TypedNumberBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
};
