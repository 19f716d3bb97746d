// SPDX-License-Identifier: GPL-3.0-or-later
// The function a printed page names: the main polynomial's text while the
// drawing shows its curve, with or without the helper points over it, however
// the buttons are worked; nothing once a function dialog has drawn, nor where
// `Lafunktion` shows a message.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "export/exportfixture.h"

namespace {

using exporttest::ExportTest;
using windowtest::showActive;

// `run` turns each value into one action on the windows or the plot state. Steps build on what the
// earlier ones left, so their order within a sequence matters.
enum class Step {
    PolynomialStep,    // the up arrow key of `spx2`
    CalculateByEnter,  // "&Berechnen" focused, then Enter
    HelperPoints,      // "&Hilfspunkte einblenden" by the mouse
    HelperPointsBySpace,
    HelperPointsByEnter,
    HelperPointsByAccessKey,  // Alt+H
    FailingHelperPoints,      // no divisions: the error report after the first point
    UnreadableBounds,         // xmin "abc": the next set-up fails
    Sine,
    Cosine,
    Sum,
    DegreeSeven,
    Bar,  // a step of the first bar of the degree-7 polynomial
    SineOfUnreadableAmplitude,
    CosineOfUnreadableAmplitude,
};

// The button's window is activated first, since a widget has the keyboard focus only in the active
// window. A failed assertion leaves just this helper; the caller continues until the test itself
// checks for fatal failures.
void focusAndPress(QPushButton& button, Qt::Key key) {
    ASSERT_TRUE(showActive(*button.window()));
    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    QTest::keyClick(&button, key);
}

// Runs a command of a function dialog by Space on its button, then closes it.
void inDialog(QWidget& dialog, QPushButton& button) {
    // The dialog is closed even if the key press could not be made, so it does not stay open over
    // the steps that follow.
    focusAndPress(button, Qt::Key_Space);
    dialog.close();
}

// Fatal assertions in here end this step but not the test, which therefore has to check
// `HasFatalFailure` after each call.
void run(Step step, TMainProgram& w) {
    switch (step) {
        case Step::PolynomialStep:
            QTest::keyClick(w.spx2->editor(), Qt::Key_Up);
            return;
        case Step::CalculateByEnter:
            focusAndPress(*w.Button1, Qt::Key_Return);
            return;
        case Step::HelperPoints:
            QTest::mouseClick(w.Button2, Qt::LeftButton);
            return;
        case Step::HelperPointsBySpace:
            focusAndPress(*w.Button2, Qt::Key_Space);
            return;
        case Step::HelperPointsByEnter:
            focusAndPress(*w.Button2, Qt::Key_Return);
            return;
        case Step::HelperPointsByAccessKey: {
            ASSERT_TRUE(showActive(w));
            // An access key presses the button with a short animation, and `clicked` follows only
            // when that ends. The spy is set up before the key so that no signal is missed. It is
            // checked for an earlier signal first, because `wait` counts only new ones; without
            // waiting, the caption could be read before the points are drawn.
            QSignalSpy clicked(w.Button2, &QPushButton::clicked);
            QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
            EXPECT_TRUE(!clicked.isEmpty() || clicked.wait(2000));
            return;
        }
        case Step::FailingHelperPoints: {
            // The step does not put this value back, so it stands last in its sequences.
            PlotState.hilfspunkte = 0;
            windowtest::ModalWatch report([](QWidget&) {});
            QTest::mouseClick(w.Button2, Qt::LeftButton);
            EXPECT_EQ(report.seen(), 1);
            // Pixel (0, 300) is the bottom left corner of the 301 x 301 surface. Its blue shows
            // that the first point was drawn before the error, so the caption is tested on a
            // drawing that was changed halfway.
            EXPECT_EQ(w.surface().pixel(0, 300), plot::kBlue);
            return;
        }
        case Step::UnreadableBounds:
            // Only the text changes here; it takes effect with the next step that sets up the
            // plot, which is why a `PolynomialStep` follows in the table.
            w.edxmin->setText(QStringLiteral("abc"));
            return;
        case Step::Sine:
            inDialog(*anderefunktionen, *anderefunktionen->Button1);
            return;
        case Step::Cosine:
            inDialog(*anderefunktionen, *anderefunktionen->Button2);
            return;
        case Step::Sum:
            inDialog(*anderefunktionen2, *anderefunktionen2->Button1);
            return;
        case Step::DegreeSeven:
            inDialog(*anderepolynome, *anderepolynome->Button1);
            return;
        case Step::Bar:
            // The bar is moved directly, without showing its dialog or pressing a button there, so
            // the drawing comes from the bar's own change.
            anderepolynome->ScrollBar1->triggerAction(QScrollBar::SliderSingleStepAdd);
            return;
        case Step::SineOfUnreadableAmplitude:
            anderefunktionen->Edit1->setText(QStringLiteral("abc"));
            inDialog(*anderefunktionen, *anderefunktionen->Button1);
            return;
        case Step::CosineOfUnreadableAmplitude:
            anderefunktionen->Edit1->setText(QStringLiteral("abc"));
            inDialog(*anderefunktionen, *anderefunktionen->Button2);
            return;
    }
}

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    bool namesFunction;
    /// The polynomial after one step of `spx2`.
    const char* function = "0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + 0*a";
};

// Names the case in the test's output.
void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

// `ExportTest` is not a parameterised fixture, so the parameter interface is added beside it. Each
// sequence is a test of its own and starts from a newly set-up fixture.
class PrintedFunction : public ExportTest, public testing::WithParamInterface<Sequence> {};

TEST_P(PrintedFunction, OnlyWhileTheDrawingShowsTheMainPolynomial) {
    for (const Step step : GetParam().steps) {
        run(step, *w);
        ASSERT_FALSE(HasFatalFailure());
    }
    QStringList expected{
        QStringLiteral("Koordinatensystem: xmin = -10, xmax = 10, ymin = -10, ymax = 10")};
    if (GetParam().namesFunction)
        expected.append(QStringLiteral("Funktion: ") + QString::fromUtf8(GetParam().function));
    EXPECT_EQ(commands->caption(), expected) << windowtest::lafunktion().toStdString();
}

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Sequences, PrintedFunction,
    testing::Values(
        Sequence{"Polynomial", {PolynomialStep}, true},
        Sequence{"PolynomialThenHelperPoints", {PolynomialStep, HelperPoints}, true},
        Sequence{"PolynomialThenHelperPointsTwice",
                 {PolynomialStep, HelperPointsBySpace, HelperPointsByEnter},
                 true},
        Sequence{"PolynomialThenHelperPointsByAccessKey",
                 {PolynomialStep, HelperPointsByAccessKey},
                 true},
        Sequence{"PolynomialThenFailingHelperPoints", {PolynomialStep, FailingHelperPoints}, true},
        Sequence{"PolynomialThenSine", {PolynomialStep, Sine}, false},
        Sequence{"PolynomialThenCosine", {PolynomialStep, Cosine}, false},
        Sequence{"PolynomialThenSum", {PolynomialStep, Sum}, false},
        Sequence{"PolynomialThenDegreeSeven", {PolynomialStep, DegreeSeven}, false},
        Sequence{"PolynomialThenBar", {PolynomialStep, Bar}, false},
        Sequence{"SineThenHelperPoints", {PolynomialStep, Sine, HelperPoints}, false},
        Sequence{"SineThenHelperPointsBySpace", {PolynomialStep, Sine, HelperPointsBySpace}, false},
        Sequence{"SineThenHelperPointsByEnter", {PolynomialStep, Sine, HelperPointsByEnter}, false},
        Sequence{"SineThenHelperPointsByAccessKey",
                 {PolynomialStep, Sine, HelperPointsByAccessKey},
                 false},
        Sequence{"SineThenFailingHelperPoints", {PolynomialStep, Sine, FailingHelperPoints}, false},
        Sequence{"SineThenPolynomial", {Sine, PolynomialStep}, true},
        Sequence{"SineThenCalculate", {PolynomialStep, Sine, CalculateByEnter}, true},
        Sequence{"SineThenCalculateThenHelperPoints",
                 {PolynomialStep, Sine, CalculateByEnter, HelperPointsByEnter},
                 true},
        // The sine's text fails before anything is drawn: the picture still
        // shows the polynomial, whatever the label says of the failure.
        Sequence{"PolynomialThenUnreadableSine", {PolynomialStep, SineOfUnreadableAmplitude}, true},
        Sequence{
            "PolynomialThenUnreadableCosine", {PolynomialStep, CosineOfUnreadableAmplitude}, false},
        // The failed set-up keeps the earlier mapping, and the polynomial is
        // drawn on it: the page names the curve it shows, in that window.
        Sequence{"PolynomialWithUnreadableBounds",
                 {PolynomialStep, UnreadableBounds, PolynomialStep},
                 true,
                 "0*x^5 + 0*x^4 + 0*x^3 + 2*x^2 + 0*x + 0*a"}),
    [](const testing::TestParamInfo<Sequence>& sequence) {
        return std::string(sequence.param.name);
    });

}  // namespace
