#include "orderedproducer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Enough to keep every thread busy while one of them is consuming.
constexpr qsizetype kAheadPerJob = 4;

} // namespace

bool produceInOrder(qsizetype first, qsizetype end, int jobs,
    const std::function<QByteArray(qsizetype)> &produce,
    const std::function<bool(qsizetype, const QByteArray &)> &consume)
{
    const qsizetype used = std::max(qsizetype(1), std::min(qsizetype(jobs), end - first));
    // Threads beyond the cores only add their own start and memory to the
    // same work, so jobs past the core count share the cores' threads; two at
    // least, so that one can produce while another hands an item on.
    const qsizetype mostThreads = std::max(2U, std::thread::hardware_concurrency());
    const qsizetype threads = std::min(used, mostThreads);
    // Item n waits in slot n % window until it is consumed; no item is started
    // until the one a window before it has been taken out.
    struct Slot {
        QByteArray output;
        bool ready = false;
    };
    const qsizetype window = used * kAheadPerJob;
    std::vector<Slot> waiting(static_cast<size_t>(window));
    std::mutex mutex;
    std::condition_variable roomMade;
    qsizetype next = first;     // the next item to start
    qsizetype consumed = first; // the next item to consume
    bool consuming = false;     // a thread is consuming; no other may
    bool stopped = false;

    const auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            roomMade.wait(lock, [&] { return stopped || next >= end || next < consumed + window; });
            if (stopped || next >= end)
                return;
            const qsizetype n = next++;
            const bool startedAll = next == end;
            lock.unlock();
            // Nothing is left to start: whoever waits for room may end.
            if (startedAll)
                roomMade.notify_all();
            QByteArray output = produce(n);
            lock.lock();
            Slot &slot = waiting[size_t(n % window)];
            slot.output = std::move(output);
            slot.ready = true;
            // The thread that finds the next item ready consumes it and every
            // ready one after it; the others go on producing meanwhile.
            if (consuming)
                continue;
            consuming = true;
            for (;;) {
                Slot &head = waiting[size_t(consumed % window)];
                if (stopped || consumed >= end || !head.ready)
                    break;
                const QByteArray taken = std::move(head.output);
                head.output = QByteArray();
                head.ready = false;
                const qsizetype item = consumed++;
                lock.unlock();
                // One item out makes room for one to start, so one waiting
                // thread is woken; waking all of them for it costs far more
                // than the shot when the jobs outnumber the cores.
                roomMade.notify_one();
                const bool goOn = consume(item, taken);
                lock.lock();
                stopped = stopped || !goOn;
            }
            consuming = false;
            if (stopped)
                roomMade.notify_all();
        }
    };

    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    for (qsizetype t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    return !stopped;
}
