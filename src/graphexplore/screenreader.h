// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen reader is told while exploring, and outside the mode. Qt 6.4
// has no way to make a screen reader say a text at once. In the mode a focus
// event on an item does it: the drawing's column items, each named by what its
// step says, with a word that waits to be said before a step. Outside the mode
// the focus must stay where it is (the keys go there), so the word becomes the
// focused widget's name for as long as it keeps the focus: a screen reader
// says the new name of the object it is on. (Qt 6.4 tells a new description
// without its text, which the screen reader cannot say.)
#pragma once

#include <QAccessibleInterface>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

namespace graphexplore {

class ColumnAccess;
class GraphExplorer;

class ColumnItems {
public:
    explicit ColumnItems(const GraphExplorer& explorer) : explorer_(explorer) {}
    ColumnItems(const ColumnItems&) = delete;
    ColumnItems& operator=(const ColumnItems&) = delete;
    ~ColumnItems() { drop(); }

    /// One item per column, while exploring.
    void make();
    /// The items and every word waiting go.
    void drop();

    QAccessibleInterface* item(std::int32_t column) const;
    /// The column of one of these items, -1 for anything else.
    std::int32_t columnOf(const QAccessibleInterface* item) const;

    /// Said before the step at the next announcement, after a word that waits
    /// unsaid at the same column (the summary and that there is no sound).
    void addWord(const QString& word);
    /// Said before the step at the next announcement instead of any word
    /// waiting: each press of a key says its own words and no others.
    void replaceWord(const QString& word);
    /// Said instead of the step, and instead of a word said before it, while
    /// the cursor stays at `column`.
    void sayInstead(std::int32_t column, const QString& text);

    /// The name of the item of `column`, whose step says `step`.
    QString name(std::int32_t column, const QString& step) const;
    /// Gives the focus to the item of `column`, or to its echo where the same
    /// item was focused last: a screen reader says nothing when the object
    /// that has the focus is focused again. Returns what was focused.
    QAccessibleInterface* announce(std::int32_t column);

private:
    const GraphExplorer& explorer_;
    std::vector<QAccessibleInterface*> items_;
    ColumnAccess* echo_ = nullptr;
    const QAccessibleInterface* lastFocused_ = nullptr;
    /// Waits to be said at the next announcement.
    QString waitingWord_;
    /// Said before the step of `wordColumn_` while the cursor stays there.
    QString wordBeforeStep_;
    std::int32_t wordColumn_ = -1;
    /// Said instead of the step of `insteadColumn_` while the cursor stays there.
    QString insteadOfStep_;
    std::int32_t insteadColumn_ = -1;
};

/// A word said while the focus stays where it is: a notification in the
/// window, shown for the word, which a screen reader says as it appears.
class AsideWord {
public:
    AsideWord() = default;
    AsideWord(const AsideWord&) = delete;
    AsideWord& operator=(const AsideWord&) = delete;
    ~AsideWord();

    /// Shows `word` in `window` until the focus moves on; returns what the
    /// screen reader is told of.
    QAccessibleInterface* say(const QString& word, QWidget& window);

private:
    QPointer<QWidget> notice_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace graphexplore
