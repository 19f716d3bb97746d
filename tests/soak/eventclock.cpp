// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventclock.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {

namespace {

// Read by the signal handler and the watchdog thread, hence atomic.
std::atomic<std::uint64_t> runningSeed{0};
std::atomic<std::uint64_t> runningIndex{0};

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, kFatalSignals.size()> previousActions{};

// Only what is safe in a signal handler: no allocation, no stdio.
void writeText(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
}

void writeNumber(std::uint64_t value) {
    std::array<char, 21> digits{};
    std::size_t at = digits.size() - 1;
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    writeText(&digits[at]);
}

void sayWhere(const char* what) {
    writeText("\nsoak: ");
    writeText(what);
    writeText(" at event ");
    writeNumber(runningIndex.load(std::memory_order_relaxed));
    writeText(", seed ");
    writeNumber(runningSeed.load(std::memory_order_relaxed));
    writeText(" (repeat with SOAK_SEED=");
    writeNumber(runningSeed.load(std::memory_order_relaxed));
    writeText(" SOAK_TRACE=1)\n");
}

// Says where, then hands the signal to the handler that was there before (the
// sanitizers' or the default one): returning re-raises a fault, and a pending
// abort is delivered once the handler has returned.
void onFatalSignal(int signal) {
    sayWhere("died");
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (kFatalSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
    }
}

// AddressSanitizer ends the process itself on what it finds, without a signal.
void installFatalSignalHandlers() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { sayWhere("died"); });
#endif
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &previousActions[i]);
}

void restoreFatalSignalHandlers() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &previousActions[i], nullptr);
}

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

EventClock::EventClock(std::uint64_t seed, std::chrono::milliseconds hangLimit)
    : lastProgress_(nowMs()) {
    runningSeed = seed;
    runningIndex = 0;
    installFatalSignalHandlers();
    watchdog_ = std::thread([this, hangLimit] { watch(hangLimit); });
}

EventClock::~EventClock() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_one();
    watchdog_.join();
    restoreFatalSignalHandlers();
}

void EventClock::begin(std::uint64_t index) {
    runningIndex = index;
    noteProgress();
    frames_.emplace_back();
    frames_.back().timer.start();
}

qint64 EventClock::end() {
    const Frame frame = frames_.back();
    frames_.pop_back();
    const qint64 elapsed = frame.timer.elapsed();
    if (!frames_.empty()) frames_.back().nestedMs += elapsed;
    noteProgress();
    return elapsed - frame.nestedMs;
}

void EventClock::noteProgress() {
    lastProgress_.store(nowMs(), std::memory_order_relaxed);
}

// A hang never returns to the soak's own checks, so it is reported from here.
void EventClock::watch(std::chrono::milliseconds hangLimit) {
    std::unique_lock lock(mutex_);
    while (!stopped_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) {
        if (nowMs() - lastProgress_.load(std::memory_order_relaxed) > hangLimit.count()) {
            sayWhere("hung");
            std::_Exit(EXIT_FAILURE);
        }
    }
}

}  // namespace soak
