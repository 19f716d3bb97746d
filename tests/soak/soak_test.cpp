// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random soak of every window: thousands of real inputs into the main
// window and its menus, the three function dialogs, the options, help and About
// windows and the default error report, with the program's rules checked after
// each one.
// SOAK_EVENTS and SOAK_SEED choose the run (a short one with a fixed seed by
// default); SOAK_TRACE=1 prints every input, to follow a failing seed.
// The peak resident memory is recorded after 10^4 inputs and at the end: a run
// must stay below a bound, and a long run must end near what it had after 10^4.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "Unit1.h"
#include "checks.h"
#include "driver.h"
#include "windowset.h"

namespace {

constexpr std::uint64_t kShortRunEvents = 3000;
constexpr std::uint64_t kShortRunSeed = 20261222;
// Below this many inputs a run is too short to be expected to reach everything.
constexpr std::uint64_t kCoverageEvents = 2000;

// The sanitizers make every handler several times slower; the bounds grow with them.
constexpr qint64 kSlowdown = KURVATO_SOAK_SLOWDOWN;
constexpr qint64 kEventLimitMs = 1000 * kSlowdown;
constexpr qint64 kHangLimitMs = 30000 * kSlowdown;

// Without the sanitizers, whose allocator keeps freed memory aside on purpose.
constexpr bool kMemoryBounded = KURVATO_SOAK_SANITIZED == 0;
// Once the windows have met every kind of input, memory should hardly grow.
constexpr std::uint64_t kSettledEvents = 10000;
constexpr std::uint64_t kLongRunEvents = 100000;
// Measured on Debian 12 with Qt 6.4, offscreen, RelWithDebInfo, seeds 1, 77,
// 31337, 424242 and 20261222: peaks of 36 to 37 MB after 10^4 inputs, 38 to
// 40 MB after 10^5 (5 % to 11 % more); the bounds leave room for another
// machine's fonts and libraries. Before huge pastes left Qt's undo records aside, 10^5 inputs
// took 55 to 67 MB.
constexpr double kMostGrowthAfterSettled = 0.20;
constexpr long kPeakBoundKb = 48 * 1024;

// The most resident memory the process has had, as the kernel counts it (VmHWM).
long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Nothing when the variable is not set; a failure when it is set but no number.
std::optional<std::uint64_t> numberFromEnvironment(const char* name, bool& unreadable) {
    const QByteArray text = qgetenv(name);
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    unreadable = unreadable || !ok;
    return ok ? std::optional<std::uint64_t>(number) : std::nullopt;
}

void printCounts(const char* title, const std::map<std::string, int>& counts) {
    std::cout << title << ":\n";
    for (const auto& [name, count] : counts) std::cout << "  " << count << "  " << name << "\n";
}

void printCoverage(const soak::Driver& driver, const soak::Coverage& coverage) {
    std::cout << "soak: " << driver.eventsSent() << " inputs sent\n";
    printCounts("plans", driver.plans());
    printCounts("modal windows opened", coverage.modals);
    printCounts("error reports", coverage.reports);
    printCounts("grid drawn with helper-point counts", coverage.gridCounts);
    printCounts("inputs after which Lafunktion showed", coverage.lafunktion);
    std::cout << "bar changes: " << coverage.barChanges
              << "\ncounts accepted: " << coverage.countsAccepted
              << ", refused: " << coverage.countsRefused << "\n";
}

using SoakTest = windowtest::WindowSetTest;

TEST_F(SoakTest, EveryWindowKeepsItsRulesUnderRandomInput) {
    bool unreadable = false;
    soak::Settings settings;
    settings.events = numberFromEnvironment("SOAK_EVENTS", unreadable).value_or(kShortRunEvents);
    settings.seed = numberFromEnvironment("SOAK_SEED", unreadable).value_or(kShortRunSeed);
    settings.trace = qEnvironmentVariableIntValue("SOAK_TRACE") != 0;
    settings.eventLimitMs = kEventLimitMs;
    settings.hangLimitMs = kHangLimitMs;
    ASSERT_FALSE(unreadable) << "SOAK_EVENTS and SOAK_SEED must be whole numbers";
    std::cout << "soak: " << settings.events << " inputs from seed " << settings.seed << std::endl;

    ASSERT_TRUE(windowtest::showActive(*MainProgram));
    long peakWhenSettledKb = -1;
    settings.afterInput = [&](std::uint64_t sent) {
        if (sent >= kSettledEvents && peakWhenSettledKb < 0) peakWhenSettledKb = peakResidentKb();
    };
    const long peakAtStartKb = peakResidentKb();
    soak::WindowChecks checks;
    soak::Driver driver(settings, checks);
    driver.run();
    const long peakAtEndKb = peakResidentKb();
    std::cout << "soak: peak resident memory " << peakAtStartKb / 1024 << " MB at the start, "
              << (peakWhenSettledKb < 0 ? std::string("-")
                                        : std::to_string(peakWhenSettledKb / 1024))
              << " MB after " << kSettledEvents << " inputs, " << peakAtEndKb / 1024
              << " MB at the end" << std::endl;
    if (kMemoryBounded) {
        ASSERT_GT(peakAtEndKb, 0) << "no VmHWM in /proc/self/status";
        EXPECT_LE(peakAtEndKb, kPeakBoundKb) << "peak resident memory in kB";
        if (settings.events >= kLongRunEvents && driver.failures().empty()) {
            EXPECT_LE(static_cast<double>(peakAtEndKb),
                      (1 + kMostGrowthAfterSettled) * static_cast<double>(peakWhenSettledKb))
                << "kB at the end against kB after " << kSettledEvents << " inputs";
        }
    }

    for (const std::string& failure : driver.failures()) ADD_FAILURE() << failure;
    printCoverage(driver, checks.coverage());
    if (!driver.failures().empty() || settings.events < kCoverageEvents) return;

    // A run that never reached these would pass without having tested them.
    const soak::Coverage& coverage = checks.coverage();
    for (const char* modal : {"AboutBox", "Hilfe", "optionen", "error report"})
        EXPECT_GT(coverage.modals.count(modal), 0u) << modal << " never opened";
    EXPECT_GT(coverage.gridCounts.count("0"), 0u) << "the grid never met the count 0";
    EXPECT_GE(coverage.gridCounts.size(), 3u);
    for (const char* kind : {"function text", "invalid bounds", "invalid function"})
        EXPECT_GT(coverage.lafunktion.count(kind), 0u) << "Lafunktion never showed the " << kind;
    EXPECT_GT(coverage.barChanges, 0);
    EXPECT_GT(coverage.countsAccepted, 0);
    EXPECT_GT(coverage.countsRefused, 0);
}

}  // namespace
