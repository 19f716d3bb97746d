// SPDX-License-Identifier: GPL-3.0-or-later
// How often the process's other threads were switched to: a repaint that hands
// work to a thread pool wakes its threads, and the count grows with every step.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace bench {

/// Context switches of every thread of this process but the main one, so far.
inline long long otherThreadSwitches() {
    long long switches = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self) continue;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches:"))
                switches += line.split(':').last().trimmed().toLongLong();
        }
    }
    return switches;
}

/// The counter "wakeups": other threads' switches per iteration since `before`.
inline void reportWakeups(benchmark::State& state, long long before) {
    state.counters["wakeups"] = benchmark::Counter(
        static_cast<double>(otherThreadSwitches() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
