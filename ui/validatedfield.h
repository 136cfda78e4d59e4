#pragma once

#include "outcome.h"

#include <QString>

#include <functional>

class QLineEdit;

// The cycle of a typed field the user has just left. When its text was edited,
// the value parse accepts goes to store, or parse's refusal to refuse; then
// showAgain writes the stored values back into the fields either way, so a
// refused text never stays on screen as if it had been taken.
struct ValidatedField {
    std::function<Outcome<double>(const QString &text)> parse;
    std::function<void(double value)> store;
    std::function<void(const QString &refusal)> refuse;
    std::function<void()> showAgain;

    void editingFinished(const QLineEdit &edit) const;
};
