// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit7.h"

#include <cstdint>
#include <optional>

#include "PlotState.h"
#include "plot/messages.h"
#include "plot/numbertext.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"

// Asks for one whole number and stores it in the shared PlotState; nothing is drawn here.
Toptionen* optionen = nullptr;

Toptionen::Toptionen()
    : toolkit::DialogForm("optionen", toolkit::fromUtf8(plot::messages::kOptionsCaption),
                          {188, 120}, toolkit::kDialogFrame) {
    using namespace toolkit;
    Label1 = newLabel(this, "Label1", QStringLiteral("Anzahl der Hilfspunkte:"), {10, 10});
    Label3 =
        newLabel(this, "Label3", QStringLiteral("Unterteilungen pro Zeile und Spalte"), {10, 30});
    Edit1 = newEdit(this, "Edit1", QStringLiteral("20"), {10, 60, 50, 21},
                    QStringLiteral("Anzahl der Hilfspunkte"));
    Button1 = newButton(this, "Button1", QStringLiteral("&OK"), {66, 60, 50, 25});
    Label2 = newLabel(this, "Label2", QString(), {10, 95});
    Label2->setAccessibleDescription(QStringLiteral("Meldung"));

    chainTabOrder({Edit1, Button1});
    connect(Button1, &QPushButton::clicked, this, &Toptionen::Button1Click);
}

void Toptionen::Button1Click() {
    const std::optional<std::int32_t> count = plot::parseInteger(toolkit::toUtf8(Edit1->text()));
    if (!count) {
        Label2->setText(toolkit::fromUtf8(plot::messages::kInvalidNumber));
        // The label was built with an empty text, so it has to grow to fit the message.
        Label2->adjustSize();
        return;
    }
    // Stored before accept() closes the dialog, so that the new count is in place when the caller
    // goes on. Unreadable text has returned above, and the old count stays.
    PlotState.hilfspunkte = *count;
    accept();
}
