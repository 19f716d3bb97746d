// SPDX-License-Identifier: GPL-3.0-or-later
// The single-line edit of every window: it takes text of any length, and a
// paste, by whatever way it comes, brings only its first line, as the old
// platform's edits did. A huge paste costs the text it brings, not an undo
// record per character. An Alt key that pressed no control types nothing.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringView>
#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace toolkit {

/// The text up to its first line break (CR or LF).
QString firstLine(QStringView text);

class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    /// Qt keeps an undo record of some twenty bytes for every character a paste
    /// brings or replaces, and for every selected character a key takes away. A
    /// paste, or a selection, beyond this many characters is one step of our own
    /// instead: Ctrl+Z takes back the edits after it, then that step, and goes
    /// no further back. No number a user types is that long.
    static constexpr qsizetype kLargestRecordedPaste = 1000;

    explicit LineEdit(const QString& text = QString(), QWidget* parent = nullptr);

    /// Replaces the selection, or inserts at the cursor, the first line of the clipboard's
    /// text, as the paste keys and the context menu's "Paste" do.
    void pasteFirstLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void insertAsPaste(const QString& text);
    void replaceAsOneStep(const QString& text);
    bool replaceLargeSelection(const QKeyEvent& event);
    void endUndoStep();
    void undoStep();
    void forgetStepOnOtherChange();

    // The text before the last huge paste, while Ctrl+Z can still bring it back.
    std::optional<QString> beforeLargePaste_;
    bool ownChange_ = false;
};

}  // namespace toolkit
