// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/graphexplorer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <string>

#include "graphexplore/cursoroverlay.h"
#include "graphexplore/curvesound.h"
#include "graphexplore/drawingaccess.h"
#include "graphexplore/modetexts.h"
#include "graphexplore/soundfile.h"
#include "graphexport/graphcommands.h"
#include "plot/brailleline.h"
#include "plot/extended.h"
#include "plot/numbertext.h"
#include "plot/readout.h"
#include "toolkit/paintbox.h"
#include "toolkit/text.h"

namespace graphexplore {

namespace {

using toolkit::fromUtf8;

constexpr std::int32_t kLastColumn = plot::kExploredColumns - 1;

std::optional<QString> askForX(QWidget& parent) {
    bool given = false;
    const QString typed =
        QInputDialog::getText(&parent, fromUtf8(texts::kJumpTitle), fromUtf8(texts::kJumpLabel),
                              QLineEdit::Normal, QString(), &given);
    if (!given) return std::nullopt;
    return typed;
}

// The user's decimal separator, and the point, which a pupil may type as well.
std::optional<plot::Ext> readX(const QString& typed) {
    const std::string text = toolkit::toUtf8(typed.trimmed());
    for (const std::string_view separator :
         {std::string_view(toolkit::decimalSeparator()), std::string_view(".")}) {
        if (const std::optional<long double> x = plot::readFloat(text, separator)) {
            try {
                return plot::Ext::fromRaw(*x);
            } catch (const plot::ArithmeticError&) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// The sound output's reason, a whole sentence before the next one.
QString sentence(const QString& reason) {
    const QString trimmed = reason.trimmed();
    if (trimmed.isEmpty() || trimmed.endsWith(u'.') || trimmed.endsWith(u'!')) return trimmed;
    return trimmed + u'.';
}

}  // namespace

GraphExplorer::GraphExplorer(const ExploredWindow& parts, graphexport::GraphCommands& commands)
    : QObject(&parts.drawing),
      window_(parts.window),
      drawing_(parts.drawing),
      position_(parts.position),
      shownCurve_(parts.shownCurve),
      items_(*this),
      sound_(new CurveSound(*this, soundout::pulseOutput())),
      xPrompt_(askForX) {
    setObjectName(QStringLiteral("GraphExplorer"));
    commands.contextMenu().addSeparator();
    // Ctrl+E alone moves a line edit's cursor to the end of the line on X11,
    // and a focused edit keeps its own keys from the commands.
    QAction& explore = commands.addCommand("GrafikErkunden", fromUtf8(texts::kExplore),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(&explore, &QAction::triggered, this, &GraphExplorer::command);
    new SoundFileCommand(
        window_, commands, shownCurve_, [this] { return sound_->sweepSeconds(); },
        [this] { tellAside(texts::kNoCurve, texts::kNoCurveShown); });
    connect(sound_, &CurveSound::unavailable, this, &GraphExplorer::soundUnavailable);
    drawing_.installEventFilter(this);
    toolkit::followRedraws(
        drawing_, *this, [this] { return exploring(); }, [this] { redrawn(); });
}

// The player, a child of the sound, stops its tone when it goes.
GraphExplorer::~GraphExplorer() = default;

// The player says so once; the word is the next thing the screen reader says.
void GraphExplorer::soundUnavailable(const QString& reason) {
    const QString whole = fromUtf8(texts::kNoSound).arg(sentence(reason));
    position_.setText(fromUtf8(texts::kNoSoundShown));
    if (!exploring()) return;
    items_.addWord(whole);
    if (drawing_.hasFocus()) announce();
}

void GraphExplorer::enter() {
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) {
        // The keys stay where they went: the focus does not move.
        tellAside(texts::kNoCurve, texts::kNoCurveShown);
        return;
    }
    returnFocus_ = QApplication::focusWidget();
    exploration_ = plot::explore(*curve);
    column_ = 0;
    items_.make();
    items_.addWord(
        fromUtf8(plot::summaryText(*exploration_, curve->function, toolkit::decimalSeparator())));
    // Only while exploring: outside the mode the drawing has no child of its own.
    cursor_ = new CursorOverlay(drawing_);
    cursor_->show();
    show();
    sound_->step(*exploration_, column_);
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
    position_.setText(fromUtf8(texts::kLeft));
}

void GraphExplorer::stopExploring() {
    sound_->stop();
    exploration_.reset();
    delete cursor_;
    items_.drop();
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
    return items_.name(
        column, fromUtf8(plot::stepText(*exploration_, column, toolkit::decimalSeparator())));
}

QAccessibleInterface* GraphExplorer::item(std::int32_t column) const {
    return exploring() ? items_.item(column) : nullptr;
}

std::int32_t GraphExplorer::columnOf(const QAccessibleInterface* item) const {
    return exploring() ? items_.columnOf(item) : -1;
}

bool GraphExplorer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &drawing_ || !exploring()) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The mode's keys come before any shortcut that might want them;
            // every other key (F1, F10, …) acts as it would without the mode.
            auto* key = static_cast<QKeyEvent*>(event);
            if (exploreKey(key->key(), key->modifiers())) key->accept();
            return false;
        }
        case QEvent::KeyPress:
            return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // After Qt has told the screen reader that the drawing itself has
            // the focus, so that the item's word is the last one.
            announcePending_ = true;
            QMetaObject::invokeMethod(this, &GraphExplorer::announceWhenFocused,
                                      Qt::QueuedConnection);
            return false;
        default:
            return false;
    }
}

bool GraphExplorer::handleKey(const QKeyEvent& key) {
    const std::optional<ExploreKey> own = exploreKey(key.key(), key.modifiers());
    // Any key stops the sweep; the mode's own keys do nothing else then.
    if (sound_->sweeping()) {
        sound_->stop();
        return own.has_value();
    }
    if (!own) return false;
    act(*own);
    return true;
}

void GraphExplorer::act(ExploreKey key) {
    switch (key) {
        case ExploreKey::Leave:
            leave();
            return;
        case ExploreKey::Left:
            moveTo(std::max(column_ - 1, 0));
            return;
        case ExploreKey::Right:
            moveTo(std::min(column_ + 1, kLastColumn));
            return;
        case ExploreKey::PreviousLandmark:
            toLandmark(-1);
            return;
        case ExploreKey::NextLandmark:
            toLandmark(+1);
            return;
        case ExploreKey::First:
            moveTo(0);
            return;
        case ExploreKey::Last:
            moveTo(kLastColumn);
            return;
        case ExploreKey::Repeat:
            moveTo(column_);
            return;
        case ExploreKey::Sweep:
            sound_->sweep(*exploration_);
            return;
        case ExploreKey::Faster:
        case ExploreKey::Slower:
            changeSweepLength(key == ExploreKey::Faster);
            return;
        case ExploreKey::BrailleLine:
            items_.sayInstead(column_, fromUtf8(plot::brailleLine(*exploration_, column_)));
            announce();
            return;
        case ExploreKey::Bounds:
            items_.sayInstead(column_, fromUtf8(plot::positionWithBounds(
                                           *exploration_, column_, toolkit::decimalSeparator())));
            announce();
            return;
        case ExploreKey::JumpToX:
            jumpToTypedX();
            return;
    }
}

void GraphExplorer::moveTo(std::int32_t column) {
    column_ = column;
    show();
    sound_->step(*exploration_, column_);
    announce();
}

// Where there is none, the cursor stays and says so with its own sound.
void GraphExplorer::toLandmark(int direction) {
    if (const std::optional<std::int32_t> next =
            plot::landmarkColumn(*exploration_, column_, direction)) {
        moveTo(*next);
        return;
    }
    const QString word = fromUtf8(direction > 0 ? texts::kNoLandmarkRight : texts::kNoLandmarkLeft);
    position_.setText(word);
    sound_->noFurtherLandmark();
    items_.replaceWord(word);
    announce();
}

// Each press says its own length and nothing that an earlier one left unsaid.
void GraphExplorer::changeSweepLength(bool faster) {
    if (faster) {
        sound_->faster();
    } else {
        sound_->slower();
    }
    const QString length =
        fromUtf8(texts::kSweepLength)
            .arg(fromUtf8(plot::writeFloat(sound_->sweepSeconds(), toolkit::decimalSeparator())));
    position_.setText(length);
    items_.replaceWord(length);
    announce();
}

// The nearest column, and what the curve does at the typed x itself.
void GraphExplorer::jumpToTypedX() {
    const std::optional<QString> typed = xPrompt_(window_);
    if (!exploring()) return;
    if (typed) {
        const plot::DrawnCurve* curve = shownCurve_();
        const std::optional<plot::Ext> x = readX(*typed);
        const std::optional<std::int32_t> column =
            x ? plot::nearestColumn(*exploration_, *x) : std::nullopt;
        const std::string& separator = toolkit::decimalSeparator();
        if (!x) {
            position_.setText(fromUtf8(texts::kJumpNoNumberShown));
            items_.replaceWord(fromUtf8(texts::kJumpNoNumber).arg(typed->trimmed()));
        } else if (!column || !curve) {
            const plot::TPlotState& s = exploration_->state;
            position_.setText(fromUtf8(texts::kJumpOutsideShown));
            items_.replaceWord(fromUtf8(texts::kJumpOutside)
                                   .arg(fromUtf8(plot::writeFloat(x->value(), separator)),
                                        fromUtf8(plot::writeInteger(s.xmin)),
                                        fromUtf8(plot::writeInteger(s.xmax))));
        } else {
            column_ = *column;
            show();
            sound_->step(*exploration_, column_);
            items_.sayInstead(
                column_, fromUtf8(plot::pointText(*exploration_, curve->function, *x, separator)));
        }
    }
    // The drawing's focus comes back with the window, and with it the word,
    // unless its arrival has already been seen.
    if (!announcePending_) announceWhenFocused();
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
            // Beyond what the readout can map: the step's own text stands.
        }
    }
    position_.setText(
        fromUtf8(caption ? *caption : plot::stepText(*exploration_, column_, separator)));
}

void GraphExplorer::announce() {
    if (QAccessibleInterface* focused = items_.announce(column_)) emit told(focused);
}

void GraphExplorer::announceWhenFocused() {
    announcePending_ = false;
    if (exploring() && drawing_.hasFocus()) announce();
}

void GraphExplorer::redrawn() {
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) {
        QWidget* back = drawing_.hasFocus() ? returnFocus_.data() : nullptr;
        stopExploring();
        tellAside(texts::kCurveGone, texts::kCurveGoneShown, back);
        return;
    }
    exploration_ = plot::explore(*curve);
    show();
    // Where the focus has moved on, the screen reader follows it, not the curve.
    if (drawing_.hasFocus()) announce();
}

void GraphExplorer::tellAside(std::string_view whole, std::string_view shown, QWidget* to) {
    position_.setText(fromUtf8(shown));
    QWidget* focused = to ? to : QApplication::focusWidget();
    QWidget& window = focused ? *focused->window() : window_;
    if (QAccessibleInterface* object = aside_.say(fromUtf8(whole), window)) emit told(object);
}

GraphExplorer& attachGraphExplorer(const ExploredWindow& parts,
                                   graphexport::GraphCommands& commands) {
    auto* explorer = new GraphExplorer(parts, commands);
    installDrawingAccess(parts.drawing);
    const QString hint = fromUtf8(texts::kKeyHint);
    parts.window.setAccessibleDescription(hint);
    parts.drawing.setAccessibleDescription(hint);
    return *explorer;
}

}  // namespace graphexplore
