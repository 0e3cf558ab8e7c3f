// SPDX-License-Identifier: MIT
#include "Rack.h"

#include "Interrupt.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace cli {

namespace {

constexpr uint kStackBytes = 512 * 1024;

} // namespace

void ServeRack(const std::vector<std::string> &ports, int jobs, const std::function<Report(const std::string &)> &serve,
               const std::function<void(const Report &)> &finished)
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Report> done;
    std::atomic<size_t> next{0};

    // QThreads, not bare threads: each meter's serial port lives and waits
    // on its thread, and Qt's port needs a thread it started.
    const size_t workers = jobs > 0 ? std::min(ports.size(), size_t(jobs)) : ports.size();
    std::vector<std::unique_ptr<QThread>> threads;
    BlockInterrupts(); // inherited by every thread started here
    for (size_t w = 0; w < workers; ++w) {
        threads.emplace_back(QThread::create([&] {
            for (size_t i = next++; i < ports.size(); i = next++) {
                Report report = serve(ports[i]);
                const std::lock_guard<std::mutex> lock(mutex);
                done.push_back(std::move(report));
                arrived.notify_one();
            }
        }));
        // A meter's exchange needs little stack; starting a thread with the
        // default 8 MB one cost about twice the time on a virtual machine,
        // and a fleet starts one per meter, one after another.
        threads.back()->setStackSize(kStackBytes);
        threads.back()->start();
    }
    UnblockInterrupts();

    for (size_t reported = 0; reported < ports.size(); ++reported) {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [&] { return !done.empty(); });
        const Report report = std::move(done.front());
        done.pop_front();
        lock.unlock();
        finished(report);
    }
    for (auto &thread : threads)
        thread->wait();
}

} // namespace cli
