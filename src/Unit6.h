// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless dialog that draws real polynomials up to degree 7, each coefficient coupled with a
// scroll bar.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "toolkit/form.h"

/// Row N couples EditN with ScrollBarN: row 1 holds the coefficient of x^7,
/// row 8 the constant. A bar position p stands for the coefficient p / 10; the
/// edits' texts, not the bars, are what every drawing reads.
class Tanderepolynome : public toolkit::DialogForm {
    Q_OBJECT

public:
    Tanderepolynome();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* Button1;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QScrollBar* ScrollBar3;
    QScrollBar* ScrollBar4;
    QScrollBar* ScrollBar5;
    QScrollBar* ScrollBar6;
    QScrollBar* ScrollBar7;
    QScrollBar* ScrollBar8;

    /// Reads all eight texts before `init`, so an unreadable one leaves the picture as it was.
    void Button1Click();

    /// The bar of row N has a new position: its edit gets the canonical text and the curve is
    /// drawn again.
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void ScrollBar7Change();
    void ScrollBar8Change();

    /// The text of row N has changed: the bar follows it where the text maps to another position.
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();

private:
    void barChanged(QLineEdit& edit, const QScrollBar& bar);
    void editChanged(const QLineEdit& edit, QScrollBar& bar);
};

extern Tanderepolynome* anderepolynome;
