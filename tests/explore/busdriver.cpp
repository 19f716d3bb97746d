// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a real X server with Qt's accessibility bridge
// switched on, driven as a pupil would: the explorer's key with nothing drawn
// (from a spin edit, which keeps the focus), then the parabola, the key again,
// a step to the right, + twice, Ctrl+Left past the first landmark, the braille
// line, the bounds, and F2 while exploring. Writes what each event must say,
// one line each: "item", "aside" (a notification shown) or
// "focus" (another widget), a tab, the text. Each key waits until the
// listener's file (the argument) shows that the word before it was heard: a
// listener that lags must still read the names as they were.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit4.h"
#include "WindowSet.h"
#include "graphexplore/graphexplorer.h"
#include "graphexplore/modetexts.h"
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

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void explorerKey() {
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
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
    std::vector<std::string> expected;
    const auto expect = [&](const char* kind, const QString& word) {
        if (!QTest::qWaitFor([&] { return heard(listened, word); }, kHearingMs)) return false;
        expected.push_back(std::string(kind) + '\t' + toolkit::toUtf8(word));
        QTest::qWait(kSettleMs);
        return true;
    };

    // From the spin edit's text, which keeps the keys that are its own on X11.
    MainProgram->spx2->editor()->setFocus();
    QTest::qWait(kSettleMs);
    explorerKey();
    if (!expect("aside", toolkit::fromUtf8(graphexplore::texts::kNoCurve)))
        return fail("the listener never heard that there is no curve");
    if (QApplication::focusWidget() != MainProgram->spx2->editor())
        return fail("the focus left the spin edit");

    QTest::mouseClick(MainProgram->spx2->upButton(), Qt::LeftButton);
    QTest::qWait(kSettleMs);
    explorerKey();
    QTest::qWait(kSettleMs);
    const auto* explorer = MainProgram->ksystem->findChild<graphexplore::GraphExplorer*>();
    if (!explorer || !explorer->exploring()) return fail("the key did not start exploring");
    struct Step {
        std::function<void()> press;
        std::int32_t column;
        const char* why;
    };
    const Step steps[] = {
        {nullptr, 0, "the summary"},
        {[] { key(Qt::Key_Right); }, 1, "the step"},
        {[] { key(Qt::Key_Plus); }, 1, "the first +"},
        {[] { key(Qt::Key_Plus, Qt::KeypadModifier); }, 1, "the keypad's +, alone"},
        {[] { key(Qt::Key_Home); }, 0, "Home"},
        {[] { key(Qt::Key_Left, Qt::ControlModifier); }, 0, "no landmark to the left"},
        {[] { key(Qt::Key_B); }, 0, "the braille line"},
        {[] { key(Qt::Key_K); }, 0, "the bounds"},
    };
    int tellings = 0;
    QObject::connect(explorer, &graphexplore::GraphExplorer::told, [&tellings] { ++tellings; });
    for (const Step& step : steps) {
        const int before = tellings;
        if (step.press) step.press();
        // The bridge hands each key to the accessibility bus first, and to the
        // window once the bus has let it pass.
        if (step.press && !QTest::qWaitFor([&] { return tellings > before; }, kHearingMs))
            return fail(step.why);
        if (explorer->column() != step.column) return fail(step.why);
        if (!expect("item", explorer->itemName(step.column))) return fail(step.why);
    }
    key(Qt::Key_F2);
    if (!QTest::qWaitFor([] { return anderefunktionen->isActiveWindow(); }, kHearingMs))
        return fail("F2 did not open its dialog while exploring");
    QWidget* inDialog = QApplication::focusWidget();
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(inDialog);
    if (!focused || !expect("focus", focused->text(QAccessible::Name)))
        return fail("the listener never heard the dialog's focus");
    for (const std::string& line : expected) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    destroyWindows();
    return 0;
}
