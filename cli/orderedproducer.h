#pragma once

#include <QByteArray>

#include <functional>

// Produces the output of items first to end - 1 on `jobs` threads (but no
// more threads than cores, and at least two), the calling thread among them,
// and hands each to `consume` as soon as it and every item before it are
// ready: one at a time, in order, on whichever of the threads finds it ready.
// At most four items per job are produced ahead of the one being consumed, so
// memory does not grow with the number of items. With one job everything runs
// on the calling thread.
//
// consume returns false to stop: nothing after that item is consumed. Returns
// false when it stopped.
bool produceInOrder(qsizetype first, qsizetype end, int jobs,
    const std::function<QByteArray(qsizetype)> &produce,
    const std::function<bool(qsizetype, const QByteArray &)> &consume);
