#pragma once

#include <QByteArray>

#include <functional>

// Produces the output of items first to end - 1 on up to `jobs` threads and
// hands each to `consume` on the calling thread, in order, as soon as it and
// every item before it are ready. At most four items per thread are produced
// ahead of the one being consumed, so memory does not grow with the number of
// items. With one job everything runs on the calling thread.
//
// produce runs on several threads at once. consume returns false to stop:
// nothing after that item is consumed. Returns false when it stopped.
bool produceInOrder(qsizetype first, qsizetype end, int jobs,
    const std::function<QByteArray(qsizetype)> &produce,
    const std::function<bool(qsizetype, const QByteArray &)> &consume);
