// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/graphexplorer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>
#include <array>
#include <string>

#include "graphexplore/cursoroverlay.h"
#include "graphexplore/drawingaccess.h"
#include "graphexplore/exploretexts.h"
#include "graphexport/graphcommands.h"
#include "plot/extended.h"
#include "plot/numbertext.h"
#include "plot/readout.h"
#include "plot/sound.h"
#include "soundout/toneplayer.h"
#include "toolkit/paintbox.h"
#include "toolkit/text.h"

namespace graphexplore {

namespace {

// The sweep's lengths the faster and slower keys step through, in seconds.
constexpr std::array kSweepSeconds = {1.5, 2.0, 3.0, 4.5, 6.0};
constexpr std::size_t kUsualSpeed = 2;

constexpr std::int32_t kLastColumn = plot::kExploredColumns - 1;

QString text(std::string_view utf8) {
    return toolkit::fromUtf8(utf8);
}

}  // namespace

GraphExplorer::GraphExplorer(const ExploredWindow& parts, graphexport::GraphCommands& commands)
    : QObject(&parts.drawing),
      window_(parts.window),
      drawing_(parts.drawing),
      position_(parts.position),
      shownCurve_(parts.shownCurve),
      speed_(kUsualSpeed) {
    setObjectName(QStringLiteral("GraphExplorer"));
    commands.contextMenu().addSeparator();
    // Ctrl+E alone moves a line edit's cursor to the end of the line on X11,
    // and a focused edit keeps its own keys from the commands.
    QAction& explore = commands.addCommand("GrafikErkunden", text(texts::kExplore),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(&explore, &QAction::triggered, this, &GraphExplorer::command);
    QAction& saveSound =
        commands.addCommand("TonSpeichern", text(texts::kSaveSound), QKeySequence());
    connect(&saveSound, &QAction::triggered, this, &GraphExplorer::saveSound);
    setSoundOutput(soundout::pulseOutput());
    drawing_.installEventFilter(this);
    connect(&drawing_, &toolkit::PaintBox::changed, this, &GraphExplorer::redrawn);
    // A word told outside the mode holds the screen reader's attention only
    // until the focus moves on.
    connect(qApp, &QApplication::focusChanged, this, [this] { told_.clear(); });
}

// The player, a child, stops its tone when it goes.
GraphExplorer::~GraphExplorer() {
    dropItems();
}

double GraphExplorer::sweepSeconds() const {
    return kSweepSeconds[speed_];
}

bool GraphExplorer::sweeping() const {
    return sweep_ && player_->playing();
}

bool GraphExplorer::sounding() const {
    return player_->playing();
}

void GraphExplorer::setSoundOutput(soundout::OutputFactory output) {
    delete player_;
    player_ = new soundout::TonePlayer(std::move(output), this);
    connect(player_, &soundout::TonePlayer::unavailable, this, &GraphExplorer::soundUnavailable);
}

void GraphExplorer::play(plot::sound::StereoBuffer buffer, bool sweep) {
    sweep_ = sweep;
    player_->play(std::move(buffer));
}

// The player says so once; the word is the next thing the screen reader says.
void GraphExplorer::soundUnavailable(const QString& reason) {
    const QString word = text(texts::kNoSound).arg(reason);
    position_.setText(word);
    if (!exploring()) return;
    next_ = next_.isEmpty() ? word : next_ + u' ' + word;
    if (drawing_.hasFocus()) announce();
}

void GraphExplorer::saveSound() {
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) {
        tell(text(texts::kNoCurve));
        return;
    }
    // What the drawing shows now, also while the explored one is older.
    const plot::Exploration shown = plot::explore(*curve);
    wavSaver_.save(window_, plot::sound::wavFile(plot::sound::sweep(shown, sweepSeconds())));
}

void GraphExplorer::enter() {
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) {
        tell(text(texts::kNoCurve));
        return;
    }
    told_.clear();
    returnFocus_ = QApplication::focusWidget();
    exploration_ = plot::explore(*curve);
    column_ = 0;
    next_ = toolkit::fromUtf8(
        plot::summaryText(*exploration_, curve->function, toolkit::decimalSeparator()));
    makeItems();
    // Only while exploring: outside the mode the drawing has no child of its own.
    cursor_ = new CursorOverlay(drawing_);
    cursor_->show();
    show();
    play(plot::sound::stepTone(*exploration_, column_), false);
    takeFocus();
}

// The mode outlives the focus moving away (a classmate clicks a spin edit's
// arrow, say): the cursor stays and follows the drawing; the key brings the
// focus back to the drawing, and there it leaves the mode.
void GraphExplorer::command() {
    if (!exploring()) {
        enter();
    } else if (drawing_.hasFocus()) {
        leave();
    } else {
        returnFocus_ = QApplication::focusWidget();
        takeFocus();
    }
}

void GraphExplorer::takeFocus() {
    window_.raise();
    window_.activateWindow();
    const bool focused = drawing_.hasFocus();
    drawing_.setFocus(Qt::OtherFocusReason);
    // Otherwise the focus arriving on the drawing announces the step.
    if (focused) announce();
}

void GraphExplorer::leave() {
    if (!exploring()) return;
    stopExploring();
    position_.setText(text(texts::kLeft));
}

void GraphExplorer::stopExploring() {
    player_->stop();
    exploration_.reset();
    next_.clear();
    pending_.clear();
    pendingColumn_ = -1;
    delete cursor_;
    dropItems();
    QWidget* back = returnFocus_;
    returnFocus_ = nullptr;
    if (!drawing_.hasFocus()) return;
    if (back) {
        back->window()->raise();
        back->window()->activateWindow();
        back->setFocus(Qt::OtherFocusReason);
    } else {
        drawing_.clearFocus();
    }
}

QString GraphExplorer::itemName(std::int32_t column) const {
    if (!exploration_) return {};
    const QString step =
        toolkit::fromUtf8(plot::stepText(*exploration_, column, toolkit::decimalSeparator()));
    return column == pendingColumn_ && !pending_.isEmpty() ? pending_ + u' ' + step : step;
}

QAccessibleInterface* GraphExplorer::item(std::int32_t column) const {
    if (!exploring() || column < 0 || column >= static_cast<std::int32_t>(items_.size()))
        return nullptr;
    return items_[static_cast<std::size_t>(column)];
}

std::int32_t GraphExplorer::columnOf(const QAccessibleInterface* item) const {
    const auto* columnItem = dynamic_cast<const ColumnAccess*>(item);
    if (!columnItem || !exploring()) return -1;
    return item == echo_ || this->item(columnItem->column()) == item ? columnItem->column() : -1;
}

bool GraphExplorer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &drawing_ || !exploring()) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The keys of the mode come before any shortcut that might want them.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
                key->accept();
            return false;
        }
        case QEvent::KeyPress:
            return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // After Qt has told the screen reader that the drawing itself has
            // the focus, so that the item's word is the last one.
            QMetaObject::invokeMethod(this, &GraphExplorer::announce, Qt::QueuedConnection);
            return false;
        default:
            return false;
    }
}

bool GraphExplorer::handleKey(const QKeyEvent& key) {
    // Any key stops the sweep, and does nothing else.
    if (sweeping()) {
        player_->stop();
        return true;
    }
    const bool control = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
        case Qt::Key_Escape:
            leave();
            return true;
        case Qt::Key_Left:
            moveTo(control ? plot::landmarkColumn(*exploration_, column_, -1).value_or(column_)
                           : std::max(column_ - 1, 0));
            return true;
        case Qt::Key_Right:
            moveTo(control ? plot::landmarkColumn(*exploration_, column_, +1).value_or(column_)
                           : std::min(column_ + 1, kLastColumn));
            return true;
        case Qt::Key_Home:
            moveTo(0);
            return true;
        case Qt::Key_End:
            moveTo(kLastColumn);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveTo(column_);
            return true;
        case Qt::Key_Space:
            play(plot::sound::sweep(*exploration_, sweepSeconds()), true);
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Minus: {
            const bool faster = key.key() == Qt::Key_Plus;
            if (faster && speed_ > 0) --speed_;
            if (!faster && speed_ + 1 < kSweepSeconds.size()) ++speed_;
            const QString length = text(texts::kSweepLength)
                                       .arg(toolkit::fromUtf8(plot::writeFloat(
                                           sweepSeconds(), toolkit::decimalSeparator())));
            position_.setText(length);
            next_ = length;
            announce();
            return true;
        }
        default:
            return false;
    }
}

void GraphExplorer::moveTo(std::int32_t column) {
    column_ = column;
    show();
    play(plot::sound::stepTone(*exploration_, column_), false);
    announce();
}

void GraphExplorer::show() {
    const plot::ExploredColumn& at = exploration_->columns[static_cast<std::size_t>(column_)];
    cursor_->place(column_, at);
    const std::string& separator = toolkit::decimalSeparator();
    std::optional<std::string> caption;
    if (at.kind != plot::ColumnKind::Undefined) {
        try {
            caption = plot::positionCaption(exploration_->state, column_, at.row, separator);
        } catch (const plot::ArithmeticError&) {
            caption.reset();
        }
    }
    position_.setText(
        toolkit::fromUtf8(caption ? *caption : plot::stepText(*exploration_, column_, separator)));
}

void GraphExplorer::announce() {
    QAccessibleInterface* current = item(column_);
    if (!current) return;
    if (!next_.isEmpty()) {
        // A word that comes before the last one is said joins it.
        const bool unsaid = pendingColumn_ == column_ && !pending_.isEmpty();
        pending_ = unsaid ? pending_ + u' ' + next_ : next_;
        next_.clear();
        pendingColumn_ = column_;
    } else if (pendingColumn_ != column_) {
        pending_.clear();
        pendingColumn_ = -1;
    }
    if (current == lastFocused_) {
        echo_->setColumn(column_);
        current = echo_;
    }
    focus(*current);
}

void GraphExplorer::redrawn() {
    if (!exploring()) return;
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) {
        stopExploring();
        tell(text(texts::kCurveGone));
        return;
    }
    exploration_ = plot::explore(*curve);
    show();
    // Where the focus has moved on, the screen reader follows it, not the curve.
    if (drawing_.hasFocus()) announce();
}

// In the readout, and to the screen reader as the drawing's name.
void GraphExplorer::tell(const QString& word) {
    position_.setText(word);
    told_ = word;
    if (QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(&drawing_))
        focus(*drawing);
}

void GraphExplorer::focus(QAccessibleInterface& focused) {
    lastFocused_ = &focused;
    QAccessibleEvent event(&focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    emit told(&focused);
}

void GraphExplorer::makeItems() {
    dropItems();
    items_.reserve(plot::kExploredColumns);
    for (std::int32_t column = 0; column < plot::kExploredColumns; ++column) {
        auto* item = new ColumnAccess(*this, column);
        QAccessible::registerAccessibleInterface(item);
        items_.push_back(item);
    }
    echo_ = new ColumnAccess(*this, 0, true);
    QAccessible::registerAccessibleInterface(echo_);
}

void GraphExplorer::dropItems() {
    for (QAccessibleInterface* item : items_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    items_.clear();
    if (echo_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(echo_));
    echo_ = nullptr;
    lastFocused_ = nullptr;
}

GraphExplorer& attachGraphExplorer(const ExploredWindow& parts,
                                   graphexport::GraphCommands& commands) {
    auto* explorer = new GraphExplorer(parts, commands);
    installDrawingAccess(parts.drawing);
    const QString hint = text(texts::kKeyHint);
    parts.window.setAccessibleDescription(hint);
    parts.drawing.setAccessibleDescription(hint);
    return *explorer;
}

}  // namespace graphexplore
