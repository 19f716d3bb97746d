// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes of a long line of digits into one edit, each over the whole text as
// Ctrl+A, Ctrl+V do, on whatever display the environment names. "program"
// pastes into the main window's xmin edit, with the seven windows as at
// start-up; "floor" into a bare Qt line edit that keeps no undo history at all
// (each paste is a setText), the least any edit can cost. Prints one JSON line
// per paste: its number, the time from the paste key to the painted window,
// and the resident memory after it; then the memory once it has settled.
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "Unit1.h"
#include "WindowSet.h"
#include "toolkit/application.h"

namespace {

constexpr int kSettleMs = 1000;

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+)"),
                                  QRegularExpression::MultilineOption);
    const auto found = line.match(QString::fromLatin1(status.readAll()));
    return found.hasMatch() ? found.captured(1).toLong() : -1;
}

void press(QWidget& target, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(&target, &up);
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The bare edit: Ctrl+A as Qt does it, Ctrl+V as a setText, which keeps no history.
class FloorEdit : public QLineEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste)) {
            setText(QApplication::clipboard()->text());
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

int pasteInto(QWidget& window, QLineEdit& edit, int pastes, qsizetype bytes) {
    window.show();
    settle(500);
    std::printf("{\"paste\": 0, \"ms\": 0, \"rss_kb\": %ld}\n", residentKb());
    for (int i = 1; i <= pastes; ++i) {
        // A new text each time, as a user pasting another copy would bring.
        QApplication::clipboard()->setText(QString(bytes, QChar(u'0' + i % 10)));
        press(edit, Qt::Key_A);
        QElapsedTimer clock;
        clock.start();
        press(edit, Qt::Key_V);
        window.repaint();
        QApplication::processEvents();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (edit.text().size() != bytes) {
            std::fprintf(stderr, "paste %d left %s characters\n", i,
                         QByteArray::number(edit.text().size()).constData());
            return 1;
        }
        std::printf("{\"paste\": %d, \"ms\": %.2f, \"rss_kb\": %ld}\n", i, ms, residentKb());
        std::fflush(stdout);
    }
    settle(kSettleMs);
    std::printf("{\"settled_rss_kb\": %ld}\n", residentKb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "program") != 0 && std::strcmp(argv[1], "floor") != 0)) {
        std::fprintf(stderr, "usage: %s program|floor PASTES CHARACTERS\n", argv[0]);
        return 2;
    }
    const int pastes = std::atoi(argv[2]);
    const qsizetype bytes = std::atol(argv[3]);
    int one = 1;
    if (std::strcmp(argv[1], "floor") == 0) {
        QApplication app(one, argv);
        QWidget window;
        auto* edit = new FloorEdit;
        edit->setMaxLength(std::numeric_limits<int>::max());
        (new QVBoxLayout(&window))->addWidget(edit);
        return pasteInto(window, *edit, pastes, bytes);
    }
    toolkit::Application app(one, argv);
    createWindows();
    const int result = pasteInto(*MainProgram, *MainProgram->edxmin, pastes, bytes);
    destroyWindows();
    return result;
}
