// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit6.h"

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "FunctionCommand.h"
#include "Unit1.h"
#include "plot/coupling.h"
#include "plot/functions.h"
#include "plot/messages.h"
#include "toolkit/controls.h"
#include "toolkit/readnumber.h"
#include "toolkit/scrollbar.h"
#include "toolkit/text.h"

// Keeps eight text fields and eight scroll bars in step and plots the polynomial their texts
// describe. A table of rows drives construction, signal wiring and reading, so one entry ties an
// edit, its label, its bar and both handlers together. A moved bar rewrites its edit and clicks
// the button; a changed text moves its bar, which then does the same. The two directions call each
// other through Qt signals, and the loop ends because setting a value that is already there emits
// nothing.
Tanderepolynome* anderepolynome = nullptr;

namespace {

// One line of the dialog. Pointers to members, not to objects, let the table be a compile-time
// constant before a dialog exists; `this->*row.edit` then finds the control. The table fills the
// fields by position, so their order matters.
struct Row {
    QLineEdit* Tanderepolynome::*edit;
    QLabel* Tanderepolynome::*label;
    QScrollBar* Tanderepolynome::*bar;
    void (Tanderepolynome::*editChange)();
    void (Tanderepolynome::*barChange)();
    const char* editName;
    const char* labelName;
    const char* barName;
    const char* power;
    const char* role;
};

using T = Tanderepolynome;

// Highest power first: the order in which the command reads the coefficients.
constexpr std::array<Row, 8> kRows = {{
    {&T::Edit1, &T::Label8, &T::ScrollBar1, &T::Edit1Change, &T::ScrollBar1Change, "Edit1",
     "Label8", "ScrollBar1", "x^7", "Koeffizient von x^7"},
    {&T::Edit2, &T::Label1, &T::ScrollBar2, &T::Edit2Change, &T::ScrollBar2Change, "Edit2",
     "Label1", "ScrollBar2", "x^6", "Koeffizient von x^6"},
    {&T::Edit3, &T::Label2, &T::ScrollBar3, &T::Edit3Change, &T::ScrollBar3Change, "Edit3",
     "Label2", "ScrollBar3", "x^5", "Koeffizient von x^5"},
    {&T::Edit4, &T::Label3, &T::ScrollBar4, &T::Edit4Change, &T::ScrollBar4Change, "Edit4",
     "Label3", "ScrollBar4", "x^4", "Koeffizient von x^4"},
    {&T::Edit5, &T::Label4, &T::ScrollBar5, &T::Edit5Change, &T::ScrollBar5Change, "Edit5",
     "Label4", "ScrollBar5", "x^3", "Koeffizient von x^3"},
    {&T::Edit6, &T::Label5, &T::ScrollBar6, &T::Edit6Change, &T::ScrollBar6Change, "Edit6",
     "Label5", "ScrollBar6", "x^2", "Koeffizient von x^2"},
    {&T::Edit7, &T::Label6, &T::ScrollBar7, &T::Edit7Change, &T::ScrollBar7Change, "Edit7",
     "Label6", "ScrollBar7", "x", "Koeffizient von x"},
    {&T::Edit8, &T::Label7, &T::ScrollBar8, &T::Edit8Change, &T::ScrollBar8Change, "Edit8",
     "Label7", "ScrollBar8", "a", "Konstante a"},
}};

// Distance in pixels between rows. The edits are 21 high, so 3 stay free between them; the eighth
// runs from 13 + 7 * 24 = 181 to 202, above the button at 215.
constexpr int kRowPitch = 24;

QScrollBar* coefficientBar(QWidget* parent, const char* name, const QRect& geometry,
                           const QString& role) {
    auto* bar = new toolkit::ScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAccessibleName(role);
    bar->setGeometry(geometry);
    bar->setRange(plot::kBarMin, plot::kBarMax);
    // Positions count tenths, so a single step changes the coefficient by 0.1 and a page step by
    // 1.
    bar->setSingleStep(1);
    bar->setPageStep(10);
    // Matches the text "0" that the constructor gives each edit, so both start in step.
    bar->setValue(0);
    // The keys are the toolkit bar's own; this keeps the wheel's direction as it was.
    bar->setInvertedControls(false);
    // A scroll bar takes no focus by default; this lets Tab reach it, as the tab chain in the
    // constructor needs.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

}  // namespace

Tanderepolynome::Tanderepolynome()
    : toolkit::DialogForm("anderepolynome", toolkit::fromUtf8(plot::messages::kPolynomialsCaption),
                          {233, 249}, toolkit::kDialogFrame) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const int top = static_cast<int>(i) * kRowPitch;
        const QString power = QString::fromLatin1(row.power);
        this->*row.edit = toolkit::newEdit(this, row.editName, QStringLiteral("0"),
                                           {10, 13 + top, 55, 21}, QString::fromUtf8(row.role));
        this->*row.label = toolkit::newLabel(this, row.labelName, power, {72, 14 + top});
        this->*row.bar = coefficientBar(this, row.barName, {100, 20 + top, 121, 13},
                                        QStringLiteral("Schieberegler für ") + power);
    }
    Button1 = toolkit::newButton(this, "Button1", QStringLiteral("&Berechnen"), {10, 215, 211, 25});

    toolkit::chainTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Button1,
                            ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6,
                            ScrollBar7, ScrollBar8});

    // Only now, with every text and range in place, so that building runs no handler.
    connect(Button1, &QPushButton::clicked, this, &Tanderepolynome::Button1Click);
    // Both signals also fire on changes made by code. editChanged depends on that: a typed text
    // leads to a drawing only through the bar's valueChanged.
    for (const Row& row : kRows) {
        connect(this->*row.edit, &QLineEdit::textChanged, this, row.editChange);
        connect(this->*row.bar, &QScrollBar::valueChanged, this, row.barChange);
    }
}

void Tanderepolynome::Button1Click() {
    runFunctionCommand([this] {
        plot::Polynomial7 f;
        // Row i fills c[i], so c[0] belongs to x^7 and c[7] is the constant: the texts 0, 0, 0, 0,
        // 0, 1, 0, -4 give x^2 - 4.
        for (std::size_t i = 0; i < kRows.size(); ++i)
            f.c[i] = toolkit::readNumber(*(this->*kRows[i].edit));
        MainProgram->initkurve();
        MainProgram->plotkurve(f);
    });
}

// Setting the text runs the edit's change handler inside the call; it finds the bar
// already at the text's position and does nothing more. click() runs Button1Click
// at once, also while the dialog is hidden or inactive.
void Tanderepolynome::barChanged(QLineEdit& edit, const QScrollBar& bar) {
    runFunctionCommand([&] {
        edit.setText(toolkit::fromUtf8(plot::barText(bar.value(), toolkit::decimalSeparator())));
        // The click reads all eight edits again, not just this one, so an unreadable text in
        // another row stops the drawing too.
        Button1->click();
    });
}

// Setting the position of the bar runs its change handler inside the call, unless
// the position is the current one: then the text stays exactly as typed.
void Tanderepolynome::editChanged(const QLineEdit& edit, QScrollBar& bar) {
    // With the bar at 0, a text for 1.5 gives position 15: setValue runs barChanged, which writes
    // the canonical text and draws. With the bar already at 15, nothing is drawn.
    const std::optional<int> position =
        plot::barPositionForText(toolkit::toUtf8(edit.text()), toolkit::decimalSeparator());
    // Without a position the bar stays where it was and nothing is drawn, so text and bar may
    // differ until the text can be read again.
    if (!position) {
        showInvalidFunction();
        return;
    }
    bar.setValue(*position);
}

// This slot and the seven below bind bar N to edit N, the same pairs as in kRows; a crossed pair
// would overwrite another row's coefficient.
void Tanderepolynome::ScrollBar1Change() {
    barChanged(*Edit1, *ScrollBar1);
}
void Tanderepolynome::ScrollBar2Change() {
    barChanged(*Edit2, *ScrollBar2);
}
void Tanderepolynome::ScrollBar3Change() {
    barChanged(*Edit3, *ScrollBar3);
}
void Tanderepolynome::ScrollBar4Change() {
    barChanged(*Edit4, *ScrollBar4);
}
void Tanderepolynome::ScrollBar5Change() {
    barChanged(*Edit5, *ScrollBar5);
}
void Tanderepolynome::ScrollBar6Change() {
    barChanged(*Edit6, *ScrollBar6);
}
void Tanderepolynome::ScrollBar7Change() {
    barChanged(*Edit7, *ScrollBar7);
}
void Tanderepolynome::ScrollBar8Change() {
    barChanged(*Edit8, *ScrollBar8);
}

// These eight run on typed text and also, nested, when barChanged changes the text.
void Tanderepolynome::Edit1Change() {
    editChanged(*Edit1, *ScrollBar1);
}
void Tanderepolynome::Edit2Change() {
    editChanged(*Edit2, *ScrollBar2);
}
void Tanderepolynome::Edit3Change() {
    editChanged(*Edit3, *ScrollBar3);
}
void Tanderepolynome::Edit4Change() {
    editChanged(*Edit4, *ScrollBar4);
}
void Tanderepolynome::Edit5Change() {
    editChanged(*Edit5, *ScrollBar5);
}
void Tanderepolynome::Edit6Change() {
    editChanged(*Edit6, *ScrollBar6);
}
void Tanderepolynome::Edit7Change() {
    editChanged(*Edit7, *ScrollBar7);
}
void Tanderepolynome::Edit8Change() {
    editChanged(*Edit8, *ScrollBar8);
}
