// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own functions: the main polynomial driven through its spin
// edits and "&Berechnen", the position readout under the pointer, and the
// helper-point grid. Every drawing is checked against the engine drawing the
// same thing on a surface of its own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/functions.h"
#include "plot/messages.h"
#include "plot/plotstate.h"
#include "plot/surface.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"
#include "windowset.h"

namespace {

using windowtest::EventCounter;

using Coefficients = std::array<std::int32_t, 6>;  // c5 … c0

// The bounds stay as text because the same strings go into the window's edits through setBounds
// and into plot::initPlot through engineDrawing, so both sides parse identical input. The pointers
// own nothing; the tests fill them with string literals.
struct Bounds {
    const char* xmin;
    const char* xmax;
    const char* ymin;
    const char* ymax;
};

// These bounds span 20 units over 300 pixels, so one unit is 15 pixels and one pixel is 1/15 of a
// unit. The pixel positions and captions expected below rest on that ratio.
constexpr Bounds kDefaultBounds = {"-10", "10", "-10", "10"};

using windowtest::utf8;

// The function text written out here rather than by the engine, so a fault in
// either shows.
QString functionTextOf(const Coefficients& c) {
    // The order matches Coefficients, c5 first, and there must be one entry per coefficient
    // because the loop indexes both arrays together. Coefficients{1} gives "1*x^5 + 0*x^4 + 0*x^3
    // + 0*x^2 + 0*x + 0*a"; a negative value keeps its sign after the plus, as in "+ -5*x^3".
    const char* const terms[] = {"*x^5 + ", "*x^4 + ", "*x^3 + ", "*x^2 + ", "*x + ", "*a"};
    std::string text;
    for (std::size_t i = 0; i < c.size(); ++i) text += std::to_string(c[i]) + terms[i];
    return QString::fromStdString(text);
}

// What the engine draws for these bounds: the axes, and the polynomial's curve if given.
std::unique_ptr<plot::Surface> engineDrawing(const Bounds& bounds,
                                             const std::optional<Coefficients>& curve) {
    // The state is local, so drawing the expected picture leaves the global PlotState, which the
    // window tests depend on, as it was. initPlot has to come before plotkurve because the curve
    // is drawn from the state it sets up.
    plot::TPlotState state;
    auto surface = std::make_unique<plot::Surface>(plot::kWhite);
    const bool ready =
        plot::initPlot(state, *surface, {bounds.xmin, bounds.xmax, bounds.ymin, bounds.ymax});
    // A non-fatal check is needed here: GoogleTest's ASSERT macros return without a value, which a
    // function returning a pointer cannot do.
    EXPECT_TRUE(ready) << "the engine cannot set up these bounds";
    if (curve) plot::plotkurve(state, *surface, plot::Polynomial5{*curve});
    return surface;
}

// Compares every pixel row by row and returns an AssertionResult, so a failing test prints how
// many pixels differ and where the first one lies, not just "false". It also serves under
// EXPECT_FALSE, where two drawings have to differ.
testing::AssertionResult sameSurface(const plot::Surface& actual, const plot::Surface& expected) {
    int differing = 0;
    plot::Point first;
    for (int y = 0; y < plot::Surface::kSize; ++y) {
        for (int x = 0; x < plot::Surface::kSize; ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
            // The postfix increment tests the old count, so `first` is set at the first difference
            // and kept while the rest are counted.
            if (differing++ == 0) first = {x, y};
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first.x << ", " << first.y << "): 0x"
           << std::hex << actual.pixel(first.x, first.y) << " instead of 0x"
           << expected.pixel(first.x, first.y);
}

// The scan goes row by row from the top left, so the result has a fixed order and can be compared
// with gridEvery as a plain vector. A missing, extra or shifted point therefore makes the vectors
// unequal.
std::vector<plot::Point> bluePixels(const plot::Surface& surface) {
    std::vector<plot::Point> found;
    for (int y = 0; y < plot::Surface::kSize; ++y) {
        for (int x = 0; x < plot::Surface::kSize; ++x) {
            if (surface.pixel(x, y) == plot::kBlue) found.push_back({x, y});
        }
    }
    return found;
}

// The points of a grid whose columns and rows lie `spacing` pixels apart from 0
// to 300, in the order bluePixels finds them.
std::vector<plot::Point> gridEvery(int spacing) {
    // Both ends are included: a spacing of 15 gives 21 columns and 21 rows, 441 points. The
    // spacing must be positive, or the loops would not end.
    std::vector<plot::Point> points;
    for (int y = 0; y <= 300; y += spacing) {
        for (int x = 0; x <= 300; x += spacing) points.push_back({x, y});
    }
    return points;
}

// The shown, active main window. Every change event of a spin edit is recorded
// after the window's own handler has run: the function text and the surface as
// that event left them.
class MainWindowTest : public windowtest::WindowSetTest {
protected:
    // The surface is a copy, since the window goes on drawing on its own one and a reference would
    // show the last state for every recorded event.
    struct Redraw {
        QString functionText;
        std::unique_ptr<plot::Surface> surface;
    };

    void SetUp() override {
        WindowSetTest::SetUp();
        w = MainProgram;
        for (toolkit::SpinEdit* spin : spins()) {
            QObject::connect(spin, &toolkit::SpinEdit::changed, [this] {
                redraws.push_back(
                    {w->Lafunktion->text(), std::make_unique<plot::Surface>(w->surface())});
            });
        }
        paintCounter = std::make_unique<windowtest::ShowCounter>(*w->ksystem);
        ASSERT_TRUE(windowtest::showActive(*w));
        ASSERT_TRUE(repaintedSince(0)) << "the surface was never shown";
    }

    // The order is that of Coefficients, from c5 down to c0, so index i names a spin edit and its
    // coefficient alike.
    std::array<toolkit::SpinEdit*, 6> spins() const {
        return {w->spx5, w->spx4, w->spx3, w->spx2, w->spx, w->spa};
    }

    // This changes the text of the edits and draws nothing by itself; the new bounds count from
    // the next drawing command, such as clickBerechnen or a change of a spin edit.
    void setBounds(const Bounds& bounds) {
        w->edxmin->setText(utf8(bounds.xmin));
        w->edxmax->setText(utf8(bounds.xmax));
        w->edymin->setText(utf8(bounds.ymin));
        w->edymax->setText(utf8(bounds.ymax));
    }

    // Puts a spin edit's text in place, with the focus in it, and forgets the
    // redraws that caused.
    void start(toolkit::SpinEdit& spin, const char* text) {
        // Setting the text may itself fire a change event, which is why the records are cleared
        // last. The cursor goes to the end without a selection, so keys typed next are appended
        // and do not replace the text.
        spin.setText(utf8(text));
        spin.editor()->setFocus();
        spin.editor()->end(false);
        redraws.clear();
    }

    void clickBerechnen() { QTest::mouseClick(w->Button1, Qt::LeftButton); }

    // The paint box was asked to repaint and has done so since `before`.
    bool repaintedSince(int before) {
        return QTest::qWaitFor([&] { return paintCounter->count > before; });
    }

    // "&Berechnen", and its drawing on screen, so that later repaints are told apart.
    void clickBerechnenAndWaitForThePaint() {
        const int before = paintCounter->count;
        clickBerechnen();
        ASSERT_TRUE(repaintedSince(before));
    }

    // Moves the pointer to pixel (x, y) of the surface, through the window as a
    // real movement comes (pixel (0, 0) cannot be named on the paint box itself).
    void pointAt(int x, int y) { QTest::mouseMove(w->ksystempanel, QPoint(20 + x, 20 + y)); }

    TMainProgram* w = nullptr;
    std::vector<Redraw> redraws;
    std::unique_ptr<windowtest::ShowCounter> paintCounter;
};

// --- Main polynomial -----------------------------------------------------------------------

TEST_F(MainWindowTest, UpArrowOfSpx5AtStartShowsAndDrawsXToTheFifth) {
    const int paintsBefore = paintCounter->count;
    QTest::mouseClick(w->spx5->upButton(), Qt::LeftButton);

    EXPECT_EQ(w->Lafunktion->text(), utf8("1*x^5 + 0*x^4 + 0*x^3 + 0*x^2 + 0*x + 0*a"));
    EXPECT_TRUE(w->Button2->isEnabled());
    EXPECT_TRUE(sameSurface(w->surface(), *engineDrawing(kDefaultBounds, Coefficients{1})));
    // Sample 55 is x = 1, y = 1: pixel (165, 135), where a segment starts.
    EXPECT_EQ(w->surface().pixel(165, 135), plot::kBlack);
    // Sample 45 is x = -1, y = -1: pixel (135, 165).
    EXPECT_EQ(w->surface().pixel(135, 165), plot::kBlack);
    ASSERT_EQ(redraws.size(), 1u);

    EXPECT_TRUE(repaintedSince(paintsBefore));
    const QImage shown = w->ksystem->grab().toImage();
    for (const auto& [x, y] : {std::pair{165, 135}, std::pair{135, 165}, std::pair{10, 10}}) {
        EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, w->surface().pixel(x, y)) << x << "," << y;
        EXPECT_EQ(windowtest::shownPixel(*w->ksystem, x, y) & 0xFFFFFFu, w->surface().pixel(x, y))
            << x << "," << y << " on the screen";
    }
}

TEST_F(MainWindowTest, EachSpinEditDrivesItsOwnCoefficient) {
    for (std::size_t i = 0; i < 6; ++i) {
        toolkit::SpinEdit& spin = *spins()[i];
        SCOPED_TRACE(spin.objectName().toStdString());
        start(spin, "0");
        QTest::keyClick(spin.editor(), Qt::Key_Up);
        // The braces set the coefficients to zero before one of them becomes 1. For i = 2 the edit
        // is spx3 and the text must read "0*x^5 + 0*x^4 + 1*x^3 + 0*x^2 + 0*x + 0*a".
        Coefficients c{};
        c[i] = 1;
        EXPECT_EQ(w->Lafunktion->text(), functionTextOf(c));
        EXPECT_TRUE(sameSurface(w->surface(), *engineDrawing(kDefaultBounds, c)));
        EXPECT_EQ(redraws.size(), 1u);
        // Back to 0, or this coefficient would still be part of the curve when the next spin edit
        // is tried.
        spin.setText(utf8("0"));
    }
}

// Each row edits spx3 starting from `from` and expects one redraw per change of
// its text, with the coefficient read at that moment.
TEST_F(MainWindowTest, EveryChangeOfTheTextRedrawsWithTheValueItReads) {
    enum class Action { SelectAllAndTypeMinusFive, SelectAllAndDelete, Type250AndLeave, Up, Down };
    struct Case {
        const char* name;
        const char* from;
        Action action;
        // One value per expected redraw, in order; an empty list means that the action must cause
        // no change event.
        std::vector<std::int32_t> drawnWith;
        const char* textAfter;
    };
    // Selecting "7" and typing "-5" makes two changes: "-" alone, read as -100, then "-5". Typing
    // 250 makes three, and leaving the edit a fourth when the text becomes 100. An empty edit
    // counts as -100, so Up takes it to -99.
    const Case cases[] = {
        {"lone minus reads as -100", "7", Action::SelectAllAndTypeMinusFive, {-100, -5}, "-5"},
        {"empty text reads as -100 and stays", "7", Action::SelectAllAndDelete, {-100}, ""},
        {"250 is used, then limited on leaving",
         "",
         Action::Type250AndLeave,
         {2, 25, 250, 100},
         "100"},
        {"Up at 100 does nothing", "100", Action::Up, {}, "100"},
        {"Down at -100 does nothing", "-100", Action::Down, {}, "-100"},
        {"Up in an empty edit", "", Action::Up, {-99}, "-99"},
    };
    toolkit::SpinEdit& spin = *w->spx3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(spin, c.from);
        // Kept for the rows that expect no redraw: drawing the same curve again would give the
        // same pixels, so comparing pictures could not tell it from no drawing.
        const std::uint64_t generationBefore = w->surface().generation();
        switch (c.action) {
            case Action::SelectAllAndTypeMinusFive:
                QTest::keyClick(spin.editor(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(spin.editor(), QStringLiteral("-5"));
                break;
            case Action::SelectAllAndDelete:
                QTest::keyClick(spin.editor(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(spin.editor(), Qt::Key_Backspace);
                // Leaving the edit is what limits 250 to 100 in another row; here it must leave
                // the empty text empty and cause no second redraw.
                QTest::keyClick(spin.editor(), Qt::Key_Tab);
                break;
            case Action::Type250AndLeave:
                QTest::keyClicks(spin.editor(), QStringLiteral("250"));
                QTest::keyClick(spin.editor(), Qt::Key_Tab);
                break;
            case Action::Up:
                QTest::keyClick(spin.editor(), Qt::Key_Up);
                break;
            case Action::Down:
                QTest::keyClick(spin.editor(), Qt::Key_Down);
                break;
        }
        EXPECT_EQ(spin.text(), utf8(c.textAfter));
        // Fatal, because the loop below uses the index of a redraw to read drawnWith and would run
        // past its end if more redraws had come than expected.
        ASSERT_EQ(redraws.size(), c.drawnWith.size());
        for (std::size_t i = 0; i < redraws.size(); ++i) {
            SCOPED_TRACE("redraw " + std::to_string(i + 1));
            Coefficients coefficients{};
            // Index 2 is the coefficient of x^3, the one spx3 drives.
            coefficients[2] = c.drawnWith[i];
            EXPECT_EQ(redraws[i].functionText, functionTextOf(coefficients));
            EXPECT_TRUE(
                sameSurface(*redraws[i].surface, *engineDrawing(kDefaultBounds, coefficients)));
        }
        if (c.drawnWith.empty()) {
            EXPECT_EQ(w->surface().generation(), generationBefore);
        }
    }
}

TEST_F(MainWindowTest, BerechnenDrawsWithoutWritingTheFunctionText) {
    w->spx2->setText(utf8("1"));
    // A marker that no drawing writes. The change of spx2 has already set the function text, so if
    // the click wrote it again the marker would be gone.
    w->Lafunktion->setText(utf8("frühere Meldung"));
    redraws.clear();
    clickBerechnen();
    EXPECT_EQ(w->Lafunktion->text(), utf8("frühere Meldung"));
    EXPECT_TRUE(
        sameSurface(w->surface(), *engineDrawing(kDefaultBounds, Coefficients{0, 0, 0, 1})));
    EXPECT_TRUE(redraws.empty());
}

TEST_F(MainWindowTest, BerechnenWithAllCoefficientsZeroDrawsAlongTheXAxis) {
    clickBerechnen();
    EXPECT_TRUE(w->Button2->isEnabled());
    // No spin edit has changed in this test, and the button does not write the function text, so
    // the label is still empty although a curve is drawn.
    EXPECT_TRUE(w->Lafunktion->text().isEmpty());
    EXPECT_TRUE(sameSurface(w->surface(), *engineDrawing(kDefaultBounds, Coefficients{})));
    // The curve covers row 150 from column 0 to 299, as the axis does.
    EXPECT_EQ(w->surface().pixel(0, 150), plot::kBlack);
    EXPECT_EQ(w->surface().pixel(299, 150), plot::kBlack);
}

TEST_F(MainWindowTest, BoundsOutOfOrderKeepTheirMessageAfterTheyAreFixed) {
    w->spx2->setText(utf8("1"));
    // xmin is above xmax here. The set-up is refused before the axes are drawn, so the surface has
    // to be plain white.
    setBounds({"10", "-10", "-10", "10"});
    clickBerechnen();
    EXPECT_EQ(w->Lafunktion->text(), utf8(plot::messages::kInvalidBounds));
    plot::Surface white(plot::kWhite);
    white.fill();
    EXPECT_TRUE(sameSurface(w->surface(), white));

    // The click now draws the parabola, but it does not write the function text, so the old
    // message stays beside a good drawing. The next change of a spin edit replaces it: Up takes
    // spx2 from 1 to 2.
    setBounds(kDefaultBounds);
    clickBerechnen();
    EXPECT_EQ(w->Lafunktion->text(), utf8(plot::messages::kInvalidBounds));
    EXPECT_TRUE(
        sameSurface(w->surface(), *engineDrawing(kDefaultBounds, Coefficients{0, 0, 0, 1})));

    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    EXPECT_EQ(w->Lafunktion->text(), utf8("0*x^5 + 0*x^4 + 0*x^3 + 2*x^2 + 0*x + 0*a"));
}

TEST_F(MainWindowTest, XToTheFifthFailsOnlyWhereItsRowsLeaveTheRoundingRange) {
    struct Case {
        Bounds bounds;
        bool drawn;
    };
    // At 15 pixels per unit of y, x^5 reaches 1e15 * 15 = 1.5e16 rows for x = 1000 and 1e20 * 15 =
    // 1.5e21 for x = 10000. The largest signed 64-bit value, about 9.2e18, lies between the two.
    const Case cases[] = {
        {{"-1000", "1000", "-10", "10"}, true},
        {{"-10000", "10000", "-10", "10"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounds.xmin);
        setBounds(c.bounds);
        // Back to 0 in each round, so that Up gives 1 both times. The redraw this may cause
        // already uses the new bounds.
        start(*w->spx5, "0");
        QTest::keyClick(w->spx5->editor(), Qt::Key_Up);
        if (c.drawn) {
            EXPECT_EQ(w->Lafunktion->text(), functionTextOf({1}));
            EXPECT_TRUE(sameSurface(w->surface(), *engineDrawing(c.bounds, Coefficients{1})));
            // The picture must differ from the bare axes too; without this, the check above would
            // also pass if neither side drew a curve.
            EXPECT_FALSE(sameSurface(w->surface(), *engineDrawing(c.bounds, std::nullopt)));
        } else {
            EXPECT_EQ(w->Lafunktion->text(), utf8(plot::messages::kInvalidFunction));
            // A failed curve leaves the axes standing, unlike refused bounds, which leave a white
            // surface.
            EXPECT_TRUE(sameSurface(w->surface(), *engineDrawing(c.bounds, std::nullopt)));
        }
    }
}

// --- Position readout ----------------------------------------------------------------------

// The expected caption in the running locale: the table is written with ".".
QString withSeparator(const char* caption) {
    QString text = utf8(caption);
    const QString separator = toolkit::fromUtf8(toolkit::decimalSeparator());
    // Only the numbers' separators: the joint "  ,  " stays as it is.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The separator may be longer than one character, so the size is read again in each round.
        if (text[i] == u'.') text.replace(i, 1, separator);
    }
    return text;
}

TEST_F(MainWindowTest, ReadoutShowsTheGraphCoordinatesOfThePixel) {
    clickBerechnen();
    struct Case {
        int x, y;
        const char* caption;
    };
    // A pixel is 1/15 of a unit and y grows upwards. Pixel (151, 149) is 1/15 = 0.0667 on both
    // axes, shown as 0.07; pixel (7, 290) is -10 + 7/15 = -9.533 and 10 - 290/15 = -9.333. Whole
    // numbers appear without decimals.
    const Case cases[] = {
        {0, 0, "(-10  ,  10)"},        {150, 150, "(0  ,  0)"},  {300, 300, "(10  ,  -10)"},
        {151, 149, "(0.07  ,  0.07)"}, {1, 0, "(-9.93  ,  10)"}, {7, 290, "(-9.53  ,  -9.33)"},
    };
    for (const Case& c : cases) {
        pointAt(c.x, c.y);
        EXPECT_EQ(w->Laposition->text(), withSeparator(c.caption)) << c.x << "," << c.y;
    }
}

TEST_F(MainWindowTest, ReadoutUsesTheLocaleSeparator) {
    clickBerechnen();
    pointAt(151, 149);
    const std::string separator = toolkit::decimalSeparator();
    // The captions are spelled out instead of going through withSeparator. A separator other than
    // these two gives an empty string, which stops the test below with a clear message.
    const QString expected = separator == ","   ? utf8("(0,07  ,  0,07)")
                             : separator == "." ? utf8("(0.07  ,  0.07)")
                                                : QString();
    ASSERT_FALSE(expected.isEmpty()) << "untested separator " << separator;
    EXPECT_EQ(w->Laposition->text(), expected);
}

TEST_F(MainWindowTest, PanelMarginEmptiesTheReadout) {
    clickBerechnen();
    // The surface covers panel points 20 to 320 on both axes, so 19 is the last one before it and
    // 321 the first one after it.
    const QPoint margins[] = {{5, 5}, {19, 200}, {200, 19}, {321, 100}, {100, 335}};
    for (const QPoint& margin : margins) {
        // Each round starts over the surface, so there is a caption for the margin to remove. The
        // origin's caption has no decimals and thus needs no locale separator.
        pointAt(150, 150);
        ASSERT_EQ(w->Laposition->text(), utf8("(0  ,  0)"));
        QTest::mouseMove(w->ksystempanel, margin);
        EXPECT_TRUE(w->Laposition->text().isEmpty()) << margin.x() << "," << margin.y();
    }
}

// The panel's handler runs for the moves the panel itself receives; a move over
// the surface must stay with the paint box.
TEST_F(MainWindowTest, MovesOverTheSurfaceNeverReachThePanel) {
    clickBerechnen();
    // Qt passes a mouse move that a widget does not accept on to its parent. The panel empties the
    // readout, so a move passed on that way would wipe the caption just written.
    EventCounter panelMoves{QEvent::MouseMove};
    w->ksystempanel->installEventFilter(&panelMoves);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{300, 300}, std::pair{1, 0}}) {
        pointAt(x, y);
        EXPECT_FALSE(w->Laposition->text().isEmpty()) << x << "," << y;
    }
    EXPECT_EQ(panelMoves.count, 0);
    // Shows that the counter does see moves on the panel, so the count of 0 above means something.
    QTest::mouseMove(w->ksystempanel, QPoint(5, 5));
    EXPECT_EQ(panelMoves.count, 1);
}

TEST_F(MainWindowTest, ReadoutIsSilentBeforeAnySetUpAndAfterAFailedFirstOne) {
    windowtest::ModalWatch reports([](QWidget&) {});
    pointAt(150, 150);
    pointAt(0, 0);
    EXPECT_TRUE(w->Laposition->text().isEmpty());

    w->edxmin->setText(utf8("abc"));
    clickBerechnen();
    // The flag reads as ready even though the set-up has just failed, so the silence checked below
    // cannot come from the flag alone.
    ASSERT_EQ(PlotState.bereit, plot::kBereit);
    pointAt(150, 150);
    pointAt(0, 0);
    EXPECT_TRUE(w->Laposition->text().isEmpty());
    EXPECT_EQ(reports.seen(), 0);
}

TEST_F(MainWindowTest, ReadoutKeepsTheLastGoodSetUpAfterAFailedOne) {
    clickBerechnen();
    w->edymax->setText(utf8("abc"));
    // A valid new xmax beside an invalid ymax: if the failed set-up had been taken over in part,
    // the right edge would read 50 and not 10.
    w->edxmax->setText(utf8("50"));
    clickBerechnen();
    pointAt(300, 0);
    EXPECT_EQ(w->Laposition->text(), utf8("(10  ,  10)"));
}

TEST_F(MainWindowTest, HeldButtonReportsPositionsBeyondTheSurface) {
    clickBerechnen();
    // While a button is held, Qt keeps sending moves to the widget where it was pressed, even
    // outside its area. Column -15 is one unit left of -10, hence -11; row 330 gives 10 - 330/15 =
    // -12.
    QTest::mousePress(w->ksystem, Qt::LeftButton, {}, QPoint(10, 150));
    QTest::mouseMove(w->ksystem, QPoint(-15, 150));
    EXPECT_EQ(w->Laposition->text(), utf8("(-11  ,  0)"));
    QTest::mouseMove(w->ksystem, QPoint(150, 330));
    EXPECT_EQ(w->Laposition->text(), utf8("(0  ,  -12)"));
    QTest::mouseRelease(w->ksystem, Qt::LeftButton, {}, QPoint(150, 330));
}

// --- Helper-point grid ---------------------------------------------------------------------

TEST_F(MainWindowTest, Button2IsDisabledUntilTheFirstDrawingCommand) {
    EXPECT_FALSE(w->Button2->isEnabled());
    w->edxmin->setText(utf8("abc"));
    clickBerechnen();
    EXPECT_TRUE(w->Button2->isEnabled()) << "enabled also after a failed set-up";
}

TEST_F(MainWindowTest, GridOfTwentyDivisionsMarksEveryWholeNumber) {
    clickBerechnenAndWaitForThePaint();
    const int paintsBefore = paintCounter->count;
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    EXPECT_EQ(bluePixels(w->surface()), gridEvery(15));
    EXPECT_TRUE(repaintedSince(paintsBefore));
    EXPECT_EQ(w->ksystem->grab().toImage().pixel(15, 15), 0xFF0000FFu);
}

TEST_F(MainWindowTest, GridFollowsTheLastSetUpNotTheEditedBounds) {
    clickBerechnen();
    setBounds({"0", "7", "-3", "5"});
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    EXPECT_EQ(bluePixels(w->surface()), gridEvery(15));
}

TEST_F(MainWindowTest, GridOfZeroDivisionsReportsTheDivisionWithTheFirstPointShown) {
    clickBerechnenAndWaitForThePaint();
    PlotState.hilfspunkte = 0;
    QStringList reports;
    bool shownDuringReport = false;
    const int paintsBefore = paintCounter->count;
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        reports.push_back(box->text());
        shownDuringReport = repaintedSince(paintsBefore) &&
                            w->ksystem->grab().toImage().pixel(0, 300) == 0xFF0000FFu;
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    EXPECT_EQ(reports, QStringList{utf8("Gleitkommadivision durch Null.")});
    EXPECT_TRUE(shownDuringReport);
    EXPECT_EQ(bluePixels(w->surface()), (std::vector<plot::Point>{{0, 300}}));
}

// --- Accessibility -------------------------------------------------------------------------

TEST_F(MainWindowTest, EveryControlHasAGermanName) {
    struct Case {
        QWidget* control;
        const char* name;
    };
    const Case roles[] = {
        {w->ksystem, "Zeichenfläche"},
        {w->edxmin, "xmin"},
        {w->edymax, "ymax"},
        {w->spx5, "Koeffizient von x^5"},
        {w->spx5->editor(), "Koeffizient von x^5"},
        {w->spx4->editor(), "Koeffizient von x^4"},
        {w->spx3->editor(), "Koeffizient von x^3"},
        {w->spx2->editor(), "Koeffizient von x^2"},
        {w->spx->editor(), "Koeffizient von x"},
        {w->spa->editor(), "Konstante a"},
        {w->Button1, "Berechnen"},
        {w->Button2, "Hilfspunkte einblenden"},
        {w->Label11, "Funktion:"},
    };
    for (const Case& c : roles) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.control)->text(QAccessible::Name),
                  utf8(c.name))
            << c.control->objectName().toStdString();
    }

    // The readouts are named by what they show, and described by their role.
    QTest::keyClick(w->spx5->editor(), Qt::Key_Up);
    // The key press above gives the function text its content and makes the set-up this caption
    // needs; with empty labels the names compared below would be empty as well.
    pointAt(150, 150);
    struct Readout {
        QLabel* label;
        const char* role;
    };
    for (const Readout& r :
         {Readout{w->Lafunktion, "Funktionstext"}, Readout{w->Laposition, "Position"}}) {
        QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(r.label);
        EXPECT_EQ(readout->text(QAccessible::Name), r.label->text());
        EXPECT_EQ(readout->text(QAccessible::Description), utf8(r.role));
    }

    // The search includes nested children, such as the editors inside the spin edits.
    // accessibleName() returns just what was set explicitly, so a control that is named through
    // its visible text alone fails here.
    for (QWidget* control : w->centralWidget()->findChildren<QWidget*>()) {
        const QString name = control->accessibleName().isEmpty() ? control->accessibleDescription()
                                                                 : control->accessibleName();
        EXPECT_FALSE(name.isEmpty())
            << control->objectName().toStdString() << " " << control->metaObject()->className();
    }
}

}  // namespace
