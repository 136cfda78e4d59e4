#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The whole content of a file the program wrote; empty when it cannot be read.
inline QByteArray readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
