// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless dialog that draws A*sin(b*x), A*cos(b*x) and the root of a*x.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "toolkit/form.h"

class Tanderefunktionen : public toolkit::DialogForm {
    Q_OBJECT

public:
    Tanderefunktionen();

    QGroupBox* GroupBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLineEdit* Edit3;
    QPushButton* Button3;

    /// Sine: reads A and b before `init`, so an unreadable one leaves the picture as it was.
    void Button1Click();
    /// Cosine: reads A and b after `init`.
    void Button2Click();
    /// Root of a*x: reads a after `init`.
    void Button3Click();
};

extern Tanderefunktionen* anderefunktionen;
