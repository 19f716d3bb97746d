// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"

#include "FunctionCommand.h"
#include "Unit1.h"
#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/messages.h"
#include "toolkit/controls.h"
#include "toolkit/readnumber.h"
#include "toolkit/text.h"

// Turns the texts of three edits into a sine, cosine or root curve on the main window. Each
// button's handler runs inside runFunctionCommand and reads its parameters, lets MainProgram
// prepare the surface with initkurve, and ends by handing a function object to plotkurve. The
// dialog keeps no state beyond its edits, so each click reads them afresh. MainProgram must exist
// before a button is clicked.
Tanderefunktionen* anderefunktionen = nullptr;

Tanderefunktionen::Tanderefunktionen()
    : toolkit::DialogForm("anderefunktionen", toolkit::fromUtf8(plot::messages::kFunctionsCaption),
                          {206, 194}, toolkit::kDialogFrame) {
    using namespace toolkit;
    GroupBox1 = newGroupBox(this, "GroupBox1", QStringLiteral("Sinus/Cosinus"), {8, 10, 185, 90});
    // Controls in a group box are placed relative to it: this button at (10, 20) in a box at (8,
    // 10) lies at (18, 30) of the dialog.
    Button1 = newButton(GroupBox1, "Button1", QStringLiteral("&Sinus"), {10, 20, 75, 25});
    Button2 = newButton(GroupBox1, "Button2", QStringLiteral("&Cosinus"), {10, 50, 75, 25});
    Edit1 = newEdit(GroupBox1, "Edit1", QStringLiteral("1"), {115, 20, 50, 21},
                    QStringLiteral("Amplitude A"));
    Edit2 = newEdit(GroupBox1, "Edit2", QStringLiteral("1"), {115, 50, 50, 21},
                    QStringLiteral("Faktor b"));
    Label1 = newLabel(GroupBox1, "Label1", QStringLiteral("A:"), {95, 20});
    Label2 = newLabel(GroupBox1, "Label2", QStringLiteral("b:"), {95, 50});

    GroupBox2 =
        newGroupBox(this, "GroupBox2", QStringLiteral("Wurzelfunktionen"), {10, 110, 185, 75});
    Label3 = newLabel(GroupBox2, "Label3", QStringLiteral("Wurzel aus a*x    a:"), {10, 20});
    Edit3 = newEdit(GroupBox2, "Edit3", QStringLiteral("1"), {115, 16, 50, 21},
                    QStringLiteral("Faktor a"));
    Button3 = newButton(GroupBox2, "Button3", QStringLiteral("&Berechnen"), {10, 40, 75, 25});

    chainTabOrder({Button1, Button2, Edit1, Edit2, Edit3, Button3});

    connect(Button1, &QPushButton::clicked, this, &Tanderefunktionen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tanderefunktionen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tanderefunktionen::Button3Click);
}

void Tanderefunktionen::Button1Click() {
    runFunctionCommand([this] {
        const plot::Ext a = toolkit::readNumber(*Edit1);
        const plot::Ext b = toolkit::readNumber(*Edit2);
        MainProgram->initkurve();
        MainProgram->plotkurve(plot::Sine{a, b});
    });
}

void Tanderefunktionen::Button2Click() {
    runFunctionCommand([this] {
        // The surface is already cleared when a text proves unreadable, so the command then ends
        // with no curve at all, unlike the sine.
        MainProgram->initkurve();
        const plot::Ext a = toolkit::readNumber(*Edit1);
        const plot::Ext b = toolkit::readNumber(*Edit2);
        MainProgram->plotkurve(plot::Cosine{a, b});
    });
}

void Tanderefunktionen::Button3Click() {
    runFunctionCommand([this] {
        MainProgram->initkurve();
        // This factor has its own edit and is not the amplitude A of Edit1. For a = 4 the curve
        // has the value 6 at x = 9, the root of 36.
        const plot::Ext a = toolkit::readNumber(*Edit3);
        MainProgram->plotkurve(plot::Root{a});
    });
}
