// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/screenreader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPalette>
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

namespace {

// The notification: a plain widget whose label carries the word, so that a
// screen reader both says it and shows it on the braille display. It has no
// name of its own: a screen reader leaves out a label that repeats the name.
class Notice : public QWidget {
public:
    // On screen, so that a screen reader takes its label as shown, but drawn
    // in no colour and letting the pointer through: the position readout
    // shows the word to the eye.
    explicit Notice(QWidget& window) : QWidget(&window), label_(new QLabel(this)) {
        setObjectName(QStringLiteral("Hinweis"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        label_->setTextFormat(Qt::PlainText);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette unseen = label_->palette();
        unseen.setColor(QPalette::WindowText, Qt::transparent);
        label_->setPalette(unseen);
    }
    void setWord(const QString& word) {
        label_->setText(word);
        label_->adjustSize();
        resize(label_->size());
    }

private:
    QLabel* label_;
};

QAccessibleInterface* noticeAccess(const QString&, QObject* object) {
    auto* notice = dynamic_cast<Notice*>(object);
    return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

}  // namespace

AsideWord::~AsideWord() {
    QObject::disconnect(focusWatch_);
    delete notice_;
}

QAccessibleInterface* AsideWord::say(const QString& word, QWidget& window) {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(noticeAccess);
        return true;
    }();
    if (notice_ && notice_->parentWidget() != &window) delete notice_;
    if (!notice_) notice_ = new Notice(window);
    auto& notice = static_cast<Notice&>(*notice_);
    // Shown anew each time, so that the same word again is said again.
    notice.hide();
    notice.setWord(word);
    notice.show();
    // Gone once the focus moves on, which the screen reader follows instead.
    QObject::disconnect(focusWatch_);
    focusWatch_ =
        QObject::connect(qApp, &QApplication::focusChanged, notice_.data(), [notice = notice_] {
            if (notice) notice->hide();
        });
    return QAccessible::queryAccessibleInterface(notice_);
}

}  // namespace graphexplore
