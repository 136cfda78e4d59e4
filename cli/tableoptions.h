#pragma once

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;

// vellaro-table's options other than the parameters, which come from
// parameterFields() (the form factor's help too). Adding an option means
// adding it here, with its help text in tableoptions.cpp, and its reader and
// rules in optionRules() (parserequest.cpp).
struct TableOptions {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption data;
    QCommandLineOption forces;
    QCommandLineOption write;
    QCommandLineOption jobs;
    QCommandLineOption shard;
    QCommandLineOption quiet;
    QCommandLineOption chart;
    QCommandLineOption model;
    QCommandLineOption formFactor;
    QCommandLineOption drag;
    QCommandLineOption pointBlank;
    QCommandLineOption minimumEnergy;
    QCommandLineOption fitSpeed;
    QCommandLineOption fitPath;
    QCommandLineOption load;
    QCommandLineOption saveLoad;
    QCommandLineOption notes;
    QCommandLineOption replace;
    QCommandLineOption listLoads;
    QCommandLineOption deleteLoad;
    QCommandLineOption exportLoads;
    QCommandLineOption importLoads;
    QCommandLineOption book;
    QCommandLineOption units;
    QCommandLineOption rangeCard;
    QCommandLineOption cardRange;
    QCommandLineOption click;
    // The pressure's row is --pressure, a station pressure; this gives the
    // same value reduced to sea level.
    QCommandLineOption seaLevelPressure;
    QCommandLineOption twistLeft;
    QCommandLineOption stability;
    QCommandLineOption hitProbability;
    // The hit probability's values, in the order of HitValue.
    QList<QCommandLineOption> hitValues;
    QCommandLineOption hold;
};

// Gives the parser the program's description and every option, the shot's
// parameters among them, in the order --help lists them.
TableOptions addTableOptions(QCommandLineParser &parser);
