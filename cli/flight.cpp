/*
 * Runs produce on worker threads and consume on the calling thread, joined by a ring of slots
 * under one mutex. Workers claim items by raising next, and the consumer empties slots in order by
 * raising consuming. When consume stops the run or the items are used up, stopping is set and the
 * workers are joined before the locals they share go away.
 */
#include "flight.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Enough to keep every thread busy while the consumer catches up.
constexpr qsizetype kAheadPerJob = 4;

} // namespace

bool produceInOrder(qsizetype first, qsizetype end, int jobs,
    const std::function<QByteArray(qsizetype)> &produce,
    const std::function<bool(qsizetype, const QByteArray &)> &consume)
{
    // An empty range or a job count of 0 or 1 takes the plain loop; an empty range returns true.
    const qsizetype threads = std::min(qsizetype(jobs), end - first);
    if (threads <= 1) {
        for (qsizetype n = first; n < end; ++n)
            if (!consume(n, produce(n)))
                return false;
        return true;
    }

    // Item n waits in slot n % window until it is consumed; no item is started
    // until the one a window before it has been taken out.
    struct Slot {
        QByteArray output;
        bool ready = false;
    };
    // With 3 threads the window is 12: counting from 0, item 12 shares slot 0 with item 0, so it
    // waits until consuming is at least 1.
    const qsizetype window = threads * kAheadPerJob;
    std::vector<Slot> waiting(static_cast<size_t>(window));
    std::mutex mutex;
    std::condition_variable produced;
    std::condition_variable consumed;
    qsizetype next = first;      // the next item to start
    qsizetype consuming = first; // the item the consumer waits for
    bool stopping = false;

    const auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            consumed.wait(
                lock, [&] { return stopping || next >= end || next < consuming + window; });
            if (stopping || next >= end)
                return;
            const qsizetype n = next++;
            // The lock is free while produce runs, or the workers would take turns.
            lock.unlock();
            QByteArray output = produce(n);
            lock.lock();
            Slot &slot = waiting[size_t(n % window)];
            slot.output = std::move(output);
            slot.ready = true;
            // Other items need no signal, as the consumer tests ready before it sleeps.
            if (n == consuming)
                produced.notify_one();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads));
    for (qsizetype t = 0; t < threads; ++t)
        workers.emplace_back(work);

    bool finished = true;
    for (qsizetype n = first; n < end; ++n) {
        QByteArray output;
        {
            std::unique_lock<std::mutex> lock(mutex);
            Slot &slot = waiting[size_t(n % window)];
            produced.wait(lock, [&] { return slot.ready; });
            output = std::move(slot.output);
            slot.output = QByteArray();
            slot.ready = false;
            consuming = n + 1;
        }
        consumed.notify_all();
        if (!consume(n, output)) {
            finished = false;
            break;
        }
    }
    {
        // Set under the mutex, so a worker about to sleep can't miss it.
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    consumed.notify_all();
    for (std::thread &worker : workers)
        worker.join();
    return finished;
}
