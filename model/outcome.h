#pragma once

#include <QString>

#include <optional>
#include <utility>

// Why something could not be done, in a sentence a user reads.
struct Failure {
    QString reason;
};

// What a step that can fail gives back: its value, or the sentence that says
// why there is none. A function returns a value or `Failure{reason}` and the
// conversion does the rest; Outcome<void> carries only the failure.
template <typename T> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : mValue(std::move(value)) { }
    Outcome(Failure failure) : mReason(std::move(failure.reason)) { }

    bool ok() const { return mValue.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T &value() const & { return *mValue; }
    T &&value() && { return std::move(*mValue); }
    // Only when not ok().
    const QString &reason() const { return mReason; }

private:
    std::optional<T> mValue;
    QString mReason;
};

template <> class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default; // done
    Outcome(Failure failure) : mFailed(true), mReason(std::move(failure.reason)) { }

    bool ok() const { return !mFailed; }
    explicit operator bool() const { return ok(); }
    const QString &reason() const { return mReason; }

private:
    bool mFailed = false;
    QString mReason;
};
