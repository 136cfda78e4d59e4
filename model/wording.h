#pragma once

#include <QString>

// Whose words a text is in. The results table and the files a run writes read
// the same in every language; what the window, the chart and the card show is
// in the reader's, through the translator the program installed (English
// without one, as vellaro-table runs).
enum class Wording { Files, Reader };

// The English source as the files have it, or its translation in the context.
QString worded(Wording wording, const char *context, const char *source);
