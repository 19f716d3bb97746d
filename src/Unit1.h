// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the drawing surface in its panel, the coordinate window's
// bounds, the spin edits of the main polynomial, the main menu, the operations
// that every drawing command shares (`init`, `initkurve`, `plot`, `plotkurve`), the main
// polynomial, the position readout and the helper-point grid.
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "PlotState.h"
#include "plot/curve.h"
#include "plot/extended.h"
#include "plot/messages.h"
#include "plot/showncurve.h"
#include "plot/surface.h"
#include "toolkit/form.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"

class QCloseEvent;
class QEvent;
class QObject;

class TMainProgram : public toolkit::MainForm {
    Q_OBJECT

public:
    TMainProgram();

    QFrame* ksystempanel;
    toolkit::PaintBox* ksystem;
    QGroupBox* Koordinatensystem;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* edxmin;
    QLineEdit* edxmax;
    QLineEdit* edymin;
    QLineEdit* edymax;
    QGroupBox* GroupBox1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    toolkit::SpinEdit* spx5;
    toolkit::SpinEdit* spx4;
    toolkit::SpinEdit* spx3;
    toolkit::SpinEdit* spx2;
    toolkit::SpinEdit* spx;
    toolkit::SpinEdit* spa;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label11;
    QLabel* Lafunktion;
    QLabel* Label12;
    QLabel* Laposition;

    QMenuBar* MainMenu1;
    QMenu* Prog1;
    QAction* Optionen1;
    QAction* AndereFunktionenplotten1;
    QAction* SinusCosinusaddieren1;
    QAction* AnderePolynomeplotten1;
    QAction* Beenden1;
    QMenu* Hilfe1;
    QAction* Hilfe2;
    QAction* Info1;

    /// Shows the function text of the six coefficients in `Lafunktion`.
    void funkrefresh();
    void spx5Change();
    void spx4Change();
    void spx3Change();
    void spx2Change();
    void spxChange();
    void spaChange();
    /// Colours the pixel of graph point (x, y); a rounding failure passes to the caller.
    void plot(plot::Ext x, plot::Ext y, plot::Colour colour);
    /// Clears the surface, reads and checks the four bounds, derives the scales
    /// and draws the axes; a failure shows only in `Lafunktion`.
    void init();
    /// The step of every curve command between reading its parameters and drawing:
    /// `init`, then `Button2` enabled, whether or not `init` succeeded.
    void initkurve();
    void Button1Click();
    /// Draws the main polynomial; expects `init` to have run just before.
    void plotfunktion();
    void Beenden1Click();
    /// Overlays the helper-point grid; a failure goes to the default error report.
    void Button2Click();
    /// Shows the graph coordinates of pixel (X, Y) of the surface in `Laposition`.
    void ksystemMouseMove(int X, int Y);
    void Info1Click();
    void Hilfe2Click();
    void ksystempanelMouseMove();
    void AndereFunktionenplotten1Click();
    void SinusCosinusaddieren1Click();
    void AnderePolynomeplotten1Click();
    void Optionen1Click();
    void FormCreate();

    /// Samples f at 101 points across the x range and draws its curve; an
    /// arithmetic failure passes to the caller with nothing of the curve drawn.
    template <class F>
    void plotkurve(F&& f);

    const plot::Surface& surface() const { return surface_; }
    /// The curve the surface shows now, with the state it was drawn with.
    const plot::DrawnCurve* shownCurve() const { return shownCurve_.current(surface_); }

protected:
    /// The close button ends the program, also while modeless dialogs are open.
    void closeEvent(QCloseEvent* event) override;
    /// Pointer movements over the panel's margin; those over the surface reach
    /// the paint box alone.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls(QWidget& client);
    void createMenu();
    void connectMenu();
    void connectControls();
    /// The steps every change of a coefficient runs.
    void coefficientChanged();
    /// c5, c4, c3, c2, c1, c0, read afresh from the spin edits in that order.
    std::array<std::int32_t, 6> coefficients() const;

    plot::Surface surface_;
    plot::ShownCurve shownCurve_;
};

extern TMainProgram* MainProgram;

template <class F>
void TMainProgram::plotkurve(F&& f) {
    if (plot::plotkurve(PlotState, surface_, f) == plot::CurveOutcome::InvalidBounds) {
        Lafunktion->setText(toolkit::fromUtf8(plot::messages::kInvalidBounds));
    } else if constexpr (std::is_constructible_v<plot::CurveFunction, F>) {
        shownCurve_.drawn(plot::CurveFunction{std::forward<F>(f)}, PlotState, surface_);
    }
    ksystem->refresh();
}
