// SPDX-License-Identifier: GPL-3.0-or-later
// The modal options dialog: the number of helper points per row and column.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "toolkit/form.h"

class Toptionen : public toolkit::DialogForm {
    Q_OBJECT

public:
    Toptionen();

    QLabel* Label1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QLabel* Label2;

    /// "&OK": takes a whole number as the helper-point count and closes, or
    /// says in `Label2` that the text is none and stays open.
    void Button1Click();
};

extern Toptionen* optionen;
