// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spinedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "plot/numbertext.h"
#include "toolkit/lineedit.h"
#include "toolkit/text.h"

namespace toolkit {

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 22;
constexpr int kButtonWidth = 15;

// A key types text when the line edit would insert its text: Ctrl chords are
// commands (paste, undo, select all), and control characters are editing keys
// such as Backspace, Tab or Delete.
bool typesText(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers chord = key.modifiers() & ~Qt::KeypadModifier;
    if (chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    return text.front().category() != QChar::Other_Control;
}

// Only what can belong to a number may be typed. The separator is let in too,
// although the integer parser cannot read it: such text reads as the minimum.
bool isNumberCharacter(const QString& text) {
    if (text == fromUtf8(decimalSeparator())) return true;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; });
}

// Only a move of the focus to another control of the same window ends the
// editing. A context menu takes the focus for a moment, and a window that is
// left, hidden or destroyed gives it back where it was (or never again): a
// change handler run then could meet a window that is half torn down.
bool leavesWithinWindow(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

QToolButton* makeArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // The focus stays in the text, so the keys go on working after a click.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

SpinEdit::SpinEdit(std::int32_t minimum, std::int32_t maximum, QWidget* parent)
    : QWidget(parent),
      edit_(new LineEdit(QString(), this)),
      up_(makeArrowButton(Qt::UpArrow, this)),
      down_(makeArrowButton(Qt::DownArrow, this)),
      repeat_(new QTimer(this)),
      minimum_(minimum),
      maximum_(maximum),
      beep_(&QApplication::beep) {
    Q_ASSERT(minimum <= maximum);
    edit_->setText(fromUtf8(plot::writeInteger(std::clamp<std::int32_t>(0, minimum, maximum))));
    shownText_ = edit_->text();
    // Digits and signs need no input method, and one would bypass the key rules.
    edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);

    // Coarse timers fire up to 5 % early; the repeat has to keep its 400 and 100 ms.
    repeat_->setTimerType(Qt::PreciseTimer);

    connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::editTextChanged);
    connect(up_, &QToolButton::pressed, this, [this] { startRepeat(up_); });
    connect(down_, &QToolButton::pressed, this, [this] { startRepeat(down_); });
    connect(up_, &QToolButton::released, this, &SpinEdit::stopRepeat);
    connect(down_, &QToolButton::released, this, &SpinEdit::stopRepeat);
    connect(repeat_, &QTimer::timeout, this, &SpinEdit::repeatStep);

    resize(sizeHint());
}

// The line edit outlives this object's own part while the children are
// destroyed; its last focus-out must not reach a half-destroyed filter.
SpinEdit::~SpinEdit() {
    edit_->removeEventFilter(this);
}

std::int32_t SpinEdit::value() const {
    return plot::parseInteger(toUtf8(edit_->text())).value_or(minimum_);
}

QString SpinEdit::text() const {
    return edit_->text();
}

void SpinEdit::setText(const QString& text) {
    edit_->setText(text);
}

// Qt reports a replaced selection as a change even when the new text is the old one
// (typing or pasting over the same text, an undo back to it); that is no change here.
void SpinEdit::editTextChanged(const QString& text) {
    if (text == shownText_) return;
    shownText_ = text;
    emit changed();
}

void SpinEdit::stepUp() {
    step(1);
}

void SpinEdit::stepDown() {
    step(-1);
}

void SpinEdit::setBeep(std::function<void()> beep) {
    beep_ = std::move(beep);
}

QSize SpinEdit::sizeHint() const {
    return {kWidth, kHeight};
}

bool SpinEdit::refusesTyping(const QKeyEvent& key) {
    return typesText(key) && !isNumberCharacter(key.text());
}

void SpinEdit::step(int direction) {
    const std::int64_t next = std::int64_t{value()} + direction;
    setText(fromUtf8(plot::writeInteger(std::clamp<std::int64_t>(next, minimum_, maximum_))));
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress && handleKey(static_cast<const QKeyEvent&>(*event))) {
            return true;
        }
        if (event->type() == QEvent::FocusOut &&
            leavesWithinWindow(static_cast<const QFocusEvent&>(*event).reason())) {
            limitToRange();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool SpinEdit::handleKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up:
            stepUp();
            return true;
        case Qt::Key_Down:
            stepDown();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            beep_();
            return true;
        default:
            break;
    }
    if (refusesTyping(key)) {
        beep_();
        return true;
    }
    return false;
}

void SpinEdit::limitToRange() {
    const std::optional<std::int32_t> read = plot::parseInteger(toUtf8(edit_->text()));
    if (!read) return;
    const std::int32_t limited = std::clamp(*read, minimum_, maximum_);
    if (limited != *read) setText(fromUtf8(plot::writeInteger(limited)));
}

// The first step comes before the timer starts, so a change handler that
// fails leaves no repeat behind.
void SpinEdit::startRepeat(QToolButton* button) {
    edit_->setFocus(Qt::MouseFocusReason);
    held_ = button;
    step(button == up_ ? 1 : -1);
    repeat_->start(kRepeatDelayMs);
}

// The timer runs on between the repeats, so they keep their interval however
// long a redraw takes; a step whose change handler fails ends them.
void SpinEdit::repeatStep() {
    if (!held_ || !held_->isDown()) {
        stopRepeat();
        return;
    }
    if (repeat_->interval() != kRepeatIntervalMs) repeat_->setInterval(kRepeatIntervalMs);
    try {
        step(held_ == up_ ? 1 : -1);
    } catch (...) {
        stopRepeat();
        throw;
    }
}

void SpinEdit::stopRepeat() {
    repeat_->stop();
    held_ = nullptr;
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

// The arrows sit inside the edit's frame, one above the other, and the text
// keeps clear of them.
void SpinEdit::placeButtons() {
    edit_->setGeometry(rect());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int left = inner.right() + 1 - kButtonWidth;
    const int upperHeight = inner.height() / 2;
    up_->setGeometry(left, inner.top(), kButtonWidth, upperHeight);
    down_->setGeometry(left, inner.top() + upperHeight, kButtonWidth, inner.height() - upperHeight);
    edit_->setTextMargins(0, 0, kButtonWidth, 0);
}

}  // namespace toolkit
