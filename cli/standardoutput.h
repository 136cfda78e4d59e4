#pragma once

#include <QByteArray>

class QIODevice;

// Prints to standard output; kTableWriteFailed, said on standard error, when
// not every byte got there (a full disk), else kTableDone.
int print(QIODevice &out, const QByteArray &bytes, QIODevice &err);
