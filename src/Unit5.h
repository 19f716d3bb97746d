// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless dialog that draws A1*sin(b1*x) + A2*cos(b2*x).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "toolkit/form.h"

class Tanderefunktionen2 : public toolkit::DialogForm {
    Q_OBJECT

public:
    Tanderefunktionen2();

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1;

    /// Reads all four parameters before `init`, so an unreadable one leaves the picture as it was.
    void Button1Click();
};

extern Tanderefunktionen2* anderefunktionen2;
