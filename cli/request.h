#pragma once

#include "sweep.h"

#include <QByteArray>
#include <QString>

#include <variant>

enum class Output { Table, Data, Forces };

// What a run is asked to do, once its options are accepted.
struct Request {
    Sweep sweep;
    qsizetype count = 1; // of the whole sweep
    qsizetype first = 0; // the shard's shots, first to end - 1
    qsizetype end = 1;
    Output output = Output::Table; // what each shot produces
    bool write = false;            // into files rather than standard output
    int jobs = 1;
    bool quiet = false;
    QString chartFile; // where to draw the shots too, if anywhere
};

enum class Stream { Out, Err };

// How a run ends before any shot is flown: the help or the version on
// standard output, or a refusal on standard error; the bytes to write there
// and the exit status.
struct EarlyExit {
    int status;
    Stream stream;
    QByteArray text;
};

using ParsedRequest = std::variant<Request, EarlyExit>;
