#pragma once

#include "outcome.h"

#include <QString>

struct Request;
struct Shot;

// With --write: the file each shot's output goes to, under the window's
// file name.
QString fileNameFor(const Request &request, const Shot &shot);

// Refuses a sweep in which a later shot's file would replace an earlier one's.
Outcome<void> checkFileNamesDiffer(const Request &request);
