// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>
#include <utility>

#include "Unit1.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "windows.h"

namespace soak {

namespace {

constexpr std::size_t kRecentShown = 12;
constexpr int kActivationPatienceMs = 1000;

std::vector<QWidget*> visibleProgramWindows() {
    std::vector<QWidget*> visible;
    for (QWidget* window : programWindows()) {
        if (window->isVisible()) visible.push_back(window);
    }
    return visible;
}

bool contains(const std::vector<QWidget*>& windows, const QWidget* window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

Driver::Driver(const Settings& settings, WindowChecks& checks)
    : settings_(settings),
      checks_(checks),
      dice_(settings.seed),
      repertoire_(dice_),
      clock_(settings.seed, std::chrono::milliseconds(settings.hangLimitMs)) {}

void Driver::run() {
    while (!finished()) {
        act();
        if (settings_.afterInput) settings_.afterInput(next_);
    }
}

// Created on first use: the timer of level d drives inside a modal window that
// an input of level d has opened. A timer never fires inside its own handler,
// so each level needs its own.
Driver::Level& Driver::level(std::size_t depth) {
    while (levels_.size() <= depth) {
        const std::size_t at = levels_.size();
        levels_.push_back(std::make_unique<Level>());
        QTimer& timer = levels_.back()->timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this, at] { onTick(at); });
        timer.start();
    }
    return *levels_[depth];
}

void Driver::act() {
    const std::size_t depth = ++depth_;
    Level& here = level(depth);
    QWidget* modal = QApplication::activeModalWidget();
    here.modalAtStart = modal;
    here.announced = nullptr;
    // An open menu takes all input until it closes.
    QWidget* popup = QApplication::activePopupWidget();
    QWidget& window = popup ? *popup : modal ? *modal : chooseWindow(here);
    Step step = nextStep(here, window);
    perform(step, window, modal);
    --depth_;
}

// Acts only inside a modal window that the input now in progress at this level
// has opened, not in one that was open already and shows again when that closes.
void Driver::onTick(std::size_t depth) {
    if (depth_ != depth) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || wasOpenBefore(*modal, depth)) return;
    Level& here = *levels_[depth];
    if (modal != here.announced) {
        here.announced = modal;
        checks_.modalOpened(*modal, here.modalAtStart);
        collectFaults();
        // A window opened by the program becomes active by itself; waiting for
        // that here keeps the inputs of a seed the same from run to run.
        static_cast<void>(QTest::qWaitForWindowActive(modal, kActivationPatienceMs));
    }
    if (finished()) {
        dismiss(*modal);
        return;
    }
    act();
}

bool Driver::wasOpenBefore(const QWidget& modal, std::size_t depth) const {
    for (std::size_t d = 1; d <= depth; ++d) {
        if (levels_[d]->modalAtStart == &modal) return true;
    }
    return false;
}

// Goes on with the window of the plan in hand; otherwise mostly stays in the
// active window and sometimes turns to another visible one.
QWidget& Driver::chooseWindow(const Level& level) {
    std::vector<QWidget*> candidates = {MainProgram};
    for (QWidget* dialog :
         {static_cast<QWidget*>(anderefunktionen), static_cast<QWidget*>(anderefunktionen2),
          static_cast<QWidget*>(anderepolynome)}) {
        if (dialog->isVisible()) candidates.push_back(dialog);
    }
    if (!level.plan.empty() && contains(candidates, level.planWindow)) return *level.planWindow;
    QWidget* active = QApplication::activeWindow();
    if (contains(candidates, active) && dice_.chance(75)) return *active;
    return *dice_.pick(std::span<QWidget* const>(candidates));
}

// Input goes to the active window, as the window system sends it; a window that
// is not active is activated first, as a click on its title bar would.
Step Driver::nextStep(Level& level, QWidget& window) {
    const bool isPopup = &window == QApplication::activePopupWidget();
    if (!isPopup && QApplication::activeWindow() != &window) return activation(window);
    if (level.planWindow != &window || level.plan.empty()) {
        std::string kind;
        level.plan = repertoire_.planFor(window, kind);
        level.planWindow = &window;
        ++plans_[kind];
    }
    Step step = std::move(level.plan.front());
    level.plan.pop_front();
    return step;
}

void Driver::perform(Step& step, QWidget& window, QWidget* modal) {
    const std::uint64_t index = next_++;
    const std::string what =
        "event " + std::to_string(index) + " (" + windowName(window) + ": " + step.what + ")";
    recent_.push_back(what);
    if (recent_.size() > kRecentShown) recent_.pop_front();
    if (settings_.trace) std::fprintf(stderr, "soak: %s\n", what.c_str());
    running_.push_back(what);
    const std::vector<QWidget*> visibleBefore = visibleProgramWindows();

    const Verify verify = step.expect ? step.expect() : Verify();
    clock_.begin(index);
    step.run();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 ownMs = clock_.end();

    if (ownMs > settings_.eventLimitMs + step.waitMs) {
        checks_.fault("its handling took " + std::to_string(ownMs) + " ms, more than " +
                      std::to_string(settings_.eventLimitMs) + " ms");
    }
    if (verify) {
        if (std::string fault = verify(); !fault.empty()) checks_.fault(std::move(fault));
    }
    if (step.isActivation && QApplication::activeWindow() != &window)
        checks_.fault(windowName(window) + " did not become the active window");
    if (modal) {
        for (QWidget* shown : visibleProgramWindows()) {
            if (shown != modal && !contains(visibleBefore, shown))
                checks_.fault(windowName(*shown) + " opened while " + windowName(*modal) +
                              " was open");
        }
    }
    checks_.afterEvent();
    collectFaults();
    running_.pop_back();
}

void Driver::collectFaults() {
    for (const std::string& fault : checks_.takeFaults()) {
        std::string failure = "seed " + std::to_string(settings_.seed) + ", " +
                              (running_.empty() ? std::string("between events") : running_.back()) +
                              ": " + fault + "\n  the inputs up to it:";
        for (const std::string& earlier : recent_) failure += "\n    " + earlier;
        failures_.push_back(std::move(failure));
    }
}

}  // namespace soak
