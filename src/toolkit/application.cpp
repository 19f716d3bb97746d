// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include <QMessageBox>
#include <clocale>
#include <exception>

#include "plot/report.h"
#include "toolkit/text.h"

namespace toolkit {

// Event delivery passes through notify, which hands a std::exception leaving a handler to
// showErrorReport and then lets the loop continue. The number format is set in the constructor's
// body because the base constructor changes it first.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showErrorReport(failure.what());
        // The event counts as not handled.
        return false;
    }
}

void showErrorReport(const std::string& message) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          fromUtf8(plot::reportText(message)));
}

}  // namespace toolkit
