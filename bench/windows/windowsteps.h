// SPDX-License-Identifier: GPL-3.0-or-later
// The window steps the benchmarks time, each with the two states it moves
// between as its floor needs them (bench/windows/stepfloor.h): a spin-edit step
// of the main window, an arrow step of a coefficient bar and "&Berechnen" in
// the polynomial dialog. Shared with the test that holds each floor's screen
// equal to the real step's.
#pragma once

#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <array>
#include <functional>

#include "Unit1.h"
#include "Unit6.h"
#include "plot/functions.h"
#include "stepfloor.h"
#include "toolkit/readnumber.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"

namespace bench::steps {

/// A real step (up: towards the second state) and both states it moves between.
struct WindowStep {
    std::function<void(bool up)> real;
    std::array<floor::WindowState, 2> states;  // [0] before the first step up, [1] after it
};

inline floor::Bounds mainWindowBounds() {
    const auto text = [](const QLineEdit* e) { return toolkit::toUtf8(e->text()); };
    return {text(MainProgram->edxmin), text(MainProgram->edxmax), text(MainProgram->edymin),
            text(MainProgram->edymax)};
}

// The main window shown, as a user has it, with x^2 + x + 1 drawn, so that the
// curve crosses the surface and leaves it at the top. A step is the arrow key
// as it reaches the spin edit of x^2, Up or Down: 1 and 2 by turns.
inline void showParabola() {
    MainProgram->show();
    QCoreApplication::processEvents();
    MainProgram->spx2->setText(QStringLiteral("1"));
    MainProgram->spx->setText(QStringLiteral("1"));
    MainProgram->spa->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
}

inline void pressArrow(toolkit::SpinEdit& spin, bool up) {
    QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(spin.editor(), &key);
}

inline WindowStep spinEditStep() {
    showParabola();
    WindowStep step;
    step.real = [](bool up) {
        pressArrow(*MainProgram->spx2, up);
        QCoreApplication::processEvents();
    };
    const auto learn = [](std::int32_t square) {
        floor::WindowState state;
        state.texts = {{MainProgram->spx2->editor(), MainProgram->spx2->editor()->text()}};
        state.labels = {{MainProgram->Lafunktion, MainProgram->Lafunktion->text()}};
        state.curve = floor::curveOf(plot::Polynomial5{{0, 0, 0, square, 1, 1}});
        return state;
    };
    step.states[0] = learn(1);
    step.real(true);
    step.states[1] = learn(2);
    step.real(false);
    return step;
}

// Both windows shown, as a user has them, and every coefficient of the
// polynomial dialog at bar position 3 (0.3), so that no term is trivial.
inline Tanderepolynome& showPolynomialDialog() {
    MainProgram->show();
    anderepolynome->show();
    QCoreApplication::processEvents();
    Tanderepolynome& d = *anderepolynome;
    for (QScrollBar* bar : {d.ScrollBar1, d.ScrollBar2, d.ScrollBar3, d.ScrollBar4, d.ScrollBar5,
                            d.ScrollBar6, d.ScrollBar7, d.ScrollBar8})
        bar->setValue(3);
    QCoreApplication::processEvents();
    return d;
}

// The dialog's coefficients as the command reads them now.
inline plot::Polynomial7 dialogPolynomial() {
    Tanderepolynome& d = *anderepolynome;
    plot::Polynomial7 f;
    const std::array<QLineEdit*, 8> edits{d.Edit1, d.Edit2, d.Edit3, d.Edit4,
                                          d.Edit5, d.Edit6, d.Edit7, d.Edit8};
    for (std::size_t i = 0; i < edits.size(); ++i) f.c[i] = toolkit::readNumber(*edits[i]);
    return f;
}

// An arrow step of the bar of x^4, up and down by turns.
inline WindowStep barArrowStep() {
    Tanderepolynome& d = showPolynomialDialog();
    WindowStep step;
    step.real = [&d](bool up) {
        d.ScrollBar4->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                       : QAbstractSlider::SliderSingleStepSub);
        QCoreApplication::processEvents();
    };
    const auto learn = [&d] {
        floor::WindowState state;
        state.texts = {{d.Edit4, d.Edit4->text()}};
        state.bars = {{d.ScrollBar4, d.ScrollBar4->value()}};
        state.curve = floor::curveOf(dialogPolynomial());
        return state;
    };
    step.states[0] = learn();
    step.real(true);
    step.states[1] = learn();
    step.real(false);
    return step;
}

// "&Berechnen" over the same coefficients: the same drawing again each time.
inline WindowStep berechnenClick() {
    Tanderepolynome& d = showPolynomialDialog();
    WindowStep step;
    step.real = [&d](bool) {
        d.Button1->click();
        QCoreApplication::processEvents();
    };
    floor::WindowState state;
    state.curve = floor::curveOf(dialogPolynomial());
    step.states = {state, state};
    return step;
}

}  // namespace bench::steps
