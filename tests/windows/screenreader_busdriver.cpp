// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a real X server with Qt's accessibility bridge
// switched on, driven as a pupil would, each step waiting until the listener's
// file (the argument) shows what a screen reader must hear of it: the spin
// edit's value after Up, a degree-7 bar's coefficient as its edit shows it,
// and the main window's two messages as notifications, wherever the focus is.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <cstdio>

#include "Unit1.h"
#include "Unit6.h"
#include "WindowSet.h"
#include "plot/messages.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"

namespace {

constexpr int kHearingMs = 20000;

bool heard(const QString& listened, const QString& line) {
    QFile file(listened);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return QString::fromUtf8(file.readAll()).split(u'\n').contains(line);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenreader_busdriver LISTENER-FILE\n");
        return 2;
    }
    const QString listened = QString::fromLocal8Bit(argv[1]);
    QCoreApplication::setApplicationName(QString::fromUtf8(plot::messages::kApplicationTitle));
    createWindows();
    int failures = 0;
    const auto expect = [&](const QString& line) {
        if (QTest::qWaitFor([&] { return heard(listened, line); }, kHearingMs)) return;
        std::fprintf(stderr, "not heard: %s\n", toolkit::toUtf8(line).c_str());
        ++failures;
    };
    MainProgram->show();
    if (!QTest::qWaitForWindowActive(MainProgram) ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        std::fprintf(stderr, "the main window or the accessibility bridge never came up\n");
        destroyWindows();
        return 1;
    }
    const QString bounds = toolkit::fromUtf8(plot::messages::kInvalidBounds);
    const QString function = toolkit::fromUtf8(plot::messages::kInvalidFunction);

    QLineEdit* spin = MainProgram->spx2->editor();
    spin->setFocus();
    expect(QStringLiteral("focus|spin button|Koeffizient von x^2|0"));
    QTest::keyClick(spin, Qt::Key_Up);
    expect(QStringLiteral("value|spin button|Koeffizient von x^2|1"));
    QTest::keyClick(spin, Qt::Key_Up);
    expect(QStringLiteral("value|spin button|Koeffizient von x^2|2"));

    // A bound above the other: the next redraw says so, the focus in the spin edit.
    MainProgram->edxmin->setText(QStringLiteral("20"));
    QTest::keyClick(spin, Qt::Key_Down);
    expect(QStringLiteral("showing|notification|Meldung|") + bounds);
    MainProgram->edxmin->setText(QStringLiteral("-10"));

    Tanderepolynome& dialog = *anderepolynome;
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) ++failures;
    dialog.Edit1->setText(QStringLiteral("-14"));
    dialog.ScrollBar1->setFocus();
    expect(QStringLiteral("focus|scroll bar|") + dialog.ScrollBar1->accessibleName() +
           QStringLiteral("|-14"));
    QTest::keyClick(dialog.ScrollBar1, Qt::Key_Left);
    expect(QStringLiteral("value|scroll bar|") + dialog.ScrollBar1->accessibleName() +
           QStringLiteral("|-14.1"));
    // An unreadable coefficient: said while the focus stays in the dialog.
    dialog.Edit1->setFocus();
    dialog.Edit1->setText(QStringLiteral("x"));
    expect(QStringLiteral("showing|notification|Meldung|") + function);

    destroyWindows();
    return failures == 0 ? 0 : 1;
}
