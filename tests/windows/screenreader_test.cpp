// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen reader is told of the spin edits, the degree-7 bars and the
// main window's messages: the spin edit is a spin box whose value follows Up
// and Down, a bar tells the number its edit shows, and a message that appears
// becomes the text of the window's notification. The offscreen platform has no
// bridge that passes events on; the events themselves are heard on the real
// accessibility bus (tests/windows/on_accessibility_bus.sh).
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QScrollBar>

#include "Unit1.h"
#include "Unit6.h"
#include "windowset.h"

namespace {

using ScreenReader = windowtest::WindowSetTest;

TEST_F(ScreenReader, ASpinEditIsASpinBoxWhoseValueFollowsUpAndDown) {
    QLineEdit* edit = MainProgram->spx2->editor();
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->role(), QAccessible::SpinBox) << typeid(*spin).name();
    EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("Koeffizient von x^2"));
    ASSERT_NE(spin->valueInterface(), nullptr);
    ASSERT_NE(spin->textInterface(), nullptr);
    EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 0);
    const struct {
        Qt::Key key;
        int value;
    } steps[] = {{Qt::Key_Up, 1}, {Qt::Key_Up, 2}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(edit, step.key);
        EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), step.value);
        EXPECT_EQ(spin->textInterface()->text(0, spin->textInterface()->characterCount()),
                  QString::number(step.value));
        EXPECT_EQ(spin->textInterface()->cursorPosition(), edit->cursorPosition());
    }
    // Text set through the interface goes through the edit, as typing would.
    spin->editableTextInterface()->replaceText(0, 1, QStringLiteral("7"));
    EXPECT_EQ(MainProgram->spx2->value(), 7);
    EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 7);
    EXPECT_EQ(spin->valueInterface()->minimumValue().toInt(), MainProgram->spx2->minimum());
    EXPECT_EQ(spin->valueInterface()->maximumValue().toInt(), MainProgram->spx2->maximum());
}

TEST_F(ScreenReader, ADegreeSevenBarTellsTheNumberItsEditShows) {
    Tanderepolynome& dialog = *anderepolynome;
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(dialog.ScrollBar1);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    const QString comma = windowtest::utf8(toolkit::decimalSeparator());
    const struct {
        const char* typed;
        int position;
        double value;
        double step;
        QString shown;
    } rows[] = {
        {"-14", -140, -14.0, 1.0, QStringLiteral("-14")},
        {"-14,5", -145, -14.5, 0.1, QStringLiteral("-14") + comma + QStringLiteral("5")},
        {"0", 0, 0.0, 1.0, QStringLiteral("0")},
        {"50", 500, 50.0, 1.0, QStringLiteral("50")},
    };
    for (const auto& row : rows) {
        dialog.Edit1->setText(QString::fromUtf8(row.typed).replace(u',', comma));
        ASSERT_EQ(dialog.ScrollBar1->value(), row.position) << row.typed;
        EXPECT_DOUBLE_EQ(bar->valueInterface()->currentValue().toDouble(), row.value) << row.typed;
        EXPECT_DOUBLE_EQ(bar->valueInterface()->minimumStepSize().toDouble(), row.step)
            << row.typed;
        EXPECT_EQ(bar->text(QAccessible::Value), row.shown) << row.typed;
    }
    EXPECT_DOUBLE_EQ(bar->valueInterface()->minimumValue().toDouble(), -50.0);
    EXPECT_DOUBLE_EQ(bar->valueInterface()->maximumValue().toDouble(), 50.0);
}

TEST_F(ScreenReader, AMessageThatAppearsBecomesTheNotificationsText) {
    TMainProgram& w = *MainProgram;
    ASSERT_TRUE(windowtest::showActive(w));
    QObject* notice = w.Lafunktion->findChild<QObject*>(QStringLiteral("Meldung"));
    ASSERT_NE(notice, nullptr);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::Notification);
    EXPECT_EQ(told->parent()->object(), &w);
    const auto settle = [] {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    };
    const QString bounds = windowtest::utf8(plot::messages::kInvalidBounds);
    const QString function = windowtest::utf8(plot::messages::kInvalidFunction);
    // "Meldung", then the message as its one text, which a screen reader also
    // shows on the braille display.
    EXPECT_EQ(told->text(QAccessible::Name), QStringLiteral("Meldung"));
    ASSERT_EQ(told->childCount(), 1);
    QAccessibleInterface* message = told->child(0);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->role(), QAccessible::StaticText);
    EXPECT_EQ(message->parent(), told);
    EXPECT_EQ(told->indexOfChild(message), 0);
    EXPECT_EQ(message->text(QAccessible::Name), QString());
    // A bound above the other, then a redraw by the spin edit.
    w.edxmin->setText(QStringLiteral("20"));
    QTest::keyClick(w.spx2->editor(), Qt::Key_Up);
    settle();
    ASSERT_EQ(windowtest::lafunktion(), bounds);
    EXPECT_EQ(message->text(QAccessible::Name), bounds);
    // An unreadable coefficient in the degree-7 dialog, whose focus is elsewhere.
    anderepolynome->Edit1->setText(QStringLiteral("x"));
    settle();
    ASSERT_EQ(windowtest::lafunktion(), function);
    EXPECT_EQ(message->text(QAccessible::Name), function);
}

}  // namespace
