// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "graphexplore/drawingaccess.h"
#include "plot/explore.h"

namespace graphexplore {

void ColumnItems::make() {
    drop();
    items_.reserve(plot::kExploredColumns);
    for (std::int32_t column = 0; column < plot::kExploredColumns; ++column) {
        auto* item = new ColumnAccess(explorer_, column);
        QAccessible::registerAccessibleInterface(item);
        items_.push_back(item);
    }
    echo_ = new ColumnAccess(explorer_, 0, true);
    QAccessible::registerAccessibleInterface(echo_);
}

void ColumnItems::drop() {
    for (QAccessibleInterface* item : items_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    items_.clear();
    if (echo_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(echo_));
    echo_ = nullptr;
    lastFocused_ = nullptr;
    waitingWord_.clear();
    wordBeforeStep_.clear();
    wordColumn_ = -1;
    insteadOfStep_.clear();
    insteadColumn_ = -1;
}

QAccessibleInterface* ColumnItems::item(std::int32_t column) const {
    if (column < 0 || column >= static_cast<std::int32_t>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(column)];
}

std::int32_t ColumnItems::columnOf(const QAccessibleInterface* item) const {
    const auto* columnItem = dynamic_cast<const ColumnAccess*>(item);
    if (!columnItem) return -1;
    return item == echo_ || this->item(columnItem->column()) == item ? columnItem->column() : -1;
}

void ColumnItems::addWord(const QString& word) {
    waitingWord_ = waitingWord_.isEmpty() ? word : waitingWord_ + u' ' + word;
}

void ColumnItems::replaceWord(const QString& word) {
    waitingWord_ = word;
    wordBeforeStep_.clear();
    wordColumn_ = -1;
}

// Alone: a braille line is one display line.
void ColumnItems::sayInstead(std::int32_t column, const QString& text) {
    insteadOfStep_ = text;
    insteadColumn_ = column;
    wordBeforeStep_.clear();
    wordColumn_ = -1;
}

QString ColumnItems::name(std::int32_t column, const QString& step) const {
    const QString said = column == insteadColumn_ ? insteadOfStep_ : step;
    return column == wordColumn_ && !wordBeforeStep_.isEmpty() ? wordBeforeStep_ + u' ' + said
                                                               : said;
}

QAccessibleInterface* ColumnItems::announce(std::int32_t column) {
    QAccessibleInterface* current = item(column);
    if (!current) return nullptr;
    if (!waitingWord_.isEmpty()) {
        // A word that comes before the last one is said joins it.
        const bool unsaid = wordColumn_ == column && !wordBeforeStep_.isEmpty();
        wordBeforeStep_ = unsaid ? wordBeforeStep_ + u' ' + waitingWord_ : waitingWord_;
        waitingWord_.clear();
        wordColumn_ = column;
    } else if (wordColumn_ != column) {
        wordBeforeStep_.clear();
        wordColumn_ = -1;
    }
    if (insteadColumn_ != column) {
        insteadOfStep_.clear();
        insteadColumn_ = -1;
    }
    if (current == lastFocused_) {
        echo_->setColumn(column);
        current = echo_;
    }
    lastFocused_ = current;
    // A screen reader keeps the names it has read: the item's may have
    // changed since (a word before it, the echo's column).
    QAccessibleEvent renamed(current, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent event(current, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    return current;
}

QWidget* AsideWord::say(const QString& word, QWidget* to) {
    if (!to) to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    if (!to) return nullptr;
    if (to != widget_) {
        restore();
        widget_ = to;
        name_ = to->accessibleName();
        // Given back once the screen reader has followed the focus elsewhere,
        // so that it does not say the old name on the way.
        focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, qApp,
                                       [this](QWidget* old, QWidget*) {
                                           if (old != widget_) return;
                                           QObject::disconnect(focusWatch_);
                                           QMetaObject::invokeMethod(
                                               qApp,
                                               [widget = widget_, name = name_] {
                                                   if (widget) widget->setAccessibleName(name);
                                               },
                                               Qt::QueuedConnection);
                                           widget_ = nullptr;
                                           name_.clear();
                                       });
    }
    // The same word again would be no change, and a screen reader would say
    // nothing: a trailing space, which no voice says, makes it new.
    to->setAccessibleName(to->accessibleName() == word ? word + u' ' : word);
    return to;
}

void AsideWord::restore() {
    QObject::disconnect(focusWatch_);
    if (widget_) widget_->setAccessibleName(name_);
    widget_ = nullptr;
    name_.clear();
}

}  // namespace graphexplore
