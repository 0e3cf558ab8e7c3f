// SPDX-License-Identifier: MIT
#include "WaitLoop.h"

#include "shell/runtime/CallbackDepth.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

namespace shell::runtime {

namespace {

using Clock = std::chrono::steady_clock;

// A timer may fire up to a millisecond late; the wait's last stretch is
// slept so a 20 ms pause before a command stays 20 ms.
constexpr auto kSleptEnd = std::chrono::milliseconds(2);
// A sleep ends up to 0.2 ms late (the kernel's timer slack and the wake-up):
// its last quarter millisecond is spun instead, so the pause ends on time.
// That is at most 1.25 % of a core while commands go out, and nothing idle.
constexpr auto kSpunEnd = std::chrono::microseconds(250);

int waitDepth = 0;

// Marks a wait for its lifetime.  It counts as a running callback, so idle
// events, timer ticks and deferred calls hold off until the procedure ends.
class WaitScope {
public:
    WaitScope()
    {
        detail::installInputFilter();
        ++waitDepth;
    }
    ~WaitScope() { --waitDepth; }
    WaitScope(const WaitScope &) = delete;
    WaitScope &operator=(const WaitScope &) = delete;

private:
    detail::InCallback running_;
};

} // namespace

namespace detail {
bool waitRunning()
{
    return waitDepth > 0;
}
} // namespace detail

bool WaitWithEvents(double seconds, const std::function<bool()> &ready)
{
    const auto isReady = [&ready] { return ready && ready(); };
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_until(deadline);
        return isReady();
    }
    const WaitScope scope;
    const auto wakeAt = deadline - kSleptEnd;
    // Wakes the loop for the end; every other wake-up is an event (a byte
    // arriving, a paint, the window system), never a polling tick.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!isReady()) {
        const auto left = wakeAt - Clock::now();
        if (left <= Clock::duration::zero())
            break;
        if (!wake.isActive())
            wake.start(std::chrono::ceil<std::chrono::milliseconds>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (isReady())
        return true;
    std::this_thread::sleep_until(deadline - kSpunEnd);
    while (Clock::now() < deadline) {
    }
    QCoreApplication::processEvents(); // what came during the last stretch
    return isReady();
}

void DropPendingInput()
{
    if (!QCoreApplication::instance())
        return;
    const WaitScope scope;
    QCoreApplication::processEvents();
}

} // namespace shell::runtime
