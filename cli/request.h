#pragma once

#include "dragfit.h"
#include "load.h"
#include "outcome.h"
#include "rangecard.h"
#include "sweep.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

enum class Output { Table, Data, Forces, PointBlank, Stability, HitProbability };

// What a run does with the load book instead of flying shots, if anything.
enum class BookAction { None, Save, List, Delete, Export, Import };

// What a run is asked to do, once its options are accepted.
struct Request {
    // The shots, and the units the run is given and written in: the sweep's,
    // the one place a run keeps them.
    Sweep sweep;
    qsizetype count = 1; // of the whole sweep
    qsizetype first = 0; // the shard's shots, first to end - 1
    qsizetype end = 1;
    Output output = Output::Table; // what each shot produces
    bool write = false;            // into files rather than standard output
    int jobs = 1;
    bool quiet = false;
    QString chartFile; // where to draw the shots too, if anywhere

    // With Output::PointBlank: the vital zone (in, or cm in metric units) and
    // the minimum energy (ft-lb, or J), and whether this run prints the header line (the first
    // shard).
    double zone = 0;
    double minimumEnergy = 0;
    bool header = true;
    // With Output::HitProbability the zone and energy too, and the share of
    // hits wanted in percent, as the lines name them; the rows' distances are
    // the card's. The values the rows are worked from are the shots'
    // dispersion.
    double threshold = 0;

    // With --fit-speed or --fit-path: what was measured, and the option's name.
    std::optional<Measurement> fit;
    QString fitOption;

    BookAction bookAction = BookAction::None;
    QString bookPath;     // the load book's file, when the run uses it
    QString loadName;     // the load to save or delete
    QString notes;        // the saved load's
    QString importFile;   // the JSON document to import
    bool replace = false; // a saved or imported load may replace one of its name

    // The range card to draw instead of any other output, if any, and what
    // it is made from: its settings, the load's name and notes among them.
    QString rangeCardFile;
    CardSettings card;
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

// How the parser reads a saved load (--load) from a book: the load, none when
// the book holds no load of the name, or the reason the book cannot be read.
using LoadReader
    = std::function<Outcome<std::optional<Load>>(const QString &bookPath, const QString &name)>;
