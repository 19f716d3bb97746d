// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/shownfunction.h"

#include <QLabel>
#include <QPushButton>

#include "plot/surface.h"
#include "toolkit/spinedit.h"

namespace graphexport {

// Every way of activating a button (mouse, Space, Enter on a focused button,
// its access key) emits `pressed` before `clicked`.
ShownFunction::ShownFunction(QObject& parent, const plot::Surface& surface,
                             const PolynomialControls& controls)
    : QObject(&parent), surface_(surface), functionText_(controls.functionText) {
    for (const toolkit::SpinEdit* coefficient : controls.coefficients)
        connect(coefficient, &toolkit::SpinEdit::changed, this, &ShownFunction::polynomialDrawn);
    connect(&controls.calculate, &QPushButton::clicked, this, &ShownFunction::polynomialDrawn);
    connect(&controls.helperPoints, &QPushButton::pressed, this,
            &ShownFunction::helperPointsPressed);
    connect(&controls.helperPoints, &QPushButton::clicked, this, &ShownFunction::helperPointsDrawn);
}

QString ShownFunction::text() const {
    return showsPolynomial() ? functionText_.text() : QString();
}

bool ShownFunction::showsPolynomial() const {
    return polynomialGeneration_ == surface_.generation();
}

void ShownFunction::polynomialDrawn() {
    polynomialGeneration_ = surface_.generation();
}

void ShownFunction::helperPointsPressed() {
    helperPointsOverPolynomial_ = showsPolynomial();
}

// Also after a grid that failed part-way: its points lie over the same curve.
void ShownFunction::helperPointsDrawn() {
    if (helperPointsOverPolynomial_) polynomialDrawn();
    helperPointsOverPolynomial_ = false;
}

}  // namespace graphexport
