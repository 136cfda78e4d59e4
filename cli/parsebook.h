#pragma once

#include "load.h"
#include "optionrules.h"

#include <QString>

#include <optional>

// The load book's options: which book, which of its commands, which name,
// and the load a run starts from. The book is read only by --load.

// The book --book names, or the window's.
Outcome<void> readBookPath(Reading &reading);
Outcome<void> readNotes(Reading &reading);
// The book's commands, and the name or file each takes.
Outcome<void> readSaveLoad(Reading &reading);
Outcome<void> readDeleteLoad(Reading &reading);
Outcome<void> readImportLoads(Reading &reading);
// The saved load into the base shot, and its name and notes onto the card. A
// book that cannot be read, or a load no field would take, ends the run as
// the book's fault.
Outcome<void> readLoad(Reading &reading);

// The load of that name in the book at the path, as read (--load checks it);
// none when the book (or the file) holds no load of the name. Fails when the
// book cannot be read.
Outcome<std::optional<Load>> readSavedLoad(const QString &bookPath, const QString &name);
