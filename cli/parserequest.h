#pragma once

#include "parsebook.h"
#include "request.h"

#include <QStringList>

// Reads vellaro-table's arguments (the first names the program, as in
// QCoreApplication::arguments()) into the request they make, or into how the
// run ends without one: --help or --version, or the first refusal. Prints
// nothing; reads nothing but the load a --load names, through readLoad.
ParsedRequest parseRequest(
    const QStringList &arguments, const LoadReader &readLoad = readSavedLoad);
