// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a real X server with Qt's accessibility bridge
// switched on: draws the parabola, enters the explorer with its key and steps
// once to the right, as a pupil would. Writes what each of the two focus
// events must say, one line each. Each key waits until the listener's file
// (the argument) shows that the word before it was heard: a listener that
// lags must still read the names as they were.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Unit1.h"
#include "WindowSet.h"
#include "graphexplore/graphexplorer.h"
#include "plot/explore.h"
#include "plot/messages.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"

namespace {

// Long enough for the bridge to pass an event on to the bus.
constexpr int kSettleMs = 500;
constexpr int kHearingMs = 20000;

bool heard(const QString& listened, const QString& word) {
    QFile file(listened);
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(word);
}

int fail(const char* why) {
    std::fprintf(stderr, "busdriver: %s\n", why);
    destroyWindows();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: busdriver LISTENER-FILE\n");
        return 2;
    }
    const QString listened = QString::fromLocal8Bit(argv[1]);
    QCoreApplication::setApplicationName(QString::fromUtf8(plot::messages::kApplicationTitle));
    createWindows();
    MainProgram->show();
    if (!QTest::qWaitForWindowActive(MainProgram)) return fail("the main window never came up");
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        return fail("the accessibility bridge never came up");
    QTest::mouseClick(MainProgram->spx2->upButton(), Qt::LeftButton);
    QTest::qWait(kSettleMs);

    // From the spin edit's text, which keeps the keys that are its own on X11.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTest::qWait(kSettleMs);
    const auto* explorer = MainProgram->ksystem->findChild<graphexplore::GraphExplorer*>();
    if (!explorer || !explorer->exploring()) return fail("the key did not start exploring");
    const QString entered = explorer->itemName(0);
    if (!QTest::qWaitFor([&] { return heard(listened, entered); }, kHearingMs))
        return fail("the listener never heard the summary");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const QString stepped = explorer->itemName(1);
    if (!QTest::qWaitFor([&] { return heard(listened, stepped); }, kHearingMs))
        return fail("the listener never heard the step");
    std::printf("%s\n%s\n", toolkit::toUtf8(entered).c_str(), toolkit::toUtf8(stepped).c_str());
    std::fflush(stdout);
    destroyWindows();
    return 0;
}
