// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/lineedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <limits>
#include <utility>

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
    connect(this, &QLineEdit::textChanged, this, &LineEdit::forgetStepOnOtherChange);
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
    const qsizetype replaced = hasSelectedText() ? selectionLength() : 0;
    if (text.size() + replaced > kLargestRecordedPaste) {
        replaceAsOneStep(text);
        return;
    }
    endUndoStep();
    insert(text);
    endUndoStep();
}

// setText keeps no history; the signals are those of Qt's own paste.
void LineEdit::replaceAsOneStep(const QString& text) {
    const QString before = QLineEdit::text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int replaced = hasSelectedText() ? selectionLength() : 0;
    QString after = before;
    after.replace(start, replaced, text);
    {
        const QScopedValueRollback own(ownChange_, true);
        setText(after);
    }
    setCursorPosition(start + static_cast<int>(text.size()));
    beforeLargePaste_ = before;
    emit textEdited(after);
}

void LineEdit::undoStep() {
    const QScopedValueRollback own(ownChange_, true);
    if (isUndoAvailable()) {
        undo();
        return;
    }
    if (!beforeLargePaste_) return;
    const QString before = *std::exchange(beforeLargePaste_, std::nullopt);
    setText(before);
    emit textEdited(before);
}

// A text the program sets ends Qt's history; the huge paste goes with it.
void LineEdit::forgetStepOnOtherChange() {
    if (!ownChange_ && !isUndoAvailable()) beforeLargePaste_.reset();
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

namespace {

// Alt with a character is a mnemonic. One that pressed nothing (its control is disabled,
// or no control has it) reaches the edit with the focus, where Qt would type the
// character; the old platform's edits typed nothing. AltGr characters come without Alt.
bool isUnclaimedMnemonic(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return held == Qt::AltModifier && !event.text().isEmpty() && event.text().front().isPrint();
}

}  // namespace

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (isUnclaimedMnemonic(*event)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFirstLine();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) && !isReadOnly()) {
        undoStep();
        event->accept();
        return;
    }
    if (hasSelectedText() && selectionLength() > kLargestRecordedPaste && !isReadOnly() &&
        replaceLargeSelection(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Qt would record each character of the selection that a typed character, a
// deletion or a cut takes away; beyond the limit that is one step of our own.
bool LineEdit::replaceLargeSelection(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers kCommand =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event.matches(QKeySequence::Cut)) {
        QGuiApplication::clipboard()->setText(selectedText());
        replaceAsOneStep({});
        return true;
    }
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        if (event.modifiers() & kCommand) return false;
        replaceAsOneStep({});
        return true;
    }
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.front().isPrint() || (event.modifiers() & kCommand)) return false;
    replaceAsOneStep(typed);
    return true;
}

// Qt's own menu, with its "Paste" led through the first-line rule and its "Undo"
// through our step of a huge paste. Qt 6.4 gives the menu's actions no names; an
// entry is known by Qt's own caption for it, in the language Qt shows it in,
// without the shortcut that follows a tab.
void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString pasteCaption = QLineEdit::tr("&Paste");
    const QString undoCaption = QLineEdit::tr("&Undo");
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        const QString caption = action->text().section(u'\t', 0, 0);
        if (caption == pasteCaption) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, &LineEdit::pasteFirstLine);
        } else if (caption == undoCaption) {
            action->disconnect(this);
            action->setEnabled(!isReadOnly() && (isUndoAvailable() || beforeLargePaste_));
            connect(action, &QAction::triggered, this, &LineEdit::undoStep);
        }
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

// The text dropped from elsewhere goes where the pointer is, its first line only,
// as a paste: one undo step, and one of our own when it is huge. A drag inside
// the edit is Qt's own move.
void LineEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText() || isReadOnly() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Ends Qt's drag cursor, as its own drop would.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertAsPaste(firstLine(dropped->text()));
    event->acceptProposedAction();
}

}  // namespace toolkit
