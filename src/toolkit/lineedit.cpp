// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/lineedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <limits>

namespace toolkit {

QString firstLine(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') return text.left(i).toString();
    }
    return text.toString();
}

LineEdit::LineEdit(const QString& text, QWidget* parent) : QLineEdit(parent) {
    // Qt cuts longer texts at 32767 characters without a sign; every text must arrive whole.
    setMaxLength(std::numeric_limits<int>::max());
    setText(text);
}

// As Qt's own paste: an empty clipboard over no selection changes nothing.
void LineEdit::pasteFirstLine() {
    if (isReadOnly()) return;
    const QString clipboard = QGuiApplication::clipboard()->text();
    if (clipboard.isEmpty() && !hasSelectedText()) return;
    insertAsPaste(firstLine(clipboard));
}

// Qt's own paste is one step of the undo history, apart from the typing before and
// after it; insert() would merge it with that typing. A move of the cursor ends a
// step, so the cursor (and the selection) goes away and back on either side.
void LineEdit::insertAsPaste(const QString& text) {
    endUndoStep();
    insert(text);
    endUndoStep();
}

void LineEdit::endUndoStep() {
    if (QLineEdit::text().isEmpty()) return;
    const bool selected = hasSelectedText();
    const int start = selected ? selectionStart() : cursorPosition();
    const int length = selected ? selectionLength() : 0;
    setCursorPosition(cursorPosition() == 0 ? 1 : 0);
    if (selected) {
        setSelection(start, length);
    } else {
        setCursorPosition(start);
    }
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFirstLine();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Qt's own menu, with its "Paste" led through the first-line rule. Qt 6.4 gives the
// menu's actions no names; the entry is known by Qt's own caption for it, in the
// language Qt shows it in, without the shortcut that follows a tab.
void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString pasteCaption = QLineEdit::tr("&Paste");
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text().section(u'\t', 0, 0) != pasteCaption) continue;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, &LineEdit::pasteFirstLine);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The middle button pastes the selection of the X server where there is one; the press
// has already put the cursor where the text goes.
void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        insertAsPaste(firstLine(clipboard->text(QClipboard::Selection)));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Qt drops the text where the pointer is; it gets the first line only.
void LineEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLineOnly;
    firstLineOnly.setText(firstLine(dropped->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &firstLineOnly, event->buttons(),
                   event->modifiers(), event->type());
    QLineEdit::dropEvent(&cut);
    if (cut.isAccepted()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

}  // namespace toolkit
