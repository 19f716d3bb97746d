// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the program's picture and its lines, white and bold on black.
#pragma once

#include <QLabel>

#include "toolkit/form.h"

class TAboutBox : public toolkit::DialogForm {
    Q_OBJECT

public:
    TAboutBox();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
};

extern TAboutBox* AboutBox;
