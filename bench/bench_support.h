#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// CPU time, which other work on a shared machine stretches far less, or wall
// time, for work spread over threads of its own.
enum class Timing { Cpu, Wall };

// A figure measured against its floor in the same run. Absolute times drift
// from run to run and machine to machine; the ratio is what a goal is set on.
struct FloorPair {
    std::string label;
    std::string subject; // benchmark name, e.g. "BM_Trajectory/1400"
    std::string floor;
    double goal = 0;  // the ratio not to exceed; 0 when the figure has none
    double items = 1; // shown per item (e.g. per line) when more than one
    Timing subjectTiming = Timing::Cpu;
    Timing floorTiming = Timing::Cpu;
    bool goalIsLeast = false; // the goal is the least ratio, as for a speed-up
};

// What a ratio row compares (not a model Quantity, a unit's kind).
enum class Measured { Time, Memory };

struct RatioRow {
    std::string label;
    double subject = 0; // seconds, or bytes
    double floor = 0;
    double goal = 0;
    Measured quantity = Measured::Time;
    bool goalIsLeast = false;
};

// Collects the ratio rows of one benchmark executable and prints them as one
// block at the end, where scripts/bench finds them.
class RatioSummary {
public:
    void add(const RatioRow &row) { mRows.push_back(row); }
    void addNote(const std::string &note) { mNotes.push_back(note); }
    void print() const;

private:
    std::vector<RatioRow> mRows;
    std::vector<std::string> mNotes;
};

// Reports as the console reporter does and keeps every time per iteration,
// so the pairs can be turned into ratios once all have run.
class FloorReporter : public benchmark::ConsoleReporter {
public:
    FloorReporter();
    void ReportRuns(const std::vector<Run> &reports) override;
    // The median over the repetitions, in seconds; negative when the benchmark
    // did not run (filtered out, or skipped with an error).
    double medianSeconds(const std::string &name, Timing timing = Timing::Cpu) const;

private:
    using Key = std::pair<std::string, Timing>;
    std::map<Key, std::vector<double>> mTimes;
    std::map<Key, double> mMedians;
};

// Initialises Google Benchmark from the command line, with nine repetitions
// in random interleaving unless the command line sets its own, so a figure
// and its floor see the same drift. The arguments are left as they are; take
// the program's own options out first. Returns false on an unknown argument.
bool initializeBenchmarks(int argc, char **argv);

// Runs the selected benchmarks and adds one row per pair that ran.
void runBenchmarks(const std::vector<FloorPair> &pairs, RatioSummary &summary);

// The peak resident set size of this process so far (VmHWM), in bytes; 0 if
// unknown.
double peakResidentBytes();

// Removes "--name=value" from the arguments and returns the value, or the
// fallback when absent.
std::string takeOption(
    int *argc, char **argv, const std::string &name, const std::string &fallback);
