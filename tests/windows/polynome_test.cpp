// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial dialog: its layout, the degree-7 command, and the coupling of
// each coefficient edit with its scroll bar, driven through the real widgets.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "Unit6.h"
#include "dialogpictures.h"
#include "plot/coupling.h"
#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/messages.h"
#include "plot/numbertext.h"
#include "toolkit/text.h"
#include "windowset.h"

namespace {

using dialogtest::axesOf;
using dialogtest::Bounds;
using dialogtest::curveOf;
using dialogtest::differingFromShown;
using dialogtest::localNumber;
using dialogtest::Picture;
using dialogtest::shownPicture;
using plot::Ext;
using windowtest::showActive;

using windowtest::kInvalidFunction;
using windowtest::lafunktion;
using windowtest::utf8;

// Rows are counted from 1 throughout, so row N stands for the power 8 - N: row 1 is x^7, row 5 is
// x^3 and row 8 the constant.
constexpr int kRows = 8;

// The row must lie in 1 to 8; nothing checks it before the array is indexed. The table is rebuilt
// on each call, so it holds the widgets of the dialog that exists at that moment.
QLineEdit* edit(int row) {
    Tanderepolynome& d = *anderepolynome;
    QLineEdit* const edits[] = {d.Edit1, d.Edit2, d.Edit3, d.Edit4,
                                d.Edit5, d.Edit6, d.Edit7, d.Edit8};
    return edits[row - 1];
}

// Uses the same numbering as edit(), so edit(n) and bar(n) are the coupled pair of one row. The
// same range applies.
QScrollBar* bar(int row) {
    Tanderepolynome& d = *anderepolynome;
    QScrollBar* const bars[] = {d.ScrollBar1, d.ScrollBar2, d.ScrollBar3, d.ScrollBar4,
                                d.ScrollBar5, d.ScrollBar6, d.ScrollBar7, d.ScrollBar8};
    return bars[row - 1];
}

/// The picture of the polynomial whose only non-zero coefficient stands in `row`
/// (row 1 is x^7, row 8 the constant).
Picture polynomialPicture(int row, long double coefficient, const Bounds& bounds = {}) {
    plot::Polynomial7 f;
    // The coefficients are stored from the highest power down, so index 0 belongs to x^7 and index
    // 7 to the constant.
    f.c[static_cast<std::size_t>(row - 1)] = Ext::fromRaw(coefficient);
    return curveOf(bounds, f);
}

// Comparing this number before and after an action shows whether the surface was touched, even
// where a new drawing would give the same pixels.
std::uint64_t generation() {
    return MainProgram->surface().generation();
}

// ---------------------------------------------------------------------------
// Layout and start

using PolynomeLayout = windowtest::WindowSetTest;

// Row N (x^7 first) holds EditN, its power's label and ScrollBarN, 24 pixels
// below the row before it.
TEST_F(PolynomeLayout, RowsStand24PixelsApart) {
    const char* const editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                     "Edit5", "Edit6", "Edit7", "Edit8"};
    // The label numbers do not follow the rows: Label8 stands in the first row, and Label1 to
    // Label7 fill the second to the eighth.
    const char* const labelNames[] = {"Label8", "Label1", "Label2", "Label3",
                                      "Label4", "Label5", "Label6", "Label7"};
    const char* const barNames[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4",
                                    "ScrollBar5", "ScrollBar6", "ScrollBar7", "ScrollBar8"};
    const char* const powers[] = {"x^7", "x^6", "x^5", "x^4", "x^3", "x^2", "x", "a"};
    const char* const roles[] = {
        "Koeffizient von x^7", "Koeffizient von x^6", "Koeffizient von x^5", "Koeffizient von x^4",
        "Koeffizient von x^3", "Koeffizient von x^2", "Koeffizient von x",   "Konstante a"};
    const char* const barRoles[] = {"Schieberegler für x^7", "Schieberegler für x^6",
                                    "Schieberegler für x^5", "Schieberegler für x^4",
                                    "Schieberegler für x^3", "Schieberegler für x^2",
                                    "Schieberegler für x",   "Schieberegler für a"};
    std::vector<windowtest::LayoutRow> rows;
    for (int i = 0; i < kRows; ++i) {
        // The last row has a shift of 168, so its edit covers y = 181 to 201 and ends above the
        // button at 215.
        const int shift = 24 * i;
        rows.push_back({editNames[i], nullptr, {10, 13 + shift, 55, 21}, "0", roles[i]});
        rows.push_back({labelNames[i],
                        nullptr,
                        {72, 14 + shift, 0, 0},
                        powers[i],
                        powers[i],
                        windowtest::Sizing::ToText});
        rows.push_back({barNames[i], nullptr, {100, 20 + shift, 121, 13}, "", barRoles[i]});
    }
    rows.push_back({"Button1", nullptr, {10, 215, 211, 25}, "&Berechnen", "Berechnen"});
    windowtest::expectLayout(*anderepolynome, rows);

    for (int row = 1; row <= kRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto* l = anderepolynome->findChild<QLabel*>(utf8(labelNames[row - 1]));
        ASSERT_NE(l, nullptr);
        // A label's width follows its text and therefore the font. It starts at x = 72 and the bar
        // at x = 100, so this catches a label that would run into the bar.
        EXPECT_LE(l->geometry().right(), bar(row)->x());

        const QScrollBar* b = bar(row);
        EXPECT_EQ(b->orientation(), Qt::Horizontal);
        // One position is a tenth of a coefficient, so this range covers -50 to 50, a single step
        // changes 0.1 and a page 1.
        EXPECT_EQ(b->minimum(), -500);
        EXPECT_EQ(b->maximum(), 500);
        EXPECT_EQ(b->value(), 0);
        EXPECT_EQ(b->singleStep(), 1);
        EXPECT_EQ(b->pageStep(), 10);
        EXPECT_FALSE(b->invertedControls());
    }
    // In a dialog, an auto-default button is clicked by Return pressed in an edit, which would
    // draw.
    EXPECT_FALSE(anderepolynome->Button1->autoDefault());
    EXPECT_EQ(anderepolynome->font().pixelSize(), 11);
}

TEST_F(PolynomeLayout, TabRunsThroughTheEditsTheButtonAndThenTheBars) {
    std::vector<QWidget*> order;
    for (int row = 1; row <= kRows; ++row) order.push_back(edit(row));
    order.push_back(anderepolynome->Button1);
    for (int row = 1; row <= kRows; ++row) order.push_back(bar(row));
    ASSERT_TRUE(showActive(*anderepolynome));
    order.front()->setFocus();
    // The loop runs one step past the 17 widgets: step 17 expects order[0] again, which proves
    // that Tab wraps round to the first edit.
    for (std::size_t i = 0; i <= order.size(); ++i) {
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << "step " << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(PolynomeLayout, BuildingRunsNoHandler) {
    // Each check covers a trace that a handler would leave: a message in the label, an enabled
    // Button2, or a drawing over the face colour. The mask drops the alpha byte, which surface
    // pixels do not carry.
    EXPECT_TRUE(lafunktion().isEmpty());
    EXPECT_FALSE(MainProgram->Button2->isEnabled());
    EXPECT_EQ(MainProgram->surface().pixel(150, 150),
              MainProgram->palette().color(QPalette::Button).rgb() & 0xFFFFFFu);
}

// ---------------------------------------------------------------------------
// The command

class PolynomeTest : public windowtest::WindowSetTest {
protected:
    void SetUp() override {
        WindowSetTest::SetUp();
        // Shown and active, because the tests send keys and move the focus.
        ASSERT_TRUE(showActive(*anderepolynome));
    }

    static void calculate() { QTest::mouseClick(anderepolynome->Button1, Qt::LeftButton); }

    /// Puts `text` over the whole of the edit's text through the clipboard.
    static void paste(QLineEdit& e, const QString& text) {
        // The new text replaces the old as one change, whereas type() changes the text once for
        // each key. The coupling can rewrite the text between two keys, so the same characters may
        // end differently when pasted and when typed.
        QGuiApplication::clipboard()->setText(text);
        e.setFocus();
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    }

    static void empty(QLineEdit& e) {
        e.setFocus();
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_Backspace);
    }

    // Selects nothing, so the keys go in at the cursor. The typing scenarios empty the edit
    // beforehand.
    static void type(QLineEdit& e, const QString& text) {
        e.setFocus();
        QTest::keyClicks(&e, text);
    }
};

// No button is the default and none cancels: Return in an edit draws nothing,
// Escape leaves the dialog open.
TEST_F(PolynomeTest, ReturnAndEscapeDoNothing) {
    QLineEdit& e = *edit(4);
    e.setFocus();
    const std::uint64_t before = generation();
    QTest::keyClick(&e, Qt::Key_Return);
    QTest::keyClick(&e, Qt::Key_Escape);
    // Escape is tried a second time from the bar, since a key goes first to the widget that has
    // the focus.
    bar(4)->setFocus();
    QTest::keyClick(bar(4), Qt::Key_Escape);
    EXPECT_EQ(generation(), before);
    EXPECT_TRUE(anderepolynome->isVisible());
}

TEST_F(PolynomeTest, CalculateWithAllCoefficientsZeroDrawsTheXAxis) {
    calculate();
    // An empty list of differing pixels means that the shown picture equals the expected one,
    // which is drawn here independently of the dialog, from a function that is constantly 0.
    EXPECT_EQ(differingFromShown(curveOf({}, [](Ext) { return Ext(0); })), plot::Pixels{});
    EXPECT_TRUE(MainProgram->Button2->isEnabled());
    EXPECT_TRUE(lafunktion().isEmpty());
}

// Each edit is the coefficient of its own power, read from the text and not from the bar.
TEST_F(PolynomeTest, CalculateReadsEachRowAsTheCoefficientOfItsPower) {
    for (int row = 1; row <= kRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Setting these texts may redraw in between. That does no harm, as just the picture after
        // the click is compared.
        for (int other = 1; other <= kRows; ++other) edit(other)->setText("0");
        // Ten times 0.0123 is 0.123, which rounds to position 0, so the bar stays put and the text
        // is not rewritten. Had the button read the bar, it would have drawn 0 instead of 0.0123.
        edit(row)->setText(localNumber("0,0123"));
        ASSERT_EQ(bar(row)->value(), 0);
        calculate();
        EXPECT_EQ(differingFromShown(polynomialPicture(row, 0.0123L)), plot::Pixels{});
    }
}

TEST_F(PolynomeTest, CalculateWithAllEightCoefficients) {
    const char* const texts[] = {"0,0001", "-0,001", "0,003", "0,02", "-0,1", "0,5", "-2", "1,5"};
    plot::Polynomial7 f;
    for (int row = 1; row <= kRows; ++row) {
        // The coupling leaves all eight texts as they are. The first four round to position 0,
        // where the bars already stand, and the others are already in canonical form: "-0,1" moves
        // its bar to -1, which writes "-0,1" again.
        edit(row)->setText(localNumber(texts[row - 1]));
        const std::string text = localNumber(texts[row - 1]).toStdString();
        f.c[static_cast<std::size_t>(row - 1)] =
            Ext::fromRaw(*plot::readFloat(text, toolkit::decimalSeparator()));
    }
    calculate();
    EXPECT_EQ(differingFromShown(curveOf({}, f)), plot::Pixels{});
}

// Every drawing reads all eight texts first: while one is rejected, neither the
// button nor any bar of another row touches the surface or Button2.
TEST_F(PolynomeTest, RejectedTextInOneEditStopsEveryDrawingBeforeInit) {
    // Draws 0.7 x^3, so that there is a curve on the surface which an unwanted drawing would
    // replace.
    bar(5)->setValue(7);
    const Picture earlier = shownPicture();
    // The drawing above enabled it. Disabled by hand, it shows whether a later attempt gets as far
    // as enabling it again.
    MainProgram->Button2->setEnabled(false);
    paste(*edit(3), utf8("abc"));
    ASSERT_EQ(lafunktion(), kInvalidFunction);
    ASSERT_EQ(bar(3)->value(), 0);
    for (int row = 1; row <= kRows; ++row) {
        // Moving bar 3 would replace "abc" with a number and so end the rejection that the other
        // rows are tested against.
        if (row == 3) continue;
        SCOPED_TRACE("row " + std::to_string(row));
        MainProgram->Lafunktion->clear();
        const QString before = edit(row)->text();
        bar(row)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The bar still rewrites its own edit; just the drawing that follows is stopped by row 3.
        EXPECT_NE(edit(row)->text(), before);
        EXPECT_EQ(lafunktion(), kInvalidFunction);
        EXPECT_EQ(differingFromShown(earlier), plot::Pixels{});
        EXPECT_FALSE(MainProgram->Button2->isEnabled());
    }
    MainProgram->Lafunktion->clear();
    calculate();
    EXPECT_EQ(lafunktion(), kInvalidFunction);
    EXPECT_EQ(differingFromShown(earlier), plot::Pixels{});
}

// With x from -1000 to 1000, 50 x^7 at the first sample maps to a row near
// 7.5e23: beyond 64 bits, so the curve fails and the axes of init remain.
TEST_F(PolynomeTest, SampleBeyondSixtyFourBitsLeavesTheAxesOnly) {
    const Bounds wide{"-1000", "1000", "-10", "10"};
    dialogtest::setBounds(wide);
    // Position 500 gives the coefficient 50. At x = -1000 the value is 50 times 10^21 in size,
    // that is 5e22, and 300 pixels over a height of 20 make 15 pixels per unit, hence 7.5e23
    // against a 64-bit limit of about 9.2e18.
    bar(1)->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(edit(1)->text(), utf8("50"));
    EXPECT_EQ(lafunktion(), kInvalidFunction);
    EXPECT_EQ(differingFromShown(axesOf(wide)), plot::Pixels{});
    // In contrast to a rejected text, this failure comes after init, so Button2 is enabled even
    // though no curve appears.
    EXPECT_TRUE(MainProgram->Button2->isEnabled());
}

TEST_F(PolynomeTest, EveryBarCombinationDrawsOnTheDefaultBounds) {
    struct Row {
        const char* name;
        int (*position)(int row);
    };
    // Odd rows hold the odd powers and even rows the even powers and the constant, so
    // "alternating" sets 50 for x^7, x^5, x^3 and x and -50 for the rest.
    const Row rows[] = {
        {"all at 500", [](int) { return 500; }},
        {"all at -500", [](int) { return -500; }},
        {"alternating", [](int row) { return row % 2 ? 500 : -500; }},
        {"alternating the other way", [](int row) { return row % 2 ? -500 : 500; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MainProgram->Lafunktion->clear();
        // Each call that moves a bar also draws, so the mixtures on the way are tried as well. A
        // message stays in the label until it is cleared, so the single check after the loop
        // covers them all.
        for (int row = 1; row <= kRows; ++row) bar(row)->setValue(r.position(row));
        EXPECT_TRUE(lafunktion().isEmpty());
    }
}

// ---------------------------------------------------------------------------
// Bar to edit

// Starting from a canonical row, one bar action: the position it reaches, the
// text the edit then shows, and whether the curve was drawn again.
TEST_F(PolynomeTest, BarActionsWriteTheCanonicalTextAndRedraw) {
    using A = QAbstractSlider::SliderAction;
    struct Row {
        int start;
        A action;
        int position;
        const char* text;  // with a comma for the separator
    };
    // Steps that would leave the range stop at its end: 495 plus a page of 10 gives 500, not 505,
    // and at 500 a further step moves nothing.
    const Row rows[] = {
        {0, A::SliderSingleStepAdd, 1, "0,1"},
        {0, A::SliderSingleStepSub, -1, "-0,1"},
        {0, A::SliderPageStepAdd, 10, "1"},
        {0, A::SliderPageStepSub, -10, "-1"},
        {11, A::SliderSingleStepAdd, 12, "1,2"},
        {-4, A::SliderSingleStepSub, -5, "-0,5"},
        {495, A::SliderPageStepAdd, 500, "50"},
        {-495, A::SliderPageStepSub, -500, "-50"},
        {500, A::SliderSingleStepAdd, 500, "50"},
        {-500, A::SliderSingleStepSub, -500, "-50"},
        {500, A::SliderPageStepAdd, 500, "50"},
        {0, A::SliderToMaximum, 500, "50"},
        {0, A::SliderToMinimum, -500, "-50"},
        {1, A::SliderSingleStepSub, 0, "0"},
        {-333, A::SliderSingleStepSub, -334, "-33,4"},
    };
    const int row = 4;
    for (const Row& r : rows) {
        SCOPED_TRACE("from " + std::to_string(r.start) + " by action " +
                     std::to_string(static_cast<int>(r.action)));
        // Reaching the start may itself draw or leave a message, so the label is cleared and the
        // generation is read after this line.
        bar(row)->setValue(r.start);
        MainProgram->Lafunktion->clear();
        const std::uint64_t before = generation();
        bar(row)->triggerAction(r.action);
        EXPECT_EQ(bar(row)->value(), r.position);
        EXPECT_EQ(edit(row)->text(), localNumber(r.text));
        if (r.position == r.start) {
            EXPECT_EQ(generation(), before) << "redrawn without a change";
        } else {
            // The expected coefficient is the position divided by ten, computed as long double:
            // position -334 stands for -33.4.
            EXPECT_EQ(differingFromShown(polynomialPicture(row, r.position / 10.0L)),
                      plot::Pixels{});
        }
        EXPECT_TRUE(lafunktion().isEmpty());
    }
}

TEST_F(PolynomeTest, ArrowKeysAndArrowButtonsRunTheRightWay) {
    QScrollBar& b = *bar(2);
    b.setFocus();
    QTest::keyClick(&b, Qt::Key_Right);
    EXPECT_EQ(b.value(), 1);
    EXPECT_EQ(edit(2)->text(), localNumber("0,1"));
    QTest::keyClick(&b, Qt::Key_Left);
    QTest::keyClick(&b, Qt::Key_Left);
    EXPECT_EQ(b.value(), -1);
    EXPECT_EQ(edit(2)->text(), localNumber("-0,1"));
    QTest::keyClick(&b, Qt::Key_End);
    EXPECT_EQ(edit(2)->text(), utf8("50"));
    QTest::keyClick(&b, Qt::Key_Home);
    EXPECT_EQ(edit(2)->text(), utf8("-50"));

    // Back to the middle, so that the clicks on the arrows start from a known position and text.
    b.setValue(0);
    // The bar measures 121 by 13 pixels, so the two points are (118, 6) and (2, 6), inside the
    // arrow buttons at its ends.
    const QPoint rightArrow(b.width() - 3, b.height() / 2);
    const QPoint leftArrow(2, b.height() / 2);
    QTest::mouseClick(&b, Qt::LeftButton, {}, rightArrow);
    EXPECT_EQ(b.value(), 1);
    QTest::mouseClick(&b, Qt::LeftButton, {}, leftArrow);
    QTest::mouseClick(&b, Qt::LeftButton, {}, leftArrow);
    EXPECT_EQ(b.value(), -1);
    EXPECT_EQ(edit(2)->text(), localNumber("-0,1"));
}

// The old scroll bar's keys: Up and Left one line toward Min, Down and Right one
// line toward Max, the page keys one page, Home and End to the ends. Each runs
// the change handler as a click does: canonical text, redrawn picture; a key
// that cannot move the bar does nothing.
TEST_F(PolynomeTest, KeysMoveTheBarAsTheOldScrollBarDid) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;
    };
    // With invertedControls off, as the layout test demands, QAbstractSlider on its own would take
    // Up and PageUp as steps toward the maximum. The table requires the opposite direction, and
    // the same result for arrows that carry the keypad modifier.
    const Case cases[] = {
        {Qt::Key_Up, {}, 0, -1},
        {Qt::Key_Left, {}, 0, -1},
        {Qt::Key_Down, {}, 0, 1},
        {Qt::Key_Right, {}, 0, 1},
        {Qt::Key_PageUp, {}, 0, -10},
        {Qt::Key_PageDown, {}, 0, 10},
        {Qt::Key_Home, {}, 7, -500},
        {Qt::Key_End, {}, 7, 500},
        {Qt::Key_Up, {}, -500, -500},
        {Qt::Key_Left, {}, -500, -500},
        {Qt::Key_Down, {}, 500, 500},
        {Qt::Key_Right, {}, 500, 500},
        {Qt::Key_PageUp, {}, -495, -500},
        {Qt::Key_PageDown, {}, 495, 500},
        {Qt::Key_Home, {}, -500, -500},
        {Qt::Key_End, {}, 500, 500},
        {Qt::Key_Up, Qt::KeypadModifier, 0, -1},
        {Qt::Key_Right, Qt::KeypadModifier, 0, 1},
    };
    QScrollBar& b = *bar(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " from " +
                     std::to_string(c.from));
        b.setValue(c.from);
        b.setFocus();
        // Read after the bar was put at its start, because that assignment may draw too.
        const std::uint64_t before = generation();
        QTest::keyClick(&b, c.key, c.modifiers);
        EXPECT_EQ(b.value(), c.to);
        EXPECT_EQ(edit(3)->text(),
                  toolkit::fromUtf8(plot::barText(c.to, toolkit::decimalSeparator())));
        if (c.from == c.to) {
            EXPECT_EQ(generation(), before) << "redrawn without a move";
        } else {
            EXPECT_EQ(differingFromShown(polynomialPicture(3, c.to / 10.0L)), plot::Pixels{});
        }
    }
}

TEST_F(PolynomeTest, AssignedPositionIsClampedAndAnEqualOneDoesNothing) {
    QSignalSpy changes(edit(6), &QLineEdit::textChanged);
    // The position is clamped to 500 and the text goes from "0" to "50" in a single change, so
    // writing the text does not set off a second round between edit and bar.
    bar(6)->setValue(9999);
    EXPECT_EQ(bar(6)->value(), 500);
    EXPECT_EQ(edit(6)->text(), utf8("50"));
    EXPECT_EQ(changes.count(), 1);
    const std::uint64_t before = generation();
    bar(6)->setValue(500);
    // Clamping comes before the comparison: 9999 becomes 500, which is where the bar already
    // stands, so nothing is written or drawn.
    bar(6)->setValue(9999);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(generation(), before);
}

// The order inside one bar change: position stored, edit text rewritten, then
// the click that redraws; all of it before the assignment returns.
TEST_F(PolynomeTest, BarChangeRewritesTheTextBeforeTheClickRedraws) {
    struct Seen {
        int position;
        QString text;
        std::uint64_t generation;
    };
    std::vector<Seen> atPress;
    // A click emits pressed before clicked, which gives a look at the state after the text was
    // rewritten and before the drawing. The lambda refers to locals, so they must outlive each
    // press of the button.
    QObject::connect(anderepolynome->Button1, &QPushButton::pressed, [&] {
        atPress.push_back({bar(7)->value(), edit(7)->text(), generation()});
    });
    const std::uint64_t before = generation();
    bar(7)->setValue(12);
    // One press for one bar change: the rewritten text runs the edit's own handler as well, but
    // "1,2" matches the position already stored, so no second click follows.
    ASSERT_EQ(atPress.size(), 1u);
    EXPECT_EQ(atPress[0].position, 12);
    EXPECT_EQ(atPress[0].text, localNumber("1,2"));
    EXPECT_EQ(atPress[0].generation, before) << "drawn before the click";
    EXPECT_EQ(differingFromShown(polynomialPicture(7, 1.2L)), plot::Pixels{});
}

TEST_F(PolynomeTest, BarChangeDrawsAlsoWhileTheDialogIsHidden) {
    anderepolynome->close();
    ASSERT_FALSE(anderepolynome->isVisible());
    // The drawing goes through a click on Button1, which must work although the button is not
    // visible.
    bar(8)->setValue(-30);
    EXPECT_EQ(edit(8)->text(), utf8("-3"));
    EXPECT_EQ(differingFromShown(polynomialPicture(8, -3.0L)), plot::Pixels{});
    MainProgram->Lafunktion->clear();
    // Now the other direction, still hidden: the text 4 moves the bar to 40, and that move draws.
    edit(8)->setText(utf8("4"));
    EXPECT_EQ(bar(8)->value(), 40);
    EXPECT_EQ(differingFromShown(polynomialPicture(8, 4.0L)), plot::Pixels{});
}

// ---------------------------------------------------------------------------
// Edit to bar

enum class Drawn { Nothing, Curve, AxesOnly };

// One action on the edit, followed by the state expected after it. Steps build on each other, so a
// step starts from the text, position and message that the one before it left.
struct Step {
    const char* what;
    std::function<void(QLineEdit&)> act;
    const char* text;  // the edit's text afterwards, with a comma for the separator
    int position;
    Drawn drawn;
    // Read only where `drawn` is Curve; the other steps put 0 here.
    long double coefficient;  // of the curve drawn
    // The label after the step, not what the step itself wrote. Once a message has appeared it
    // stays through later successful drawings, so the steps after "empty" all expect it.
    bool message;             // "Ungültige Funktionswerte!" in the label
};

struct Scenario {
    const char* name;
    // A bar that already stands here does not rewrite the text. A scenario that starts at the
    // position where the previous one left an unusual text must therefore replace the whole text
    // itself, as the one after "1E19" does by emptying the edit.
    int start;  // the bar's position before the first step; the text is its canonical one
    std::vector<Step> steps;
};

class PolynomeCoupling : public PolynomeTest {
protected:
    // The lambda keeps the pointer, not a copy of the characters. String literals last for the
    // whole run, so the steps may be played long after the table was built.
    static std::function<void(QLineEdit&)> typing(const char* keys) {
        return [keys](QLineEdit& e) { type(e, localNumber(keys)); };
    }
    static std::function<void(QLineEdit&)> pasting(const char* text) {
        return [text](QLineEdit& e) { paste(e, localNumber(text)); };
    }
    static std::function<void(QLineEdit&)> emptying() {
        return [](QLineEdit& e) { empty(e); };
    }
    // Selecting one character swaps it in a single change: 6 over the 5 of "50" gives "60" without
    // an empty or shortened text in between.
    static std::function<void(QLineEdit&)> replacingFirst(const char* keys) {
        return [keys](QLineEdit& e) {
            e.setFocus();
            e.setSelection(0, 1);
            QTest::keyClicks(&e, localNumber(keys));
        };
    }
    static std::function<void(QLineEdit&)> clickingBerechnen() {
        return [](QLineEdit&) { calculate(); };
    }

    static void play(const Scenario& scenario) {
        const int row = 5;
        SCOPED_TRACE(scenario.name);
        dialogtest::setBounds({});
        bar(row)->setValue(scenario.start);
        // With the other coefficients at 0, the expected picture depends on row 5 alone.
        for (int other = 1; other <= kRows; ++other) {
            if (other != row) bar(other)->setValue(0);
        }
        // Cleared after the preparation, so that a message from the previous scenario does not
        // count towards this one.
        MainProgram->Lafunktion->clear();
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE(step.what);
            const Picture before = shownPicture();
            const std::uint64_t generationBefore = generation();
            step.act(*edit(row));
            EXPECT_EQ(edit(row)->text(), localNumber(step.text));
            EXPECT_EQ(bar(row)->value(), step.position);
            EXPECT_EQ(lafunktion(), step.message ? kInvalidFunction : QString());
            switch (step.drawn) {
                case Drawn::Nothing:
                    // Both checks are needed: an unchanged generation says that nothing was drawn,
                    // and equal pixels say that the picture itself is the same.
                    EXPECT_EQ(generation(), generationBefore);
                    EXPECT_EQ(dialogtest::differingPixels(shownPicture(), before), plot::Pixels{});
                    break;
                case Drawn::Curve:
                    EXPECT_EQ(differingFromShown(polynomialPicture(row, step.coefficient)),
                              plot::Pixels{});
                    break;
                case Drawn::AxesOnly:
                    // The texts were read and init drew the axes, but the curve then failed, as
                    // 1E19 does when it is drawn by the button.
                    EXPECT_EQ(differingFromShown(axesOf({})), plot::Pixels{});
                    break;
            }
        }
    }
};

// The position is ten times the text's value, rounded and clamped, and the text is rewritten just
// when the bar moves. Typing "1,2" moves the bar from 10 to 12; "1,23" gives 12.3, again 12, so
// the text stays and nothing is drawn until the button is clicked. Pasted at position 0, the same
// "1,23" moves the bar to 12 and becomes "1,2".
TEST_F(PolynomeCoupling, TypedAndPastedTextsMoveTheBarOnlyToANewPosition) {
    // Typed "6" gives position 60, then "60" gives 600, which is clamped to 500 and rewritten as
    // "50". Typed "1E1" already reads as 10 and becomes "10", so "1E19" can be reached by pasting
    // alone; its tenfold value, 1e20, exceeds 64 bits and leaves the bar where it is. Halves go to
    // the even neighbour: 2.5 becomes 2 and 7.5 becomes 8.
    const std::vector<Scenario> scenarios = {
        {"typing 1,23 into an emptied edit",
         0,
         {{"empty", emptying(), "", 0, Drawn::Nothing, 0, true},
          {"1", typing("1"), "1", 10, Drawn::Curve, 1.0L, true},
          {"1,", typing(","), "1,", 10, Drawn::Nothing, 0, true},
          {"1,2", typing("2"), "1,2", 12, Drawn::Curve, 1.2L, true},
          {"1,23", typing("3"), "1,23", 12, Drawn::Nothing, 0, true},
          {"Berechnen", clickingBerechnen(), "1,23", 12, Drawn::Curve, 1.23L, true}}},
        {"pasting 1,23 over the 0",
         0,
         {{"paste", pasting("1,23"), "1,2", 12, Drawn::Curve, 1.2L, false}}},
        {"typing 6 and 0 into an emptied edit",
         0,
         {{"empty", emptying(), "", 0, Drawn::Nothing, 0, true},
          {"6", typing("6"), "6", 60, Drawn::Curve, 6.0L, true},
          {"60", typing("0"), "50", 500, Drawn::Curve, 50.0L, true}}},
        {"60 while the bar already stands at 500",
         500,
         {{"6 over the 5", replacingFirst("6"), "60", 500, Drawn::Nothing, 0, false},
          {"Berechnen", clickingBerechnen(), "60", 500, Drawn::Curve, 60.0L, false}}},
        {"-60 typed towards -500",
         0,
         {{"empty", emptying(), "", 0, Drawn::Nothing, 0, true},
          {"-", typing("-"), "-", 0, Drawn::Nothing, 0, true},
          {"-6", typing("6"), "-6", -60, Drawn::Curve, -6.0L, true},
          {"-60", typing("0"), "-50", -500, Drawn::Curve, -50.0L, true}}},
        {"pasting 1E19: the tenfold value has no 64-bit rounding",
         0,
         {{"paste", pasting("1E19"), "1E19", 0, Drawn::Nothing, 0, true},
          {"Berechnen", clickingBerechnen(), "1E19", 0, Drawn::AxesOnly, 0, true}}},
        {"typing 1E19 from the left never gets that far",
         0,
         {{"empty", emptying(), "", 0, Drawn::Nothing, 0, true},
          {"1", typing("1"), "1", 10, Drawn::Curve, 1.0L, true},
          {"1E", typing("E"), "1E", 10, Drawn::Nothing, 0, true},
          {"1E1", typing("1"), "10", 100, Drawn::Curve, 10.0L, true}}},
        {"pasting 5E3", 0, {{"paste", pasting("5E3"), "50", 500, Drawn::Curve, 50.0L, false}}},
        {"pasting 5E3 with the bar at 500",
         500,
         {{"paste", pasting("5E3"), "5E3", 500, Drawn::Nothing, 0, false}}},
        {"pasting -5E3", 0, {{"paste", pasting("-5E3"), "-50", -500, Drawn::Curve, -50.0L, false}}},
        {"a separator alone reads 0",
         12,
         {{"paste", pasting(","), "0", 0, Drawn::Curve, 0.0L, false}}},
        {"a separator alone with the bar at 0",
         0,
         {{"paste", pasting(","), ",", 0, Drawn::Nothing, 0, false}}},
        {"a minus alone is rejected",
         12,
         {{"paste", pasting("-"), "-", 12, Drawn::Nothing, 0, true}}},
        {"emptied edit, then a number that moves the bar",
         0,
         {{"empty", emptying(), "", 0, Drawn::Nothing, 0, true},
          {"2", typing("2"), "2", 20, Drawn::Curve, 2.0L, true}}},
        {"ties of the tenfold value go to even",
         0,
         {{"0,25", pasting("0,25"), "0,2", 2, Drawn::Curve, 0.2L, false},
          {"0,75", pasting("0,75"), "0,8", 8, Drawn::Curve, 0.8L, false},
          {"-0,25", pasting("-0,25"), "-0,2", -2, Drawn::Curve, -0.2L, false}}},
    };
    // The scenarios share one dialog and run in the order of the table; play() resets the bounds,
    // the bars and the label between them.
    for (const Scenario& scenario : scenarios) play(scenario);
}

TEST_F(PolynomeTest, TheOtherDecimalSeparatorIsRejected) {
    // Position 12 differs from the 15 that "1,5" would give, so a separator accepted by mistake
    // would move the bar.
    bar(2)->setValue(12);
    MainProgram->Lafunktion->clear();
    const std::uint64_t before = generation();
    const QString foreign = utf8("1") + dialogtest::foreignSeparator() + "5";
    paste(*edit(2), foreign);
    EXPECT_EQ(edit(2)->text(), foreign);
    EXPECT_EQ(bar(2)->value(), 12);
    EXPECT_EQ(lafunktion(), kInvalidFunction);
    EXPECT_EQ(generation(), before);
}

// An equal text assigned to an edit raises no change event.
TEST_F(PolynomeTest, AssigningTheSameTextChangesNothing) {
    bar(2)->setValue(12);
    MainProgram->Lafunktion->clear();
    QSignalSpy changes(edit(2), &QLineEdit::textChanged);
    const std::uint64_t before = generation();
    edit(2)->setText(localNumber("1,2"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(generation(), before);
    // A different text with the same value: 1.20 gives position 12 again, so the bar does not
    // move. The single change event shows that the text was not rewritten to "1,2" afterwards.
    edit(2)->setText(localNumber("1,20"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(edit(2)->text(), localNumber("1,20"));
    EXPECT_EQ(generation(), before);
}

}  // namespace
