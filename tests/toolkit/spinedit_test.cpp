// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spinedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/text.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using toolkit::SpinEdit;

// A shown, active window with a spin edit of the main window's range and a
// plain edit to move the focus to. Beeps are counted instead of sounded, and
// every change signal records the value read at that moment.
class SpinEditTest : public testing::Test {
protected:
    // The layout hands both widgets to the window, which deletes them. The change handler is
    // connected for the whole life of the fixture, so setup changes are recorded as well; start()
    // clears them.
    SpinEditTest() {
        auto* layout = new QVBoxLayout(&window);
        spin = new SpinEdit(-100, 100);
        other = new QLineEdit;
        layout->addWidget(spin);
        layout->addWidget(other);
        spin->setBeep([this] { ++beeps; });
        QObject::connect(spin, &SpinEdit::changed, [this] { seen.push_back(spin->value()); });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Puts the text in place with the cursor at its end and forgets that change.
    void start(const QString& text) {
        // Setting the text can signal a change, so the record and the beep count are reset last.
        // What a test then finds in seen and beeps comes from its own actions.
        spin->setText(text);
        spin->editor()->setFocus();
        spin->editor()->end(false);
        seen.clear();
        beeps = 0;
    }

    // Sends key and text separately, so a case can give a character without a key code of its own,
    // such as the euro sign, or the control character that comes with Backspace.
    void type(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, spin->editor(), key, text, modifiers);
    }

    // The three routes to a step; tests loop over them to show that they behave alike.
    enum class Trigger { Method, ArrowKey, ArrowButton };

    static const char* name(Trigger trigger) {
        switch (trigger) {
            case Trigger::Method:
                return "method";
            case Trigger::ArrowKey:
                return "arrow key";
            case Trigger::ArrowButton:
                return "arrow button";
        }
        return "";
    }

    // Only the sign of direction counts, and each call makes one step. An arrow is clicked,
    // pressed and released at once, so no repeat comes into it.
    void stepBy(Trigger trigger, int direction) {
        const bool up = direction > 0;
        switch (trigger) {
            case Trigger::Method:
                up ? spin->stepUp() : spin->stepDown();
                break;
            case Trigger::ArrowKey:
                QTest::keyClick(spin->editor(), up ? Qt::Key_Up : Qt::Key_Down);
                break;
            case Trigger::ArrowButton:
                QTest::mouseClick(up ? spin->upButton() : spin->downButton(), Qt::LeftButton);
                break;
        }
    }

    // Delivers the repeat timer's event by hand, so the tests need not wait for real time. The
    // timer must be running: a stopped one has no valid id, and QTimer ignores an event that
    // carries another id.
    void fireRepeat() {
        QTimer* timer = spin->repeatTimer();
        ASSERT_TRUE(timer->isActive());
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
    }

    // Declared before the window, which may still signal while it is destroyed.
    int beeps = 0;
    // The value at each change signal in order; its length is the number of signals.
    std::vector<std::int32_t> seen;
    QWidget window;
    SpinEdit* spin;
    QLineEdit* other;
};

TEST_F(SpinEditTest, ValueIsTheTextReadOrTheMinimum) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // The value is not limited to the range: 250 reads as 250. A dollar sign starts a hexadecimal
    // number whose 32 bits are taken as signed, so $FFFFFFFF is -1. Leading spaces are accepted
    // and trailing ones are not. Whatever cannot be read, including 2147483648, which is one too
    // large, gives the minimum of -100.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+9", 9},
        {"250", 250},
        {"-300", -300},
        {"   12", 12},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", -100},
        {"-", -100},
        {"+", -100},
        {"1,5", -100},
        {"1.5", -100},
        {"12 ", -100},
        {"2147483648", -100},
        {"99999999999", -100},
        {"abc", -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        spin->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(spin->value(), c.value);
    }
}

TEST(SpinEditStart, StartsAtZeroOrTheNearerLimit) {
    struct Case {
        std::int32_t minimum;
        std::int32_t maximum;
        const char* text;
    };
    // Zero is moved to the nearest limit: into 5..10 it becomes 5, into -10..-5 it becomes -5.
    const Case cases[] = {{-100, 100, "0"}, {5, 10, "5"}, {-10, -5, "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SpinEdit spin(c.minimum, c.maximum);
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.text));
    }
}

TEST_F(SpinEditTest, StepsByOneWithinTheRangeWhateverTriggersIt) {
    struct Case {
        const char* before;
        int direction;
        const char* after;  // nullptr: the step changes nothing
    };
    // The step is taken first and then limited: 250 down is 249, which becomes 100, not 99. An
    // unreadable text steps from the minimum, so "" goes up to -99. What counts as a change is the
    // text: "+100" up becomes "100" and signals, while "100" up stays silent. A step up from
    // 2147483647 must reach 100 without overflowing.
    const Case cases[] = {
        {"0", 1, "1"},       {"0", -1, "-1"},       {"99", 1, "100"},         {"-99", -1, "-100"},
        {"100", 1, nullptr}, {"-100", -1, nullptr}, {"100", -1, "99"},        {"-100", 1, "-99"},
        {"250", 1, "100"},   {"250", -1, "100"},    {"-300", 1, "-100"},      {"-300", -1, "-100"},
        {"", 1, "-99"},      {"", -1, "-100"},      {"abc", 1, "-99"},        {"+100", 1, "100"},
        {" 5", -1, "4"},     {"$10", 1, "17"},      {"2147483647", 1, "100"},
    };
    const Trigger triggers[] = {Trigger::Method, Trigger::ArrowKey, Trigger::ArrowButton};
    for (const Trigger trigger : triggers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name(trigger)) + " from '" + c.before + "' by " +
                         std::to_string(c.direction));
            start(QString::fromUtf8(c.before));
            stepBy(trigger, c.direction);
            const QString expected = QString::fromUtf8(c.after ? c.after : c.before);
            EXPECT_EQ(spin->text(), expected);
            EXPECT_EQ(seen.size(), c.after ? 1u : 0u);
            // A step that stops at a limit is silent; the beep is for refused keys.
            EXPECT_EQ(beeps, 0);
            EXPECT_FALSE(spin->repeatTimer()->isActive());
        }
    }
}

TEST_F(SpinEditTest, HeldArrowRepeatsAfterTheDelayThenAtTheInterval) {
    struct Case {
        // A pointer to the accessor, since the table is built before a button is fetched from the
        // spin edit.
        QToolButton* (SpinEdit::*button)() const;
        const char* before;
        std::vector<std::int32_t> values;     // after the press, then after each repeat
        std::vector<std::int32_t> signalled;  // the value at each change signal
    };
    // Pressing steps at once, so the first value already differs from before. From 98 the values
    // are 99 and 100 and then stay at 100, with two signals only. At -100 the down arrow signals
    // nothing, yet its timer keeps running until the release.
    const Case cases[] = {
        {&SpinEdit::upButton, "0", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {&SpinEdit::downButton, "0", {-1, -2, -3, -4}, {-1, -2, -3, -4}},
        {&SpinEdit::upButton, "98", {99, 100, 100, 100}, {99, 100}},
        {&SpinEdit::downButton, "-100", {-100, -100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        start(QString::fromUtf8(c.before));
        QToolButton* button = (spin->*c.button)();
        QTimer* timer = spin->repeatTimer();

        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(spin->value(), c.values[0]);
        ASSERT_TRUE(timer->isActive());
        // The press starts the longer first wait; from the first repeat on, the loop below expects
        // the shorter interval.
        EXPECT_EQ(timer->interval(), SpinEdit::kRepeatDelayMs);
        // Qt's default coarse timer may be off by five percent, which would make the repeat
        // uneven.
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);

        for (std::size_t i = 1; i < c.values.size(); ++i) {
            fireRepeat();
            EXPECT_EQ(spin->value(), c.values[i]);
            // Must hold before the next round, because fireRepeat() needs a running timer.
            ASSERT_TRUE(timer->isActive());
            EXPECT_EQ(timer->interval(), SpinEdit::kRepeatIntervalMs);
            EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        }

        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_FALSE(timer->isActive());
        // The release only ends the repeat; it must not add another step.
        EXPECT_EQ(spin->value(), c.values.back());
        EXPECT_EQ(seen, c.signalled);
    }
}

TEST_F(SpinEditTest, RepeatEndsWhenTheButtonIsNoLongerDown) {
    start("0");
    QTest::mousePress(spin->upButton(), Qt::LeftButton);
    // Takes the button up without a release event, so nothing but the next repeat can notice it.
    // That repeat must stop the timer and not step: the text stays at the 1 from the press.
    spin->upButton()->setDown(false);
    fireRepeat();
    EXPECT_EQ(spin->text(), "1");
    EXPECT_FALSE(spin->repeatTimer()->isActive());
}

TEST_F(SpinEditTest, AFailingChangeHandlerEndsTheRepeat) {
#if defined(__SANITIZE_ADDRESS__)
    // Qt's widget code does not clean up when a failure passes through it; the
    // strings it leaks then are not this widget's.
    const __lsan::ScopedDisabler qtLeaksOnFailure;
#endif
    start("0");
    QTest::mousePress(spin->upButton(), Qt::LeftButton);
    // Connected after the press, so the first step to 1 goes through and only the repeat's step
    // meets the failure.
    QObject::connect(spin, &SpinEdit::changed, [] { throw std::runtime_error("redraw failed"); });
    // Emitted directly rather than through the event loop, so the failure
    // reaches this test instead of the application's error report.
    EXPECT_THROW(QMetaObject::invokeMethod(spin->repeatTimer(), "timeout"), std::runtime_error);
    // The step itself stands: the text was already 2 when the handler threw. The timer must be
    // stopped all the same, or the failure would come back with each repeat.
    EXPECT_EQ(spin->text(), "2");
    EXPECT_FALSE(spin->repeatTimer()->isActive());
}

TEST_F(SpinEditTest, ArrowClickMovesTheFocusIntoTheText) {
    start("5");
    // Moves the focus away first, as start() put it into the text. The value 5 is within the
    // range, so leaving does not change it.
    other->setFocus();
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    // The arrows take no focus themselves, so the spin edit has to pass it to its text.
    EXPECT_TRUE(spin->editor()->hasFocus());
    EXPECT_EQ(spin->text(), "6");
}

TEST_F(SpinEditTest, LeavingLimitsAReadableValueToTheRange) {
    struct Case {
        const char* before;
        const char* after;  // nullptr: the text stays
    };
    // Only a readable value outside the range is rewritten: $FF is 255 and becomes 100, while
    // $FFFFFFFF is -1 and stays as written, as does +5. An unreadable text stays too, although
    // value() reports the minimum for it.
    const Case cases[] = {
        {"250", "100"},   {"-300", "-100"},  {"101", "100"},         {"-101", "-100"},
        {"+250", "100"},  {"  250", "100"},  {"$FFFFFFFF", nullptr}, {"$FF", "100"},
        {"100", nullptr}, {"-100", nullptr}, {"+5", nullptr},        {"0", nullptr},
        {"", nullptr},    {"-", nullptr},    {"abc", nullptr},       {"2147483648", nullptr},
        {"1,5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        start(QString::fromUtf8(c.before));
        other->setFocus();
        // Without a real change of focus the rows that expect no change would pass for the wrong
        // reason.
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.after ? c.after : c.before));
        EXPECT_EQ(seen.size(), c.after ? 1u : 0u);
    }
}

TEST_F(SpinEditTest, TypedValuesAreNotLimitedWhileTheFocusStays) {
    start("");
    QTest::keyClicks(spin->editor(), "250");
    EXPECT_EQ(spin->value(), 250);
    // One signal for each character, with 250 passed on unlimited: limiting during typing would
    // change a number the user has not finished.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 25, 250}));
}

TEST_F(SpinEditTest, OnlyAMoveWithinTheWindowCountsAsLeaving) {
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        const char* after;
    };
    // Opening the context menu or switching to another window takes the focus only for a while.
    // The user comes back to the same text, so it must not be limited meanwhile.
    const Case cases[] = {
        {"tab", Qt::TabFocusReason, "100"},
        {"backtab", Qt::BacktabFocusReason, "100"},
        {"mouse", Qt::MouseFocusReason, "100"},
        {"shortcut", Qt::ShortcutFocusReason, "100"},
        {"other", Qt::OtherFocusReason, "100"},
        {"context menu", Qt::PopupFocusReason, "250"},
        {"window left", Qt::ActiveWindowFocusReason, "250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start("250");
        // Sent directly to the editor to choose the reason freely; the focus itself does not move.
        QFocusEvent leave(QEvent::FocusOut, c.reason);
        QCoreApplication::sendEvent(spin->editor(), &leave);
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.after));
    }
}

TEST_F(SpinEditTest, HidingTheWindowKeepsTheTextAsTyped) {
    start("250");
    // Hiding takes the focus from the editor without the user having left it, so 250 must neither
    // be limited nor signalled.
    window.hide();
    EXPECT_EQ(spin->text(), "250");
    EXPECT_TRUE(seen.empty());
}

TEST(SpinEditTeardown, DestroyingTheWindowSignalsNothing) {
    int changes = 0;
    // Held by pointer so that the test can destroy the window midway and look at the count
    // afterwards.
    auto window = std::make_unique<QWidget>();
    auto* spin = new SpinEdit(-100, 100, window.get());
    auto* other = new QLineEdit(window.get());
    other->move(0, 30);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    spin->editor()->setFocus();
    // Out of range on purpose: if losing the focus during destruction counted as leaving, 250
    // would become 100 and signal a change.
    spin->setText("250");
    // Connected only now, so that setting the text is not counted. The counter is declared before
    // the window and outlives it.
    QObject::connect(spin, &SpinEdit::changed, [&changes] { ++changes; });
    window.reset();
    EXPECT_EQ(changes, 0);
}

TEST_F(SpinEditTest, RefusesOtherTypedCharactersAndEnterWithABeep) {
    const QString separator = toolkit::fromUtf8(toolkit::decimalSeparator());
    // The separator the user does not have: a comma where theirs is a point, and the other way
    // round.
    const QString otherSeparator = separator == "," ? "." : ",";
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    // The filter judges the typed character, not whether it could ever be part of a readable text:
    // "$" and the space are refused here although both are read when pasted or set. Alt with a
    // letter and both Enter keys are refused in the same way.
    const Case cases[] = {
        {Qt::Key_A, "a", {}},
        {Qt::Key_E, "E", Qt::ShiftModifier},
        {Qt::Key_X, "x", {}},
        {Qt::Key_Dollar, "$", Qt::ShiftModifier},
        {Qt::Key_Space, " ", {}},
        {Qt::Key_Asterisk, "*", {}},
        {Qt::Key_Adiaeresis, "ä", {}},
        {Qt::Key_unknown, "€", {}},
        {Qt::Key_Q, "q", Qt::AltModifier},
        {otherSeparator == "," ? Qt::Key_Comma : Qt::Key_Period, otherSeparator, {}},
        {Qt::Key_Return, "\r", {}},
        {Qt::Key_Enter, "\r", Qt::KeypadModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        start("12");
        type(c.key, c.text, c.modifiers);
        EXPECT_EQ(spin->text(), "12");
        // Exactly one beep for each refused key, and no change signal with it.
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(SpinEditTest, AcceptsDigitsSignsAndTheDecimalSeparator) {
    const QString separator = toolkit::fromUtf8(toolkit::decimalSeparator());
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        std::int32_t value;
    };
    // Characters are accepted without checking that the text stays a number. Typed behind the 1, a
    // 0 gives 10, but a plus gives "1+", which cannot be read and so has the value -100.
    const Case cases[] = {
        {Qt::Key_0, "0", {}, 10},
        {Qt::Key_9, "9", {}, 19},
        {Qt::Key_7, "7", Qt::KeypadModifier, 17},
        {Qt::Key_Plus, "+", Qt::ShiftModifier, -100},
        {Qt::Key_Minus, "-", {}, -100},
        {separator == "," ? Qt::Key_Comma : Qt::Key_Period, separator, {}, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        start("1");
        type(c.key, c.text, c.modifiers);
        EXPECT_EQ(spin->text(), "1" + c.text);
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(seen, std::vector<std::int32_t>{c.value});
    }
}

TEST_F(SpinEditTest, EditingKeysPassWithoutABeep) {
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool cursorAtHome;
        const char* after;
    };
    // These keys carry a text too, such as the control character of Backspace or the "a" of
    // Ctrl+A, and must not be mistaken for refused characters. Undo finds nothing because setting
    // the text has ended the history.
    const Case cases[] = {
        {"backspace", Qt::Key_Backspace, "\b", {}, false, "1"},
        {"delete", Qt::Key_Delete, "\x7f", {}, true, "2"},
        {"left", Qt::Key_Left, "", {}, false, "12"},
        {"home", Qt::Key_Home, "", {}, false, "12"},
        {"select all", Qt::Key_A, "a", Qt::ControlModifier, false, "12"},
        {"undo with nothing to undo", Qt::Key_Z, "z", Qt::ControlModifier, false, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start("12");
        // Delete works on the character behind the cursor, and there is none at the end, where
        // start() leaves it.
        if (c.cursorAtHome) spin->editor()->home(false);
        type(c.key, c.text, c.modifiers);
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(seen.size(), spin->text() == "12" ? 0u : 1u);
    }
}

TEST_F(SpinEditTest, PasteBringsAnyText) {
    struct Case {
        const char* clipboard;
        std::int32_t value;
    };
    // Pasting bypasses the filter for typed characters, so words and a dollar sign arrive
    // unchanged. Values beyond the range are kept as well: $FF reads as 255.
    const Case cases[] = {
        {"Hallo, Welt!", -100}, {"1,5", -100}, {"3.5e2", -100},
        {"250", 250},           {"  7", 7},    {"$FF", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        start("12");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        // The paste replaces the 12 as a whole and must signal once, with no empty text reported
        // in between.
        spin->editor()->selectAll();
        type(Qt::Key_V, "v", Qt::ControlModifier);
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.clipboard));
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(seen, std::vector<std::int32_t>{c.value});

        start("");
        spin->editor()->paste();  // Qt's own paste, for a text without a line break
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.clipboard));
        EXPECT_EQ(seen, std::vector<std::int32_t>{c.value});
    }
}

TEST_F(SpinEditTest, CutEmptiesTheTextOnce) {
    start("42");
    spin->editor()->selectAll();
    type(Qt::Key_X, "x", Qt::ControlModifier);
    EXPECT_EQ(spin->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "42");
    EXPECT_EQ(beeps, 0);
    // The emptied text reads as the minimum, and the cut signals it only once.
    EXPECT_EQ(seen, std::vector<std::int32_t>{-100});
}

TEST_F(SpinEditTest, TypingMinusFiveOverASelectionChangesTwice) {
    start("42");
    spin->editor()->selectAll();
    QTest::keyClicks(spin->editor(), "-5");
    EXPECT_EQ(spin->text(), "-5");
    // The minus replaces the selection and cannot be read alone, hence -100; the 5 then completes
    // -5.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{-100, -5}));
}

// Qt reports a replaced selection as a change even where the text stays as it
// was; the spin edit fires only for a text that differs from the one before.
TEST_F(SpinEditTest, ChangesOnlyWhenTheTextBecomesAnotherOne) {
    struct Case {
        const char* name;
        std::function<void(SpinEdit&)> edit;
        const char* after;
        std::vector<std::int32_t> seen;
    };
    // These helpers return the action to run later on the spin edit. They keep only the pointer to
    // the text, which suffices because they are given string literals.
    const auto selectAllAndType = [](const char* text) {
        return [text](SpinEdit& s) {
            s.editor()->selectAll();
            QTest::keyClicks(s.editor(), QString::fromLatin1(text));
        };
    };
    const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [key, modifiers](SpinEdit& s) { QTest::keyClick(s.editor(), key, modifiers); };
    };
    const auto pasteOverAll = [](const char* text) {
        return [text](SpinEdit& s) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            s.editor()->selectAll();
            QTest::keyClick(s.editor(), Qt::Key_V, Qt::ControlModifier);
        };
    };
    // Dropped behind the text; a drop whose first line is empty brings nothing.
    const auto drop = [](const char* text) {
        return [text](SpinEdit& s) {
            QMimeData data;
            data.setText(QString::fromLatin1(text));
            // Near the left edge, so a dropped 3 lands in front of the 7 and gives 37.
            const QPoint at(5, s.editor()->height() / 2);
            // The drop is only delivered if the editor has accepted this entry first.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s.editor(), &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s.editor(), &dropped);
        };
    };
    // Typing 7 over a selected 7, undoing that and redoing it leave the same text each time, so
    // nothing is signalled. Typing 9 instead is a real change: the signals are 9, then 7 for the
    // undo and 9 for the redo.
    const Case cases[] = {
        {"typing the same digit over the selection", selectAllAndType("7"), "7", {}},
        {"typing another digit over the selection", selectAllAndType("8"), "8", {8}},
        {"pasting the same text over the selection", pasteOverAll("7"), "7", {}},
        {"pasting another text over the selection", pasteOverAll("-7"), "-7", {-7}},
        {"dropping a line break", drop("\n3"), "7", {}},
        {"dropping a digit", drop("3"), "37", {37}},
        {"undo after typing the same digit",
         [&](SpinEdit& s) {
             selectAllAndType("7")(s);
             keys(Qt::Key_Z, Qt::ControlModifier)(s);
         },
         "7",
         {}},
        {"redo after typing the same digit and undo",
         [&](SpinEdit& s) {
             selectAllAndType("7")(s);
             keys(Qt::Key_Z, Qt::ControlModifier)(s);
             keys(Qt::Key_Y, Qt::ControlModifier)(s);
         },
         "7",
         {}},
        {"undo and redo of a real change",
         [&](SpinEdit& s) {
             selectAllAndType("9")(s);
             keys(Qt::Key_Z, Qt::ControlModifier)(s);
             keys(Qt::Key_Y, Qt::ControlModifier)(s);
         },
         "9",
         {9, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start("7");
        c.edit(*spin);
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.after));
        // Compares the whole sequence, so an extra signal in between is caught even where the
        // final text is right.
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(SpinEditTest, SetTextSignalsOnlyADifferentText) {
    struct Case {
        const char* before;
        const char* text;
        bool emits;
    };
    // Texts are compared, not values: "5" to "+5" signals although both read as 5.
    const Case cases[] = {
        {"5", "6", true}, {"5", "5", false}, {"5", "+5", true}, {"", "", false}, {"0", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.text);
        start(QString::fromUtf8(c.before));
        spin->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(seen.size(), c.emits ? 1u : 0u);
    }
}

TEST(SpinEditLayout, ArrowsStackInsideTheRightOfTheField) {
    QWidget window;
    // Declared after the window, so it is destroyed first; otherwise the window would delete a
    // child that lives on the stack.
    SpinEdit spin(-100, 100, &window);
    window.show();
    EXPECT_EQ(spin.size(), QSize(50, 22));
    // The text field fills the whole widget and the arrows lie on top of it.
    EXPECT_EQ(spin.editor()->geometry(), spin.rect());

    const QRect up = spin.upButton()->geometry();
    const QRect down = spin.downButton()->geometry();
    EXPECT_EQ(spin.upButton()->arrowType(), Qt::UpArrow);
    EXPECT_EQ(spin.downButton()->arrowType(), Qt::DownArrow);
    EXPECT_TRUE(spin.rect().contains(up));
    EXPECT_TRUE(spin.rect().contains(down));
    EXPECT_EQ(up.left(), down.left());
    // QRect's bottom is the last row inside, so the next row is where the lower arrow starts: no
    // gap and no overlap.
    EXPECT_EQ(up.bottom() + 1, down.top());
    EXPECT_GT(up.left(), spin.width() / 2);
    // The margin keeps the text from running underneath the arrows.
    EXPECT_GE(spin.editor()->textMargins().right(), up.width());
    // A click on an arrow must not take the focus from the text, since that would count as leaving
    // it.
    EXPECT_EQ(spin.upButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(spin.downButton()->focusPolicy(), Qt::NoFocus);

    // From here on the layout must follow a new size: the text fills 60 by 30 again, and the
    // arrows stay aligned at the right while the lower one reaches further down.
    spin.setGeometry(10, 40, 60, 30);
    EXPECT_EQ(spin.editor()->geometry(), spin.rect());
    EXPECT_EQ(spin.downButton()->geometry().right(), spin.upButton()->geometry().right());
    EXPECT_GT(spin.downButton()->geometry().bottom(), down.bottom());
}

}  // namespace
