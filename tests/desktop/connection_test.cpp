// SPDX-License-Identifier: GPL-3.0-or-later
// A connection to the display that breaks under the running program: when two threads
// hear of it at once (Wayland's event thread and the main thread), the German line comes
// whole, whichever thread comes first, before the program ends. The first thread is held
// in its writing by a full pipe, so that the second arrives while it writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QtGlobal>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>

#include "session.h"

namespace {

// In the child: standard error is the pipe's full writing end; both threads report.
[[noreturn]] void reportFromTwoThreads(int toParent) {
    if (dup2(toParent, STDERR_FILENO) < 0) std::_Exit(90);
    const char filler[4096] = {};
    while (write(STDERR_FILENO, filler, sizeof filler) > 0) {
    }
    if (fcntl(STDERR_FILENO, F_SETFL, 0) != 0) std::_Exit(91);
    session::sayWhenTheConnectionBreaks();
    std::latch start(2);
    const auto report = [&start] {
        start.arrive_and_wait();
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
    };
    std::thread first(report);
    std::thread second(report);
    first.join();
    second.join();
    std::_Exit(92);
}

TEST(ConnectionLost, BothThreadsReportingSayTheLineOnceAndEndWithOne) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        reportFromTwoThreads(ends[1]);
    }
    close(ends[1]);
    // Time for the second thread to end the program, were it not held back.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::string said;
    char buffer[4096];
    for (;;) {
        pollfd readable{ends[0], POLLIN, 0};
        if (poll(&readable, 1, 10000) <= 0) break;
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::size_t text = said.find_first_not_of('\0');
    ASSERT_NE(text, std::string::npos) << "nothing said after the filler";
    EXPECT_EQ(said.substr(text),
              "kurvato: Die Verbindung zur grafischen Sitzung ist abgebrochen.\n");
}

}  // namespace
