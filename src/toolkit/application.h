// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: it reports every failure that escapes an event
// handler in the default error report and lets the event loop go on, and it keeps
// a window's keys from acting while a modal window holds the program.
#pragma once

#include <QApplication>
#include <exception>
#include <string>
#include <utility>

class QEvent;
class QObject;

namespace toolkit {

class Application : public QApplication {
    Q_OBJECT

public:
    /// Also pins the C library's number format to "C" (the base constructor
    /// switches it to the user's locale), so number text never depends on it.
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// The default error report for a failure's (UTF-8) message: a box modal to the
/// whole program, captioned with the application title (the application name),
/// the message closed as plot::reportText says, the error icon and one OK
/// button. Returns when the user has dismissed it.
void showErrorReport(const std::string& message);

/// Runs `work`; a failure escaping it goes to the default error report here.
/// For handlers called from Qt's widget event code: that code is built without
/// exception support, so a failure unwinding through it skips its clean-up
/// (the copy of a mouse event, for one) before `notify` could report it.
template <class Work>
void reportingFailures(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& failure) {
        showErrorReport(failure.what());
    }
}

}  // namespace toolkit
