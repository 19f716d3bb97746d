// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: its layout, the helper-point count it accepts, the message
// that stays, and the keys that do not close it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "Unit7.h"
#include "plot/messages.h"
#include "plot/surface.h"
#include "toolkit/text.h"
#include "windowset.h"

namespace {

using windowtest::utf8;

// The main window shown and active, the dialog opened from its menu.
class OptionsTest : public windowtest::WindowSetTest {
protected:
    void SetUp() override {
        WindowSetTest::SetUp();
        ASSERT_TRUE(windowtest::showActive(*MainProgram));
    }

    // Opens the dialog as "&Optionen" does and runs `use` inside it; returns
    // whether the dialog was still open when `use` had finished.
    bool whileOpen(const std::function<void(Toptionen&)>& use) {
        // The dialog is modal, so trigger() does not return until it has closed. `use` therefore
        // runs from the watch, which has to be in place before the trigger.
        bool stillOpen = false;
        windowtest::ModalWatch watch([&](QWidget& modal) {
            ASSERT_EQ(&modal, optionen);
            ASSERT_TRUE(QTest::qWaitForWindowActive(optionen));
            use(*optionen);
            // Lets a close that `use` has set off take effect before the visibility is read.
            QCoreApplication::processEvents();
            stillOpen = optionen->isVisible();
        });
        MainProgram->Optionen1->trigger();
        EXPECT_EQ(watch.seen(), 1);
        // The dialog must be gone by now even if `use` left it open; the returned value tells the
        // two cases apart.
        EXPECT_FALSE(optionen->isVisible());
        return stillOpen;
    }

    static void typeInto(QLineEdit& edit, const QString& text) {
        // Selecting the old text first makes the typed characters replace it; without that they
        // would be added to the number already there.
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
    }
};

// The labels size themselves to their text; the widths of the table are those of
// the old font, which the substitute exceeds by more than a few pixels here.
const windowtest::LayoutRow kControls[] = {
    {"Label1",
     nullptr,
     {10, 10, 0, 0},
     "Anzahl der Hilfspunkte:",
     "Anzahl der Hilfspunkte:",
     windowtest::Sizing::ToText},
    {"Label3",
     nullptr,
     {10, 30, 0, 0},
     "Unterteilungen pro Zeile und Spalte",
     "Unterteilungen pro Zeile und Spalte",
     windowtest::Sizing::ToText},
    {"Edit1", nullptr, {10, 60, 50, 21}, "20", "Anzahl der Hilfspunkte"},
    {"Button1", nullptr, {66, 60, 50, 25}, "&OK", "OK"},
    {"Label2", nullptr, {10, 95, 0, 0}, "", nullptr, windowtest::Sizing::ToText},
};

TEST_F(OptionsTest, LayoutOfTheDialog) {
    Toptionen& d = *optionen;
    EXPECT_EQ(d.windowTitle(), utf8("Optionen"));
    EXPECT_EQ(d.size(), QSize(188, 120));
    windowtest::expectLayout(d, kControls);
    EXPECT_EQ(d.Edit1->text(), utf8("20"));
    EXPECT_EQ(d.Button1->text(), utf8("&OK"));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in the edit
    // would then press it. EnterPressesOkOnlyWhileItHasTheFocus depends on both properties being
    // off.
    EXPECT_FALSE(d.Button1->isDefault());
    EXPECT_FALSE(d.Button1->autoDefault());
    EXPECT_EQ(d.findChildren<QPushButton*>().size(), 1) << "no other button";
    EXPECT_EQ(d.Edit1->nextInFocusChain(), d.Button1);
}

TEST_F(OptionsTest, OpensWithTheFocusInTheEditAndTabReachesOk) {
    whileOpen([](Toptionen& d) {
        EXPECT_EQ(QApplication::focusWidget(), d.Edit1);
        QTest::keyClick(d.Edit1, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.Button1);
    });
}

TEST_F(OptionsTest, OkTakesAnyWholeNumberAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> count;  // nothing: refused
    };
    // Leading blanks and a plus sign are accepted, a trailing blank is not, and "$" starts a
    // hexadecimal number, so "$10" is 16. 2147483647 is the largest 32-bit signed value; one more
    // is refused.
    const Case cases[] = {
        {"5", 5},
        {"0", 0},
        {"-3", -3},
        {"  12", 12},
        {"+7", 7},
        {"$10", 16},
        {"2147483647", 2147483647},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"2147483648", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The dialog does not clear its message after a good entry, so without this an accepted
        // row could show the message of an earlier refused one. The count goes back to 20 so that
        // a refused row can be seen to leave it alone.
        optionen->Label2->clear();
        PlotState.hilfspunkte = 20;
        const bool stillOpen = whileOpen([&](Toptionen& d) {
            typeInto(*d.Edit1, utf8(c.text));
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        });
        EXPECT_EQ(stillOpen, !c.count);
        EXPECT_EQ(PlotState.hilfspunkte, c.count.value_or(20));
        EXPECT_EQ(optionen->Label2->text(),
                  c.count ? QString() : utf8(plot::messages::kInvalidNumber));
    }
}

TEST_F(OptionsTest, RefusedTextKeepsItsMessageForTheRestOfTheRun) {
    // Both entries are made during one opening: "abc" is refused and the dialog stays, then "5" is
    // taken and closes it. That is why the call returns false.
    const bool openAfterAbc = whileOpen([](Toptionen& d) {
        typeInto(*d.Edit1, utf8("abc"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(d.Label2->text(), utf8("Keine gültige Zahl!"));
        // The label has to grow with its text, or the message would be cut off.
        EXPECT_EQ(d.Label2->size(), d.Label2->sizeHint());
        EXPECT_TRUE(d.isVisible());

        typeInto(*d.Edit1, utf8("5"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_FALSE(openAfterAbc);
    EXPECT_EQ(PlotState.hilfspunkte, 5);

    QTest::mouseClick(MainProgram->Button1, Qt::LeftButton);
    QTest::mouseClick(MainProgram->Button2, Qt::LeftButton);
    int blue = 0;
    for (int y = 0; y < plot::Surface::kSize; ++y) {
        for (int x = 0; x < plot::Surface::kSize; ++x) {
            const bool onGrid = x % 60 == 0 && y % 60 == 0;
            const bool isBlue = MainProgram->surface().pixel(x, y) == plot::kBlue;
            EXPECT_EQ(isBlue, onGrid) << x << "," << y;
            blue += isBlue;
        }
    }
    EXPECT_EQ(blue, 36);

    // A second opening shows that the message outlives both the accepted entry and the closing of
    // the dialog.
    whileOpen([](Toptionen& d) {
        EXPECT_EQ(d.Edit1->text(), utf8("5"));
        EXPECT_EQ(d.Label2->text(), utf8("Keine gültige Zahl!"));
    });
}

// A count below 1 is taken, and a grid whose steps are not positive draws
// nothing, not even its first point: after a good set-up with -5 divisions, and
// before any set-up has succeeded (the widths are still 0).
TEST_F(OptionsTest, GridWithStepsThatAreNotPositiveDrawsNothing) {
    const auto bluePixels = [] {
        int blue = 0;
        for (int y = 0; y < plot::Surface::kSize; ++y) {
            for (int x = 0; x < plot::Surface::kSize; ++x)
                blue += MainProgram->surface().pixel(x, y) == plot::kBlue;
        }
        return blue;
    };
    const auto showGrid = [] {
        // The callback is empty because no modal window is expected; the watch is there to count
        // any that opens.
        const windowtest::ModalWatch report([](QWidget&) {});
        QTest::mouseClick(MainProgram->Button2, Qt::LeftButton);
        EXPECT_EQ(report.seen(), 0) << "a failure was reported";
    };

    // ymax now equals ymin, so the range is empty and the set-up is refused, which leaves the
    // widths at 0.
    MainProgram->edymax->setText(utf8("-10"));
    QTest::mouseClick(MainProgram->Button1, Qt::LeftButton);
    ASSERT_EQ(MainProgram->Lafunktion->text(), utf8("Ungültige Koordinatenwerte!"));
    showGrid();
    EXPECT_EQ(bluePixels(), 0) << "before any set-up";

    MainProgram->edymax->setText(utf8("10"));
    EXPECT_FALSE(whileOpen([](Toptionen& d) {
        typeInto(*d.Edit1, utf8("-5"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(PlotState.hilfspunkte, -5);
    // Clicked again so that a set-up with good bounds exists. With 20 units across, -5 divisions
    // give steps of -4, so the case differs from the zero widths above.
    QTest::mouseClick(MainProgram->Button1, Qt::LeftButton);
    showGrid();
    EXPECT_EQ(bluePixels(), 0) << "-5 divisions";
}

TEST_F(OptionsTest, EnterPressesOkOnlyWhileItHasTheFocus) {
    const bool openAfterEnterInEdit = whileOpen([](Toptionen& d) {
        typeInto(*d.Edit1, utf8("7"));
        // The main Return key and the keypad's Enter are separate key codes in Qt, so both are
        // tried. Neither may press OK from the edit, and the count stays at 20.
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        QTest::keyClick(d.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(openAfterEnterInEdit);
    EXPECT_EQ(PlotState.hilfspunkte, 20);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Return, {}}, Case{Qt::Key_Enter, Qt::KeypadModifier}}) {
        // The first round leaves 8 behind, so without this reset the second key would pass even if
        // it did nothing.
        PlotState.hilfspunkte = 20;
        const bool stillOpen = whileOpen([&c](Toptionen& d) {
            typeInto(*d.Edit1, utf8("8"));
            QTest::keyClick(d.Edit1, Qt::Key_Tab);
            ASSERT_TRUE(d.Button1->hasFocus());
            QTest::keyClick(d.Button1, c.key, c.modifiers);
        });
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(PlotState.hilfspunkte, 8);
    }
}

TEST_F(OptionsTest, EscapeNeverClosesTheDialogAndTheCloseBoxChangesNothing) {
    // A QDialog normally closes on Escape. The key goes to the edit, the button and the dialog
    // itself, because a key may be handled by the widget with the focus or by the window above it.
    const bool openAfterEscape = whileOpen([](Toptionen& d) {
        typeInto(*d.Edit1, utf8("9"));
        QTest::keyClick(d.Edit1, Qt::Key_Escape);
        d.Button1->setFocus();
        QTest::keyClick(d.Button1, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(PlotState.hilfspunkte, 20) << "the close box took the text";
    // Closing without OK leaves the typed text in the edit, although the count was not taken from
    // it.
    EXPECT_EQ(optionen->Edit1->text(), utf8("9"));
}

TEST_F(OptionsTest, ControlsHaveGermanNames) {
    Toptionen& d = *optionen;
    struct Case {
        QWidget* control;
        const char* name;
    };
    const Case cases[] = {
        {d.Label1, "Anzahl der Hilfspunkte:"},
        {d.Label3, "Unterteilungen pro Zeile und Spalte"},
        {d.Edit1, "Anzahl der Hilfspunkte"},
        {d.Button1, "OK"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.control)->text(QAccessible::Name),
                  utf8(c.name));
    }
    // The label is empty until an entry is refused, so the message is set by hand here. Its name
    // follows the text shown, while the description gives its role.
    d.Label2->setText(utf8(plot::messages::kInvalidNumber));
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(d.Label2);
    EXPECT_EQ(message->text(QAccessible::Name), utf8("Keine gültige Zahl!"));
    EXPECT_EQ(message->text(QAccessible::Description), utf8("Meldung"));
}

}  // namespace
