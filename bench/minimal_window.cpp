// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory: the least a Qt Widgets program with a
// menu can be, a main window whose menu bar holds one menu with one action.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Program"));
    const QAction* quit = menu->addAction(QStringLiteral("&Quit"));
    QObject::connect(quit, &QAction::triggered, &application, &QApplication::quit);
    window.show();
    return application.exec();
}
