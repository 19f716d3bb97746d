// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include <QPalette>
#include <QScrollBar>
#include <QStringList>

#include "plot/messages.h"
#include "toolkit/text.h"

// Builds a fixed help page once, in the constructor; after that the window needs no further calls
// and changes nothing in the program.
THilfe* Hilfe = nullptr;

namespace {

QString helpText() {
    QStringList lines;
    for (const std::string_view line : plot::messages::kHelpLines) lines << toolkit::fromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

THilfe::THilfe()
    : toolkit::DialogForm("Hilfe", toolkit::fromUtf8(plot::messages::kHelpCaption), {372, 284},
                          toolkit::kDialogFrame),
      Memo1(new QPlainTextEdit(this)) {
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(10, 10, 350, 263);
    Memo1->setAccessibleName(QStringLiteral("Hilfetext"));
    // Read-only, but with a caret the keys can move and select with, as in a memo.
    Memo1->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags to its own read-only set; the other way
    // round, selecting with the keys would be lost.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->verticalScrollBar()->setAccessibleName(QStringLiteral("Bildlauf im Hilfetext"));

    QPalette palette = Memo1->palette();
    // The text area takes the button colour in place of the usual field colour. The palette is a
    // copy, so the change counts only once it is set back.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Memo1->setPalette(palette);

    Memo1->setPlainText(helpText());
}
