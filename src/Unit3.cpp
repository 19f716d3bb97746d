// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>

#include "plot/infotexts.h"
#include "toolkit/text.h"

THilfe* Hilfe = nullptr;

namespace {

QString helpText() {
    QStringList lines;
    for (const std::string_view line : plot::info::kHelpLines) lines << toolkit::fromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

THilfe::THilfe()
    : toolkit::DialogForm(toolkit::fromUtf8(plot::info::kHelpCaption), {372, 284},
                          toolkit::kDialogFrame),
      Memo1(new QPlainTextEdit(this)) {
    Memo1->setGeometry(10, 10, 350, 263);
    Memo1->setAccessibleName(QStringLiteral("Hilfetext"));
    // Read-only, but with a caret the keys can move and select with, as in a memo.
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->verticalScrollBar()->setAccessibleName(QStringLiteral("Bildlauf im Hilfetext"));

    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Memo1->setPalette(palette);

    Memo1->setPlainText(helpText());
}

// With no button of its own the window closes only through its title bar: Escape, which a
// dialog takes for Cancel, does nothing here.
void THilfe::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    toolkit::DialogForm::keyPressEvent(event);
}
