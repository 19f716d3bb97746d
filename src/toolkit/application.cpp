// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <exception>

#include "plot/report.h"
#include "toolkit/text.h"

namespace toolkit {

namespace {

bool isWithin(const QWidget* widget, const QWidget& window) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == &window) return true;
    }
    return false;
}

// Qt lets an application-wide shortcut through while a popup menu is open, even when
// the popup belongs to a modal window: the main window's keys would act behind it. A
// shortcut belongs to a window through the widgets its action is placed on (a popup
// menu through the widget that opened it).
bool heldBackByModal(const QObject* receiver, const QEvent* event) {
    if (event->type() != QEvent::Shortcut) return false;
    const auto* action = qobject_cast<const QAction*>(receiver);
    const QWidget* modal = QApplication::activeModalWidget();
    if (action == nullptr || modal == nullptr) return false;
    const QList<QObject*> places = action->associatedObjects();
    return std::none_of(places.begin(), places.end(), [modal](const QObject* place) {
        return isWithin(qobject_cast<const QWidget*>(place), *modal);
    });
}

}  // namespace

// Event delivery passes through notify, which hands a std::exception leaving a handler to
// showErrorReport and then lets the loop continue. The number format is set in the constructor's
// body because the base constructor changes it first.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (heldBackByModal(receiver, event)) return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showErrorReport(failure.what());
        return false;
    }
}

void showErrorReport(const std::string& message) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          fromUtf8(plot::reportText(message)));
}

}  // namespace toolkit
