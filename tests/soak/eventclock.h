// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the soak's inputs. Each input's own handling is measured apart from
// the inputs handled inside a modal window it opened (their time is theirs).
// While a clock lives, a watchdog ends the process with the seed and the input's
// index when no input finishes for a long time, and a crash says the same
// before the process dies, so that every run that goes wrong can be repeated.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace soak {

class EventClock {
public:
    EventClock(std::uint64_t seed, std::chrono::milliseconds hangLimit);
    ~EventClock();
    EventClock(const EventClock&) = delete;
    EventClock& operator=(const EventClock&) = delete;

    /// Starts timing input `index`, possibly inside the handling of another.
    void begin(std::uint64_t index);
    /// Ends the innermost input; returns its own time in milliseconds.
    qint64 end();

private:
    struct Frame {
        QElapsedTimer timer;
        qint64 nestedMs = 0;
    };

    void watch(std::chrono::milliseconds hangLimit);
    void noteProgress();

    std::vector<Frame> frames_;
    std::atomic<std::int64_t> lastProgress_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread watchdog_;
};

}  // namespace soak
