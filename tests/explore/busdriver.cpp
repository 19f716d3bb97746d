// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a real X server with Qt's accessibility bridge
// switched on: draws the parabola, enters the explorer with its key and steps
// once to the right, as a pupil would. Writes what each of the two focus
// events must say, one line each, and stays a moment so that the listener
// hears them.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <string>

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

int fail(const char* why) {
    std::fprintf(stderr, "busdriver: %s\n", why);
    destroyWindows();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
    const std::string entered = toolkit::toUtf8(explorer->itemName(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::qWait(kSettleMs);
    const std::string stepped = toolkit::toUtf8(explorer->itemName(1));
    std::printf("%s\n%s\n", entered.c_str(), stepped.c_str());
    std::fflush(stdout);
    QTest::qWait(kSettleMs);
    destroyWindows();
    return 0;
}
