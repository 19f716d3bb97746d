// SPDX-License-Identifier: GPL-3.0-or-later
// Which function text a printed page may name: the main polynomial's, and only
// while the drawing still shows the curve its command drew. The function
// dialogs draw their curves without touching `Lafunktion`, so the label alone
// cannot say what the surface shows.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace plot {
class Surface;
}

namespace toolkit {
class SpinEdit;
}

namespace graphexport {

/// The main window's controls that draw the main polynomial and show its text.
struct PolynomialControls {
    const QLabel& functionText;
    /// Each change of one redraws the polynomial.
    std::array<const toolkit::SpinEdit*, 6> coefficients;
    /// Draws the polynomial.
    const QPushButton& calculate;
    /// Draws the helper points over whatever the surface shows.
    const QPushButton& helperPoints;
};

/// Notes the surface's generation after each drawing of the main polynomial.
/// Made after the window, its slots run after the window's own handlers, once
/// the drawing is done. Any other drawing since then, but the helper points
/// over the polynomial, means the surface shows some other curve.
class ShownFunction : public QObject {
public:
    /// `surface` is the one the controls draw on; both must outlive this.
    ShownFunction(QObject& parent, const plot::Surface& surface,
                  const PolynomialControls& controls);

    /// The label's text while the surface shows the main polynomial's curve;
    /// nothing otherwise.
    QString text() const;

private:
    bool showsPolynomial() const;
    void polynomialDrawn();
    void helperPointsPressed();
    void helperPointsDrawn();

    const plot::Surface& surface_;
    const QLabel& functionText_;
    /// The surface's generation once the polynomial's command had drawn.
    std::optional<std::uint64_t> polynomialGeneration_;
    /// Whether the helper points now being drawn go over the polynomial:
    /// noted on the button's press, which comes before the click that draws.
    bool helperPointsOverPolynomial_ = false;
};

}  // namespace graphexport
