// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessiblecontrols.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QVariant>

#include "toolkit/accessibletexts.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"

namespace toolkit {

namespace {

// The spin edit's line edit as a spin box: its text, caret and selection as a
// line edit tells them, and its value.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface,
                           public QAccessibleValueInterface {
public:
    SpinEditAccessible(QLineEdit& edit, SpinEdit& spin)
        : QAccessibleWidget(&edit, QAccessible::SpinBox), edit_(&edit), spin_(&spin) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            case QAccessible::ValueInterface:
                return static_cast<QAccessibleValueInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit_->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit_->hasSelectedText()) return;
        *start = edit_->selectionStart();
        *end = edit_->selectionEnd();
    }
    int selectionCount() const override { return edit_->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { edit_->setSelection(start, end - start); }
    void removeSelection(int) override { edit_->deselect(); }
    void setSelection(int, int start, int end) override { edit_->setSelection(start, end - start); }
    int cursorPosition() const override { return edit_->cursorPosition(); }
    void setCursorPosition(int position) override { edit_->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return edit_->text().mid(start, end - start);
    }
    // A number has one word and one line: every boundary but a character's is the whole text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const QString all = edit_->text();
        if (boundary == QAccessible::CharBoundary) {
            if (offset < 0 || offset >= all.size()) {
                *start = *end = -1;
                return {};
            }
            *start = offset;
            *end = offset + 1;
            return all.mid(offset, 1);
        }
        *start = 0;
        *end = static_cast<int>(all.size());
        return all;
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary == QAccessible::CharBoundary)
            return textAtOffset(offset - 1, boundary, start, end);
        *start = *end = -1;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary == QAccessible::CharBoundary)
            return textAtOffset(offset + 1, boundary, start, end);
        *start = *end = -1;
        return {};
    }
    int characterCount() const override { return static_cast<int>(edit_->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit_->cursorPositionAt(edit_->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // Editable text: as typing would, through the line edit's own edits.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override {
        edit_->setCursorPosition(offset);
        edit_->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        edit_->setSelection(start, end - start);
        edit_->insert(text);
    }

    // Value.
    QVariant currentValue() const override { return spin_->value(); }
    void setCurrentValue(const QVariant& value) override {
        spin_->setText(QString::number(value.toInt()));
    }
    QVariant maximumValue() const override { return spin_->maximum(); }
    QVariant minimumValue() const override { return spin_->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QLineEdit* edit_;
    QPointer<SpinEdit> spin_;
};

class ScaledBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ScaledBarAccessible(QScrollBar& bar, int divisor)
        : QAccessibleWidget(&bar, QAccessible::ScrollBar), bar_(&bar), divisor_(divisor) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        QString shown = QString::number(bar_->value() / static_cast<double>(divisor_), 'g', 12);
        return shown.replace(u'.', fromUtf8(decimalSeparator()));
    }

    QVariant currentValue() const override { return bar_->value() / static_cast<double>(divisor_); }
    void setCurrentValue(const QVariant& value) override {
        bar_->setValue(qRound(value.toDouble() * divisor_));
    }
    QVariant maximumValue() const override {
        return bar_->maximum() / static_cast<double>(divisor_);
    }
    QVariant minimumValue() const override {
        return bar_->minimum() / static_cast<double>(divisor_);
    }
    // A screen reader writes the value with as many decimals as the step has:
    // none while the number is whole, one for its tenths.
    QVariant minimumStepSize() const override {
        return bar_->value() % divisor_ == 0 ? 1.0 : 1.0 / divisor_;
    }

private:
    QScrollBar* bar_;
    int divisor_;
};

// The notification a label's message is told as: an object of its own beside
// the label, so that the label stays what it is, with the message as the one
// text inside it, which a screen reader also shows on the braille display.
class MessageNotice : public QObject {
public:
    MessageNotice(QLabel& label, const QStringList& messages)
        : QObject(&label), label_(label), messages_(messages), text_(new QObject(this)) {
        setObjectName(QStringLiteral("Meldung"));
        text_->setObjectName(QStringLiteral("Meldungstext"));
        label.installEventFilter(this);
    }
    const QString& message() const { return message_; }
    QLabel& label() const { return label_; }
    QObject& text() const { return *text_; }

protected:
    // A label tells no one of a new text, but paints it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &label_ && event->type() == QEvent::Paint && label_.text() != seen_) {
            seen_ = label_.text();
            if (messages_.contains(seen_)) {
                message_ = seen_;
                // A screen reader keeps the names it has read until told they changed.
                QAccessibleEvent renamed(text_, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
                QAccessibleEvent shown(this, QAccessible::ObjectShow);
                QAccessible::updateAccessibility(&shown);
            }
        }
        return false;
    }

private:
    QLabel& label_;
    QStringList messages_;
    QObject* text_;
    QString seen_;
    QString message_;
};

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(MessageNotice& notice)
        : QAccessibleObject(&notice), notice_(notice) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? fromUtf8(accessibletexts::kNoticeName) : QString();
    }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice_.label().window());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(&notice_.text()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == &notice_.text() ? 0 : -1;
    }
    QRect rect() const override {
        const QLabel& label = notice_.label();
        return {label.mapToGlobal(QPoint(0, 0)), label.size()};
    }

private:
    MessageNotice& notice_;
};

class NoticeTextAccessible : public QAccessibleObject {
public:
    explicit NoticeTextAccessible(MessageNotice& notice)
        : QAccessibleObject(&notice.text()), notice_(notice) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? notice_.message() : QString();
    }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&notice_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override { return parent()->rect(); }

private:
    MessageNotice& notice_;
};

struct Exposed {
    SpinEdit* spin = nullptr;
    int divisor = 0;
    MessageNotice* notice = nullptr;
    MessageNotice* noticeText = nullptr;
};

QHash<const QObject*, Exposed>& exposed() {
    static QHash<const QObject*, Exposed> objects;
    return objects;
}

QAccessibleInterface* ourInterface(const QString&, QObject* object) {
    const auto found = exposed().constFind(object);
    if (found == exposed().cend()) return nullptr;
    if (found->spin) return new SpinEditAccessible(*static_cast<QLineEdit*>(object), *found->spin);
    if (found->notice) return new NoticeAccessible(*found->notice);
    if (found->noticeText) return new NoticeTextAccessible(*found->noticeText);
    return new ScaledBarAccessible(*static_cast<QScrollBar*>(object), found->divisor);
}

// Registers `object`, and drops an interface Qt made for it before (Qt makes
// one as soon as a control tells of a change while it is built), which would
// hide ours.
void expose(QObject& object, const Exposed& how) {
    static const bool installed = [] {
        QAccessible::installFactory(ourInterface);
        return true;
    }();
    Q_UNUSED(installed);
    exposed().insert(&object, how);
    QObject::connect(&object, &QObject::destroyed, [key = &object] { exposed().remove(key); });
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&object);
    const bool ours =
        dynamic_cast<SpinEditAccessible*>(before) || dynamic_cast<ScaledBarAccessible*>(before) ||
        dynamic_cast<NoticeAccessible*>(before) || dynamic_cast<NoticeTextAccessible*>(before);
    if (before && !ours) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

}  // namespace

void exposeSpinEdit(SpinEdit& spin) {
    QLineEdit& edit = *spin.editor();
    expose(edit, {&spin, 0, nullptr, nullptr});
    QObject::connect(&spin, &SpinEdit::changed, &edit, [&spin, &edit] {
        QAccessibleValueChangeEvent changed(&edit, spin.value());
        QAccessible::updateAccessibility(&changed);
    });
}

void exposeScaledBar(QScrollBar& bar, int divisor) {
    expose(bar, {nullptr, divisor, nullptr, nullptr});
}

void announceMessages(QLabel& label, const QStringList& messages) {
    auto* notice = new MessageNotice(label, messages);
    expose(*notice, {nullptr, 0, notice, nullptr});
    expose(notice->text(), {nullptr, 0, nullptr, notice});
}

}  // namespace toolkit
