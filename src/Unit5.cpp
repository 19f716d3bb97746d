// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"

#include "FunctionCommand.h"
#include "Unit1.h"
#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/messages.h"
#include "toolkit/controls.h"
#include "toolkit/readnumber.h"
#include "toolkit/text.h"

// Draws the sum of one sine and one cosine from four edits laid out as a table, with a row for
// each term and columns for A and b. The click handler reads them all, has MainProgram prepare its
// surface, then passes on a single function object, so the sum appears as one curve and not as
// two.
Tanderefunktionen2* anderefunktionen2 = nullptr;

Tanderefunktionen2::Tanderefunktionen2()
    : toolkit::DialogForm("anderefunktionen2", toolkit::fromUtf8(plot::messages::kSumCaption),
                          {189, 152}, toolkit::kDialogFrame) {
    using namespace toolkit;
    // Label4 and Label3 head the columns, Label1 and Label2 name the rows; the numbers do not
    // follow the layout.
    Label4 = newLabel(this, "Label4", QStringLiteral("A:"), {70, 15});
    Label3 = newLabel(this, "Label3", QStringLiteral("b:"), {130, 15});
    Label1 = newLabel(this, "Label1", QStringLiteral("Sinus:"), {10, 40});
    Edit1 = newEdit(this, "Edit1", QStringLiteral("1"), {70, 40, 50, 21},
                    QStringLiteral("Sinus: Amplitude A"));
    Edit2 = newEdit(this, "Edit2", QStringLiteral("1"), {130, 40, 50, 21},
                    QStringLiteral("Sinus: Faktor b"));
    Label2 = newLabel(this, "Label2", QStringLiteral("Cosinus:"), {10, 80});
    Edit3 = newEdit(this, "Edit3", QStringLiteral("1"), {70, 80, 50, 21},
                    QStringLiteral("Cosinus: Amplitude A"));
    Edit4 = newEdit(this, "Edit4", QStringLiteral("1"), {130, 80, 50, 21},
                    QStringLiteral("Cosinus: Faktor b"));
    Button1 = newButton(this, "Button1", QStringLiteral("&Berechnen"), {10, 115, 75, 25});

    chainTabOrder({Edit1, Edit2, Edit3, Edit4, Button1});

    connect(Button1, &QPushButton::clicked, this, &Tanderefunktionen2::Button1Click);
}

void Tanderefunktionen2::Button1Click() {
    runFunctionCommand([this] {
        const plot::Ext a1 = toolkit::readNumber(*Edit1);
        const plot::Ext b1 = toolkit::readNumber(*Edit2);
        const plot::Ext a2 = toolkit::readNumber(*Edit3);
        const plot::Ext b2 = toolkit::readNumber(*Edit4);
        MainProgram->initkurve();
        // The order is sine A, sine b, cosine A, cosine b. With the initial texts, all 1, the
        // curve is sin(x) + cos(x), which is 1 at x = 0.
        MainProgram->plotkurve(plot::SineCosine{a1, b1, a2, b2});
    });
}
