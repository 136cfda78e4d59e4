#pragma once

#include "outcome.h"

#include <QString>

// --jobs N: how many shots are flown at once.
inline constexpr int kMaxJobs = 1024;

// The number of threads the text asks for; refused unless a whole number from
// 1 to kMaxJobs. The refusal names the option.
Outcome<int> parseJobs(const QString &text);

// --shard K/N: part K, from 1, of the sweep cut into N contiguous parts
// whose sizes differ by at most one shot.
struct Shard {
    qint64 part = 1;
    qint64 parts = 1;

    // The part's shots of a sweep of count shots: first to end - 1.
    qsizetype first(qsizetype count) const;
    qsizetype end(qsizetype count) const;
};

// K/N as two whole numbers with 1 <= K <= N <= the most shots a sweep flies;
// refused otherwise. The refusal names the option.
Outcome<Shard> parseShard(const QString &text);
