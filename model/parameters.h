#pragma once

#include <QString>

// The seven values a user types, each with its closed range and the sentence
// that refuses it. The window and the command line share these rules.
enum class Parameter {
    Caliber,
    Weight,
    MuzzleVelocity,
    SightHeight,
    AimDistance,
    CrossWind,
    Temperature,
};

struct ParameterRule {
    double lower;
    double upper;
    const char *notANumber;
    const char *belowLower;
    const char *aboveUpper;
};

const ParameterRule &parameterRule(Parameter parameter);

struct ParsedParameter {
    bool accepted = false;
    double value = 0;
    QString refusal; // the sentence, without markup, when not accepted
};

// Converts the text as a field does: surrounding spaces are allowed, bounds are
// inclusive, and text that does not give a finite number is refused as not a
// valid number.
ParsedParameter parseParameter(Parameter parameter, const QString &text);
