#pragma once

#include "tablecommand.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

// One run of vellaro-table in this process: its status and what it wrote
// on standard output and standard error.
struct Run {
    int status;
    QByteArray out;
    QByteArray err;
};

inline Run run(const QStringList &options)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status
        = runTable(QStringList { QStringLiteral("vellaro-table") } + options, out, err);
    return { status, out.data(), err.data() };
}
