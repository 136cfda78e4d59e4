/*
 * Looks a text up in the installed translators, or returns its English source unchanged.
 */
#include "wording.h"

#include <QCoreApplication>

QString worded(Wording wording, const char *context, const char *source)
{
    return wording == Wording::Reader ? QCoreApplication::translate(context, source)
                                      : QString::fromUtf8(source);
}
