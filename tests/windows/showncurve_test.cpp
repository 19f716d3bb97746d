// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says its drawing shows after each command, and the
// paint box's one announcement of each change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <variant>

#include "Unit1.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "plot/showncurve.h"
#include "windowset.h"

namespace {

using windowtest::WindowSetTest;

class ShownCurveTest : public WindowSetTest {};

// The index of the function the drawing shows; -1 for none.
int shownKind() {
    // A null pointer means no curve. It maps to -1, which no alternative can have because variant
    // indexes start at 0.
    const plot::DrawnCurve* curve = MainProgram->shownCurve();
    return curve ? static_cast<int>(curve->function.index()) : -1;
}

// Puts a default-constructed F into the variant and reads back its position at compile time, so
// the expected values follow the variant's order if alternatives are added or moved.
template <class F>
constexpr int kindOf = static_cast<int>(plot::CurveFunction(F{}).index());

TEST_F(ShownCurveTest, FollowsEveryCurveCommandAndTheGridOverIt) {
    struct Step {
        const char* name;
        std::function<void()> run;
        int kind;
    };
    // The steps share one set of windows and run in order, so each starts from the fields and
    // drawing the previous ones left; moving one can change what later ones expect.
    const Step steps[] = {
        {"nothing drawn yet", [] {}, -1},
        {"spin-edit step", [] { QTest::mouseClick(MainProgram->spx2->upButton(), Qt::LeftButton); },
         kindOf<plot::Polynomial5>},
        {"helper points over it", [] { MainProgram->Button2->click(); }, kindOf<plot::Polynomial5>},
        {"sine", [] { anderefunktionen->Button1->click(); }, kindOf<plot::Sine>},
        {"cosine", [] { anderefunktionen->Button2->click(); }, kindOf<plot::Cosine>},
        {"root", [] { anderefunktionen->Button3->click(); }, kindOf<plot::Root>},
        {"sum", [] { anderefunktionen2->Button1->click(); }, kindOf<plot::SineCosine>},
        {"bar step",
         [] { anderepolynome->ScrollBar1->triggerAction(QScrollBar::SliderSingleStepAdd); },
         kindOf<plot::Polynomial7>},
        {"failed set-up",
         [] {
             // The -20 stays in the field through the next step, until the failed function step
             // puts 10 back.
             MainProgram->edxmax->setText(QStringLiteral("-20"));
             MainProgram->Button1->click();
         },
         -1},
        {"helper points over no curve", [] { MainProgram->Button2->click(); }, -1},
        {"failed function",
         [] {
             // Restores the bound first, so that the text "x" is what makes this command fail; the
             // last step needs the 10 as well.
             MainProgram->edxmax->setText(QStringLiteral("10"));
             anderefunktionen->Edit1->setText(QStringLiteral("x"));
             anderefunktionen->Button1->click();
         },
         -1},
        {"polynomial again", [] { MainProgram->Button1->click(); }, kindOf<plot::Polynomial5>},
    };
    // EXPECT_EQ lets the remaining steps run after a mismatch, and the name tells which one
    // failed.
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(shownKind(), step.kind) << step.name;
    }
    const plot::DrawnCurve* curve = MainProgram->shownCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->state, PlotState);
    // The single 1 comes from the one click on spx2 in the second step, still in force after the
    // other curves.
    EXPECT_EQ(std::get<plot::Polynomial5>(curve->function).c,
              (std::array<std::int32_t, 6>{0, 0, 0, 1, 0, 0}));
}

TEST_F(ShownCurveTest, ThePaintBoxAnnouncesEachDrawingOnceWhenTheLoopIsBack) {
    QSignalSpy changed(MainProgram->ksystem, &toolkit::PaintBox::changed);
    MainProgram->Button1->click();  // init and curve: two refreshes in one handler
    // click() runs the handler synchronously, so no event loop pass has happened yet.
    EXPECT_EQ(changed.count(), 0) << "not inside the handler";
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1) << "nothing new drawn";
    MainProgram->Button2->click();
    QCoreApplication::processEvents();
    // The spy's count is cumulative: 2 means one more announcement for the helper points.
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
