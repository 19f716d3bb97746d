// SPDX-License-Identifier: GPL-3.0-or-later
// The soak driver: sends a long seeded sequence of inputs to the program's
// windows and checks after each one. A modal window runs its own event loop
// inside the input that opened it; a timer keeps driving inside that loop, one
// input per tick, so modal windows are used and closed like any other window.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checks.h"
#include "eventclock.h"
#include "inputs.h"
#include "repertoire.h"

namespace soak {

struct Settings {
    std::uint64_t seed = 0;
    std::uint64_t events = 0;
    /// The bound on one input's own handling.
    qint64 eventLimitMs = 1000;
    /// No input finishing for this long is a hang.
    qint64 hangLimitMs = 30000;
    /// Print every input to the standard error as it is sent.
    bool trace = false;
    /// Called after each input of the top level with the number of inputs sent so far.
    std::function<void(std::uint64_t)> afterInput;
};

class Driver {
public:
    /// Drives the windows of the current window set; the main window must be shown.
    Driver(const Settings& settings, WindowChecks& checks);

    /// Sends inputs until `settings.events` have been sent or a check has failed.
    void run();

    /// Each fault with the seed, the input's index and the inputs before it.
    const std::vector<std::string>& failures() const { return failures_; }
    std::uint64_t eventsSent() const { return next_; }
    /// How often each kind of plan was chosen.
    const std::map<std::string, int>& plans() const { return plans_; }

private:
    // One nesting level: the inputs sent while `depth_` inputs are in progress.
    struct Level {
        QTimer timer;
        QPointer<QWidget> modalAtStart;
        QPointer<QWidget> announced;
        QPointer<QWidget> planWindow;
        Plan plan;
    };

    bool finished() const { return !failures_.empty() || next_ >= settings_.events; }
    Level& level(std::size_t depth);
    void act();
    void onTick(std::size_t depth);
    /// Whether `modal` was open when one of the inputs in progress up to `depth` began.
    bool wasOpenBefore(const QWidget& modal, std::size_t depth) const;
    QWidget& chooseWindow(const Level& level);
    Step nextStep(Level& level, QWidget& window);
    void perform(Step& step, QWidget& window, QWidget* modal);
    /// Turns the faults the checks found into failures of the input in progress.
    void collectFaults();

    Settings settings_;
    WindowChecks& checks_;
    Dice dice_;
    Repertoire repertoire_;
    EventClock clock_;
    std::vector<std::unique_ptr<Level>> levels_;
    std::size_t depth_ = 0;
    std::uint64_t next_ = 0;
    std::vector<std::string> running_;
    std::deque<std::string> recent_;
    std::vector<std::string> failures_;
    std::map<std::string, int> plans_;
};

}  // namespace soak
