// SPDX-License-Identifier: GPL-3.0-or-later
#include "repertoire.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"
#include "windows.h"

namespace soak {

namespace {

// Plans what a simulated user does next in a given window. The constructor builds a weighted list
// of choices per window, and planFor draws one and lets it make a plan: a list of steps, each with
// a description, an action, the time it may spend waiting and often an expectation that judges it.
// Dice are thrown when a plan is made, while actions and expectations run later, when the step
// does. Input goes to the native window, so a click has to give a control the focus before keys
// can reach it. Plans left in `intended_` take precedence over the draw.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// Editing and moving keys, the chords of a line edit's commands, and the keys a
// dialog might take for its default or cancel button.
constexpr std::array<Key, 30> kEditingKeys = {{
    {Qt::Key_Backspace, kNone, "Backspace"},
    {Qt::Key_Delete, kNone, "Delete"},
    {Qt::Key_Left, kNone, "Left"},
    {Qt::Key_Right, kNone, "Right"},
    {Qt::Key_Home, kNone, "Home"},
    {Qt::Key_End, kNone, "End"},
    {Qt::Key_Up, kNone, "Up"},
    {Qt::Key_Down, kNone, "Down"},
    {Qt::Key_PageUp, kNone, "PageUp"},
    {Qt::Key_PageDown, kNone, "PageDown"},
    {Qt::Key_Return, kNone, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, kNone, "Escape"},
    {Qt::Key_Space, kNone, "Space"},
    {Qt::Key_Insert, kNone, "Insert"},
    {Qt::Key_A, kCtrl, "Ctrl+A"},
    {Qt::Key_Z, kCtrl, "Ctrl+Z"},
    {Qt::Key_Z, kCtrl | kShift, "Ctrl+Shift+Z"},
    {Qt::Key_Y, kCtrl, "Ctrl+Y"},
    {Qt::Key_X, kCtrl, "Ctrl+X"},
    {Qt::Key_C, kCtrl, "Ctrl+C"},
    {Qt::Key_V, kCtrl, "Ctrl+V"},
    {Qt::Key_Backspace, kCtrl, "Ctrl+Backspace"},
    {Qt::Key_Delete, kCtrl, "Ctrl+Delete"},
    {Qt::Key_Left, kShift, "Shift+Left"},
    {Qt::Key_Right, kShift, "Shift+Right"},
    {Qt::Key_Home, kShift, "Shift+Home"},
    {Qt::Key_End, kShift, "Shift+End"},
    {Qt::Key_Left, kCtrl, "Ctrl+Left"},
    {Qt::Key_Minus, kNone, "-"},
}};

// The menu's keys, and one the menu does not know.
constexpr std::array<Key, 7> kFunctionKeys = {{
    {Qt::Key_F1, kNone, "F1"},
    {Qt::Key_F2, kNone, "F2"},
    {Qt::Key_F3, kNone, "F3"},
    {Qt::Key_F4, kNone, "F4"},
    {Qt::Key_F10, kNone, "F10"},
    {Qt::Key_F12, kNone, "F12"},
    {Qt::Key_F5, kNone, "F5"},
}};

// The "bar keys" choice sends these after a click on a scroll bar. They reach whatever then has
// the focus.
constexpr std::array<Key, 8> kBarKeys = {{
    {Qt::Key_Left, kNone, "Left"},
    {Qt::Key_Right, kNone, "Right"},
    {Qt::Key_Up, kNone, "Up"},
    {Qt::Key_Down, kNone, "Down"},
    {Qt::Key_PageUp, kNone, "PageUp"},
    {Qt::Key_PageDown, kNone, "PageDown"},
    {Qt::Key_Home, kNone, "Home"},
    {Qt::Key_End, kNone, "End"},
}};

// `name` is only for the step's description; `action` is what triggerAction receives.
struct BarAction {
    QAbstractSlider::SliderAction action;
    const char* name;
};

// NoAction and Move do not shift the slider by themselves, so they exercise the case where an
// action leaves the bar where it was.
constexpr std::array<BarAction, 8> kBarActions = {{
    {QAbstractSlider::SliderNoAction, "NoAction"},
    {QAbstractSlider::SliderSingleStepAdd, "SingleStepAdd"},
    {QAbstractSlider::SliderSingleStepSub, "SingleStepSub"},
    {QAbstractSlider::SliderPageStepAdd, "PageStepAdd"},
    {QAbstractSlider::SliderPageStepSub, "PageStepSub"},
    {QAbstractSlider::SliderToMinimum, "ToMinimum"},
    {QAbstractSlider::SliderToMaximum, "ToMaximum"},
    {QAbstractSlider::SliderMove, "Move"},
}};

// A held button repeats first after `firstMs`, then every `intervalMs`. The hold
// ends between two repeats, never near one, so the same seed gives the same count.
int holdTime(Dice& dice, int firstMs, int intervalMs) {
    constexpr int kMostRepeats = 5;
    const auto repeats = static_cast<int>(dice.between(0, kMostRepeats));
    // Half the first delay ends the hold well before a repeat can start.
    if (repeats == 0) return firstMs / 2;
    // The extra half interval puts the release midway between two repeats. With 500 and 50 ms, one
    // repeat holds for 525 ms and five hold for 500 + 200 + 25 = 725 ms.
    return firstMs + (repeats - 1) * intervalMs + intervalMs / 2;
}

// Qt's own repeat of a scroll bar's arrows.
constexpr int kBarRepeatDelayMs = 500;
constexpr int kBarRepeatIntervalMs = 50;

// Events are sent to the top-level window's native handle and not to the widget, so Qt itself
// finds the receiver, as it does with real input. The handle exists only once the window has been
// created natively.
QWindow* handleOf(QWidget& widget) {
    return widget.window()->windowHandle();
}

// A point of `widget` in the coordinates of its window, which the window system speaks.
QPoint inWindow(QWidget& widget, QPoint local) {
    return widget.mapTo(widget.window(), local);
}

// QRect's right() and bottom() are the last pixels inside, so both ends may be drawn: a width of
// 20 from 0 gives 0 to 19. The area must not be empty, because `between` needs its low end first.
QPoint pointIn(Dice& dice, const QRect& area) {
    return {static_cast<int>(dice.between(area.left(), area.right())),
            static_cast<int>(dice.between(area.top(), area.bottom()))};
}

// A control without an object name, such as an inner part of a compound widget, is described by
// its nearest named ancestor. The result is empty if there is none.
std::string nameOf(const QWidget& control) {
    QString name = control.objectName();
    for (const QWidget* parent = control.parentWidget(); name.isEmpty() && parent;
         parent = parent->parentWidget()) {
        name = parent->objectName();
    }
    return toolkit::toUtf8(name);
}

std::string shown(const QString& text) {
    constexpr qsizetype kShown = 40;
    // Long texts are cut so that descriptions stay readable: a paste of 40000 digits shows the
    // first 40, an ellipsis and "(40000 characters)".
    if (text.size() <= kShown) return '"' + toolkit::toUtf8(text) + '"';
    return '"' + toolkit::toUtf8(text.left(kShown)) + "\u2026\" (" + std::to_string(text.size()) +
           " characters)";
}

void press(QWidget& window, const Key& key) {
    QTest::keyClick(handleOf(window), key.key, key.modifiers);
}

// A character as the keyboard sends it: its key where it has one, the text always.
void type(QWidget& window, QChar character) {
    const char16_t code = character.unicode();
    // Printable ASCII has a key of its own, which QTest works out from the character.
    if (code >= 0x20 && code < 0x7F) {
        QTest::keyClick(handleOf(window), static_cast<char>(code));
    } else {
        // Umlauts, the no-break space, a line break and the like have no key in this mapping, so
        // only their text carries them. A tab is sent as the Tab key and may move the focus
        // instead of being entered.
        const Qt::Key key = code == u'\t' ? Qt::Key_Tab : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, handleOf(window), key, QString(character), kNone);
    }
}

// The key is copied into the action, because it often comes from a temporary. The window is held
// by reference and must outlive the step. The expectation depends on what has the focus when the
// step runs, not when it is planned.
Step keyStep(QWidget& window, const Key& key) {
    return {std::string("key ") + key.name, [&window, key] { press(window, key); }, 0, false,
            keyExpectation(key.key, key.modifiers)};
}

Step typeStep(QWidget& window, QChar character) {
    return {"type " + shown(QString(character)), [&window, character] { type(window, character); },
            0, false, typedExpectation(character.unicode())};
}

// An access key clicks its button only after a short show of the press; a
// user's next key comes later than that.
Step acceleratorStep(QWidget& window, const Key& key, Expectation expect = {}) {
    // Qt shows an animated click for about 100 ms before the button reacts. Waiting longer than
    // that keeps the button's effect inside this step, where the expectation can judge it.
    constexpr int kClickShownMs = 150;
    return {std::string("key ") + key.name,
            [&window, key] {
                press(window, key);
                QTest::qWait(kClickShownMs);
            },
            kClickShownMs, false, std::move(expect)};
}

// `local` is translated to window coordinates when the step runs, so the click still hits the
// control if it has moved since planning.
Step clickStep(QWidget& control, QPoint local, Expectation expect = {}) {
    return {"click " + nameOf(control) + " at " + std::to_string(local.x()) + "," +
                std::to_string(local.y()),
            [&control, local] {
                QTest::mouseClick(handleOf(control), Qt::LeftButton, {}, inWindow(control, local));
            },
            0, false, std::move(expect)};
}

// Calls close(), which sends the window a close event just as its close box would. The step
// carries no expectation.
Step closeStep(QWidget& window) {
    return {"close box of " + windowName(window), [&window] { window.close(); }};
}

Step waitStep(int ms) {
    // The same number is passed on as the step's waiting time, so whoever runs the plan can allow
    // for it.
    return {"wait " + std::to_string(ms) + " ms", [ms] { QTest::qWait(ms); }, ms};
}

// Presses the left button at `from`, waits, moves through `path` and releases
// at its end. Pressed on the drawing, the drawing receives every move of it.
Step gesture(std::string what, QWidget& window, QPoint from, int holdMs, std::vector<QPoint> path) {
    // An empty path means press, hold and release on the spot, as the arrow and scroll bar holds
    // use it.
    const QPoint end = path.empty() ? from : path.back();
    // Only a press that starts on the drawing of the main window is judged, by where the pointer
    // ends up. `from` is in window coordinates and has to be mapped into the drawing before it can
    // be compared with its rectangle. Gestures that start elsewhere get an empty expectation.
    const bool onSurface =
        &window == MainProgram &&
        MainProgram->ksystem->rect().contains(MainProgram->ksystem->mapFrom(MainProgram, from));
    return {std::move(what),
            [&window, from, holdMs, path, end] {
                QWindow* handle = handleOf(window);
                QTest::mousePress(handle, Qt::LeftButton, {}, from);
                if (holdMs > 0) QTest::qWait(holdMs);
                // The moves go out one after another without a pause, so the window sees all of
                // them with the button down before the release arrives.
                for (const QPoint& next : path) QTest::mouseMove(handle, next);
                QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
            },
            holdMs, false, onSurface ? readoutExpectation(end, true) : Expectation()};
}

// Reads the pointers from the main window on each call, so the window must already exist.
std::vector<QLineEdit*> boundEdits() {
    TMainProgram& w = *MainProgram;
    return {w.edxmin, w.edxmax, w.edymin, w.edymax};
}

std::vector<toolkit::SpinEdit*> spinEdits() {
    TMainProgram& w = *MainProgram;
    return {w.spx5, w.spx4, w.spx3, w.spx2, w.spx, w.spa};
}

std::vector<QScrollBar*> polynomialBars() {
    Tanderepolynome& d = *anderepolynome;
    return {d.ScrollBar1, d.ScrollBar2, d.ScrollBar3, d.ScrollBar4,
            d.ScrollBar5, d.ScrollBar6, d.ScrollBar7, d.ScrollBar8};
}

// All eight are handed to the polynomial command's expectation as the edits it reads, so leaving
// one out here would also weaken that check.
std::vector<QLineEdit*> polynomialEdits() {
    Tanderepolynome& d = *anderepolynome;
    return {d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, d.Edit7, d.Edit8};
}

// Returns one of the pointers with equal chance. The list must not be empty.
template <class T>
T* any(Dice& dice, const std::vector<T*>& choices) {
    return dice.pick(std::span<T* const>(choices));
}

// The client area of the main window in its window's coordinates, below the menu bar.
QRect mainClientArea() {
    // The central widget's size starts below the menu bar, so points drawn from this area never
    // open a menu.
    QWidget& client = *MainProgram->centralWidget();
    return {inWindow(client, {0, 0}), client.size()};
}

}  // namespace

Step activation(QWidget& window) {
    // An upper limit and not a fixed delay: the wait ends as soon as the window is active.
    constexpr int kPatienceMs = 1000;
    return {"activate " + windowName(window),
            [&window] {
                window.activateWindow();
                // Whether it worked is checked after the step, with the other rules.
                static_cast<void>(QTest::qWaitForWindowActive(&window, kPatienceMs));
            },
            kPatienceMs, true};
}

void dismiss(QWidget& modal) {
    // A message box is also a QDialog, so it has to be tested first. Its Ok button is clicked as a
    // user would do it; a box without one falls through to the next branch.
    if (auto* box = qobject_cast<QMessageBox*>(&modal); box && box->button(QMessageBox::Ok)) {
        box->button(QMessageBox::Ok)->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        // Rejecting ends a dialog without going through its accepting button, so an unreadable
        // entry cannot keep it open.
        dialog->reject();
    } else {
        modal.close();
    }
}

// All windows and both menus must exist before this runs, since the lists keep references to them.
// The choices also capture `this`, so the object must stay at its address and must not outlive
// `dice` or the windows.
Repertoire::Repertoire(Dice& dice) : dice_(dice) {
    choices_[MainProgram] = mainWindowChoices();
    choices_[anderefunktionen] = sineDialogChoices();
    choices_[anderefunktionen2] = sumDialogChoices();
    choices_[anderepolynome] = polynomialDialogChoices();
    choices_[optionen] = optionsChoices();
    choices_[Hilfe] = helpChoices();
    choices_[AboutBox] = aboutChoices();
    // An open menu is a window of its own, so it is looked up by its address like the dialogs.
    choices_[MainProgram->Prog1] = menuChoices(*MainProgram->Prog1);
    choices_[MainProgram->Hilfe1] = menuChoices(*MainProgram->Hilfe1);
}

Plan Repertoire::planFor(QWidget& window, std::string& kind) {
    // A plan prepared for this window is used before any draw, and only once. That is how a count
    // chosen by gridWithCount reaches the options dialog.
    if (const auto intended = intended_.find(&window); intended != intended_.end()) {
        kind = windowName(window) + ": as intended";
        // Moved out before the entry is erased, because erasing destroys what the iterator points
        // to.
        Plan plan = std::move(intended->second);
        intended_.erase(intended);
        return plan;
    }
    const auto known = choices_.find(&window);
    // A window without a list is treated as a report box. Its choices live in this local vector,
    // which has to last until `make` has returned.
    const std::vector<Choice> report =
        known == choices_.end() ? reportChoices() : std::vector<Choice>{};
    const std::vector<Choice>& choices = known == choices_.end() ? report : known->second;
    std::vector<int> weights;
    for (const Choice& choice : choices) weights.push_back(choice.weight);
    // The chance is the weight over the list's sum. The about box has 2 + 4 of its own and 13
    // common ones, so "close" comes up in 4 of 19 draws.
    const Choice& chosen = choices[dice_.weighted(weights)];
    kind = windowName(window) + ": " + chosen.kind;
    // `make` throws further dice for its details, and may leave a plan for another window in
    // `intended_`.
    return chosen.make();
}

// Adds a total weight of 13 to the list. A new choice here lowers the share of the others in every
// window that calls this.
void Repertoire::addCommonChoices(std::vector<Choice>& choices, QWidget& window) {
    choices.push_back({"key", 6, [this, &window] { return keyPress(window); }});
    choices.push_back({"function key", 5, [this, &window] { return functionKey(window); }});
    choices.push_back({"tab", 2, [this, &window] {
                           // Backtab carries Shift, as the keyboard sends it.
                           const Key tab = dice_.chance(70)
                                               ? Key{Qt::Key_Tab, kNone, "Tab"}
                                               : Key{Qt::Key_Backtab, kShift, "Backtab"};
                           return Plan{keyStep(window, tab)};
                       }});
}

// The entries only describe what could be done. Their lambdas run when drawn, so each draw picks a
// new edit and a new text. The weights add up to 79, or 92 with the common choices, so "pointer"
// is chosen in 10 of 92 draws.
std::vector<Repertoire::Choice> Repertoire::mainWindowChoices() {
    TMainProgram& w = *MainProgram;
    std::vector<Choice> choices = {
        {"bound typed", 6,
         [this] {
             return textEntry(*any(dice_, boundEdits()),
                              dice_.chance(70) ? boundText(dice_) : typedText(dice_), false);
         }},
        {"bound pasted", 3,
         [this] {
             return textEntry(*any(dice_, boundEdits()),
                              dice_.chance(50) ? boundText(dice_) : pastedText(dice_), true);
         }},
        {"bound corrected", 6,
         [this, &w] {
             const bool lower = dice_.chance(50);
             QLineEdit& edit = dice_.chance(50) ? (lower ? *w.edxmin : *w.edxmax)
                                                : (lower ? *w.edymin : *w.edymax);
             // Lower bounds are -20 to -1 and upper ones 1 to 20, so two corrected bounds of one
             // axis are never equal or reversed. This brings the window back to a drawable state
             // after the wilder texts.
             const std::int64_t bound = lower ? dice_.between(-20, -1) : dice_.between(1, 20);
             return correction(edit, QString::number(bound));
         }},
        {"grid with a count", 4, [this] { return gridWithCount(); }},
        {"bounds reset", 2, [this] { return boundsReset(); }},
        {"options", 4,
         [&w] {
             // Only opens the dialog. What happens inside comes from a separate planFor call for
             // that dialog.
             return Plan{keyStep(w, {Qt::Key_F10, kNone, "F10"})};
         }},
        {"spin typed", 10,
         [this] {
             // The keys have to land in the editor inside the spin edit, so that is the control to
             // click, not the arrows beside it.
             return textEntry(*any(dice_, spinEdits())->editor(),
                              dice_.chance(70) ? coefficientText(dice_) : typedText(dice_), false);
         }},
        {"spin pasted", 4,
         [this] {
             return textEntry(*any(dice_, spinEdits())->editor(),
                              dice_.chance(50) ? coefficientText(dice_) : pastedText(dice_), true);
         }},
        {"spin arrow", 10, [this] { return spinArrowClick(); }},
        {"spin hold", 1, [this] { return spinArrowHold(); }},
        {"Berechnen", 5, [this, &w] { return click(*w.Button1, mainDrawingExpectation()); }},
        {"Hilfspunkte", 6, [this, &w] { return click(*w.Button2, gridExpectation()); }},
        {"accelerator", 2,
         [this, &w] {
             const Key key = dice_.chance(50) ? Key{Qt::Key_B, Qt::AltModifier, "Alt+B"}
                                              : Key{Qt::Key_H, Qt::AltModifier, "Alt+H"};
             // The key presses the same button that the "Berechnen" or "Hilfspunkte" choice
             // clicks, so it is judged by the same expectation.
             return Plan{acceleratorStep(
                 w, key, key.key == Qt::Key_B ? mainDrawingExpectation() : gridExpectation())};
         }},
        {"pointer", 10, [this] { return pointerMoves(); }},
        {"menu", 3,
         [this, &w] {
             QMenu& menu = dice_.chance(60) ? *w.Prog1 : *w.Hilfe1;
             // The title's place inside the menu bar, so the click opens this menu. The open menu
             // then gets plans from its own list.
             const QRect title = w.MainMenu1->actionGeometry(menu.menuAction());
             return Plan{clickStep(*w.MainMenu1, pointIn(dice_, title))};
         }},
        {"drag", 2, [this] { return dragBeyondTheSurface(); }},
        {"wait", 1, [this] { return Plan{waitStep(static_cast<int>(dice_.between(1, 300)))}; }},
    };
    addCommonChoices(choices, w);
    return choices;
}

std::vector<Repertoire::Choice> Repertoire::sineDialogChoices() {
    Tanderefunktionen& d = *anderefunktionen;
    const std::vector<QLineEdit*> edits = {d.Edit1, d.Edit2, d.Edit3};
    // Sine reads before init; cosine and root after it.
    struct Command {
        QPushButton* button;
        Key accelerator;
        std::vector<QLineEdit*> reads;
        bool readsAfterInit;
    };
    // Holds one row per button with its access key and the edits it reads. Both the "button" and
    // the "accelerator" choice draw from these rows, so a click and its key are judged alike.
    const std::vector<Command> commands = {
        {d.Button1, {Qt::Key_S, Qt::AltModifier, "Alt+S"}, {d.Edit1, d.Edit2}, false},
        {d.Button2, {Qt::Key_C, Qt::AltModifier, "Alt+C"}, {d.Edit1, d.Edit2}, true},
        {d.Button3, {Qt::Key_B, Qt::AltModifier, "Alt+B"}, {d.Edit3}, true},
    };
    std::vector<Choice> choices = {
        {"edit typed", 12,
         [this, edits] {
             return textEntry(*any(dice_, edits),
                              dice_.chance(60) ? realText(dice_) : typedText(dice_), false);
         }},
        {"edit corrected", 4,
         [this, edits] { return correction(*any(dice_, edits), tenthText(dice_)); }},
        {"edit pasted", 6,
         [this, edits] {
             return textEntry(*any(dice_, edits),
                              dice_.chance(50) ? realText(dice_) : pastedText(dice_), true);
         }},
        {"button", 12,
         [this, commands] {
             // `c` refers to the lambda's own copy of the rows. The expectation receives the edits
             // by value and so does not depend on that reference.
             const Command& c = dice_.pick(std::span<const Command>(commands));
             return click(*c.button, functionCommandExpectation(c.reads, c.readsAfterInit));
         }},
        {"accelerator", 3,
         [this, commands, &d] {
             const Command& c = dice_.pick(std::span<const Command>(commands));
             return Plan{acceleratorStep(d, c.accelerator,
                                         functionCommandExpectation(c.reads, c.readsAfterInit))};
         }},
        {"close", 1, [&d] { return Plan{closeStep(d)}; }},
    };
    addCommonChoices(choices, d);
    return choices;
}

std::vector<Repertoire::Choice> Repertoire::sumDialogChoices() {
    Tanderefunktionen2& d = *anderefunktionen2;
    // The dialog's one command reads all four edits, so this list serves both as the places to
    // type and as what the expectation examines.
    const std::vector<QLineEdit*> edits = {d.Edit1, d.Edit2, d.Edit3, d.Edit4};
    std::vector<Choice> choices = {
        {"edit typed", 12,
         [this, edits] {
             return textEntry(*any(dice_, edits),
                              dice_.chance(60) ? realText(dice_) : typedText(dice_), false);
         }},
        {"edit corrected", 4,
         [this, edits] { return correction(*any(dice_, edits), tenthText(dice_)); }},
        {"edit pasted", 6,
         [this, edits] {
             return textEntry(*any(dice_, edits),
                              dice_.chance(50) ? realText(dice_) : pastedText(dice_), true);
         }},
        {"Berechnen", 10,
         [this, &d, edits] { return click(*d.Button1, functionCommandExpectation(edits, false)); }},
        {"accelerator", 2,
         [&d, edits] {
             // Passes `false` because this command reads its edits before `init`: one unreadable
             // edit must leave the picture as it was.
             return Plan{acceleratorStep(d, {Qt::Key_B, Qt::AltModifier, "Alt+B"},
                                         functionCommandExpectation(edits, false))};
         }},
        {"close", 1, [&d] { return Plan{closeStep(d)}; }},
    };
    addCommonChoices(choices, d);
    return choices;
}

std::vector<Repertoire::Choice> Repertoire::polynomialDialogChoices() {
    Tanderepolynome& d = *anderepolynome;
    std::vector<Choice> choices = {
        {"edit typed", 12,
         [this] {
             return textEntry(*any(dice_, polynomialEdits()),
                              dice_.chance(60) ? realText(dice_) : typedText(dice_), false);
         }},
        {"edit pasted", 6,
         [this] {
             return textEntry(*any(dice_, polynomialEdits()),
                              dice_.chance(50) ? realText(dice_) : pastedText(dice_), true);
         }},
        {"edit corrected", 4,
         [this] { return correction(*any(dice_, polynomialEdits()), tenthText(dice_)); }},
        {"bar action", 12, [this] { return barAction(); }},
        {"bar click", 6, [this] { return barClick(false); }},
        {"bar hold", 1, [this] { return barClick(true); }},
        {"bar drag", 3, [this] { return barDrag(); }},
        {"bar keys", 5,
         [this, &d] {
             QScrollBar& bar = *any(dice_, polynomialBars());
             // The click falls on a random point and may already move the bar. It has no
             // expectation here, unlike the one in barClick.
             Plan plan = click(bar);
             for (int i = static_cast<int>(dice_.between(1, 4)); i > 0; --i)
                 plan.push_back(keyStep(d, dice_.pick(std::span<const Key>(kBarKeys))));
             return plan;
         }},
        {"Berechnen", 5,
         [this, &d] {
             // One unreadable edit out of the eight is enough to make the command refuse, so all
             // of them are passed.
             return click(*d.Button1, functionCommandExpectation(polynomialEdits(), false));
         }},
        {"accelerator", 2,
         [&d] {
             return Plan{acceleratorStep(d, {Qt::Key_B, Qt::AltModifier, "Alt+B"},
                                         functionCommandExpectation(polynomialEdits(), false))};
         }},
        {"close", 1, [&d] { return Plan{closeStep(d)}; }},
        {"wait", 1, [this] { return Plan{waitStep(static_cast<int>(dice_.between(1, 300)))}; }},
    };
    addCommonChoices(choices, d);
    return choices;
}

std::vector<Repertoire::Choice> Repertoire::optionsChoices() {
    Toptionen& d = *optionen;
    std::vector<Choice> choices = {
        {"count typed", 14,
         [this, &d] {
             // Mostly counts, with some general typing in between, so the dialog meets accepted
             // and refused texts and its message stays in play.
             return textEntry(*d.Edit1, dice_.chance(85) ? countText(dice_) : typedText(dice_),
                              false);
         }},
        {"count pasted", 4,
         [this, &d] {
             return textEntry(*d.Edit1, dice_.chance(60) ? countText(dice_) : pastedText(dice_),
                              true);
         }},
        {"OK", 6, [this, &d] { return click(*d.Button1, countAcceptedExpectation()); }},
        {"Enter on OK", 3,
         [this, &d] {
             Plan plan = click(*d.Edit1);
             // Tab leaves the edit so that Enter arrives at the button. keyExpectation looks at
             // the actual focus when the Enter step runs, so nothing is assumed here about where
             // Tab went.
             plan.push_back(keyStep(d, {Qt::Key_Tab, kNone, "Tab"}));
             plan.push_back(keyStep(d, dice_.chance(50)
                                           ? Key{Qt::Key_Return, kNone, "Return"}
                                           : Key{Qt::Key_Enter, Qt::KeypadModifier, "Enter"}));
             return plan;
         }},
        {"accelerator", 1,
         [&d] {
             return Plan{acceleratorStep(d, {Qt::Key_O, Qt::AltModifier, "Alt+O"},
                                         countAcceptedExpectation())};
         }},
        {"close", 3, [&d] { return Plan{closeStep(d)}; }},
    };
    addCommonChoices(choices, d);
    return choices;
}

std::vector<Repertoire::Choice> Repertoire::helpChoices() {
    THilfe& d = *Hilfe;
    std::vector<Choice> choices = {
        {"memo typed", 3,
         [this, &d] { return textEntry(*d.Memo1->viewport(), typedText(dice_), false); }},
        {"memo pasted", 1,
         [this, &d] { return textEntry(*d.Memo1->viewport(), pastedText(dice_), true); }},
        {"scroll", 5,
         [this, &d] {
             const BarAction action = dice_.pick(std::span<const BarAction>(kBarActions));
             // Acts on the scroll bar directly, so it works wherever the pointer and the focus
             // are.
             return Plan{{std::string("memo scroll bar ") + action.name, [&d, action] {
                              d.Memo1->verticalScrollBar()->triggerAction(action.action);
                          }}};
         }},
        {"close", 4, [&d] { return Plan{closeStep(d)}; }},
    };
    addCommonChoices(choices, d);
    return choices;
}

std::vector<Repertoire::Choice> Repertoire::aboutChoices() {
    TAboutBox& d = *AboutBox;
    std::vector<Choice> choices = {
        {"click", 2, [this, &d] { return click(d); }},
        {"close", 4, [&d] { return Plan{closeStep(d)}; }},
    };
    addCommonChoices(choices, d);
    return choices;
}

// A report box is a new window each time; what can be done in it is made afresh.
std::vector<Repertoire::Choice> Repertoire::reportChoices() {
    // Takes the active modal widget and not the window given to planFor, so one must be open when
    // this is called. The lambdas refer to that box, which is why the list is discarded once its
    // plan is made.
    QWidget& box = *QApplication::activeModalWidget();
    std::vector<Choice> choices = {
        {"OK", 4,
         [this, &box] {
             QAbstractButton* ok = static_cast<QMessageBox&>(box).button(QMessageBox::Ok);
             // A box without an Ok button is closed instead, so the choice always yields a step.
             return ok ? click(*ok) : Plan{closeStep(box)};
         }},
        {"Return", 2,
         [&box] {
             return Plan{keyStep(box, {Qt::Key_Return, kNone, "Return"})};
         }},
        {"Escape", 2,
         [&box] {
             return Plan{keyStep(box, {Qt::Key_Escape, kNone, "Escape"})};
         }},
        {"Space", 1,
         [&box] {
             return Plan{keyStep(box, {Qt::Key_Space, kNone, "Space"})};
         }},
    };
    addCommonChoices(choices, box);
    return choices;
}

// Sets a count the options dialog accepts and draws the grid with it: the
// count is typed inside the dialog that the first step opens.
Plan Repertoire::gridWithCount() {
    TMainProgram& w = *MainProgram;
    Toptionen& options = *optionen;
    // The edge counts come first, so that even a short run meets each of them.
    const QString count = gridsWithCount_ < kEdgeCounts.size()
                              ? QString::fromLatin1(kEdgeCounts[gridsWithCount_])
                              : acceptedCountText(dice_);
    ++gridsWithCount_;
    // The edit is replaced completely and not added to, so the dialog receives exactly `count`.
    // For "-5" this makes a click, Ctrl+A and two typed characters, followed by the click on OK.
    Plan inside = correction(*options.Edit1, count);
    inside.push_back(click(*options.Button1, countAcceptedExpectation()).front());
    // Kept until planFor is next asked about this dialog, whichever way it was opened. A plan
    // still waiting from an earlier call is overwritten.
    intended_[&options] = std::move(inside);
    Plan plan = {keyStep(w, {Qt::Key_F10, kNone, "F10"})};
    // Half the time the function is drawn again first, so the grid is added both to a fresh
    // picture and to whatever was there before.
    if (dice_.chance(50)) plan.push_back(click(*w.Button1, mainDrawingExpectation()).front());
    plan.push_back(click(*w.Button2, gridExpectation()).front());
    return plan;
}

// Bounds a user would choose, then a coefficient step draws with them.
Plan Repertoire::boundsReset() {
    TMainProgram& w = *MainProgram;
    // One half is spread over 1 to 1000 and the other is 10. The lower bound is the negated value,
    // so it always lies below the upper one: 250 gives -250 and 250.
    const std::int64_t x = dice_.chance(50) ? 10 : dice_.between(1, 1000);
    const std::int64_t y = dice_.chance(50) ? 10 : dice_.between(1, 1000);
    Plan plan;
    for (const auto& [edit, bound] : {std::pair{w.edxmin, -x}, std::pair{w.edxmax, x},
                                      std::pair{w.edymin, -y}, std::pair{w.edymax, y}}) {
        // Each edit gets several steps, which are moved over in order. All four bounds are
        // therefore entered before the coefficient changes.
        for (Step& step : correction(*edit, QString::number(bound)))
            plan.push_back(std::move(step));
    }
    for (Step& step : spinArrowClick()) plan.push_back(std::move(step));
    return plan;
}

// Everything the menu offers but "&Beenden", which would end the soak with the program.
std::vector<Repertoire::Choice> Repertoire::menuChoices(QMenu& menu) {
    std::vector<QAction*> items;
    for (QAction* action : menu.actions()) {
        // The list is fixed when the repertoire is built. It must keep at least one entry, because
        // `any` cannot choose from nothing.
        if (!action->isSeparator() && action != MainProgram->Beenden1) items.push_back(action);
    }
    const std::array<Key, 4> moves = {{{Qt::Key_Down, kNone, "Down"},
                                       {Qt::Key_Up, kNone, "Up"},
                                       {Qt::Key_Left, kNone, "Left"},
                                       {Qt::Key_Right, kNone, "Right"}}};
    // The common choices are not added here: their Return and Space would go to the highlighted
    // entry without the check that the "Return" choice makes.
    return {
        {"item", 6,
         [this, &menu, items] {
             QAction* item = any(dice_, items);
             // Read when the plan is made, while the menu is open and its entries are laid out.
             const QRect place = menu.actionGeometry(item);
             return Plan{clickStep(menu, pointIn(dice_, place))};
         }},
        {"move", 4,
         [this, &menu, moves] {
             return Plan{keyStep(menu, dice_.pick(std::span<const Key>(moves)))};
         }},
        {"Return", 2,
         [&menu] {
             return Plan{{"key Return, or Escape on \"&Beenden\"", [&menu] {
                              // Decided when the step runs, since only then is it certain which
                              // entry is highlighted. The arrow keys may well have reached
                              // "&Beenden"; Escape then leaves the menu without triggering it.
                              const bool ends = menu.activeAction() == MainProgram->Beenden1;
                              QTest::keyClick(handleOf(menu),
                                              ends ? Qt::Key_Escape : Qt::Key_Return);
                          }}};
         }},
        {"Escape", 2,
         [&menu] {
             return Plan{keyStep(menu, {Qt::Key_Escape, kNone, "Escape"})};
         }},
    };
}

// Clicks into the control, then perhaps selects all or deletes from the end, then types or pastes.
Plan Repertoire::textEntry(QWidget& control, const QString& text, bool paste) {
    // Keys are sent to the window and go to its focused widget, so the click at the start of the
    // plan is what directs them to `control`.
    QWidget& window = *control.window();
    Plan plan = click(control);
    // In two of five throws everything is selected and the new text replaces it, in one some
    // characters are removed at the end, and in two the text goes in wherever the click put the
    // cursor.
    switch (dice_.between(0, 4)) {
        case 0:
        case 1:
            plan.push_back(keyStep(window, {Qt::Key_A, kCtrl, "Ctrl+A"}));
            break;
        case 2:
            plan.push_back(keyStep(window, {Qt::Key_End, kNone, "End"}));
            for (int i = static_cast<int>(dice_.between(1, 4)); i > 0; --i)
                plan.push_back(keyStep(window, {Qt::Key_Backspace, kNone, "Backspace"}));
            break;
        default:
            break;
    }
    if (paste) {
        plan.push_back({"paste " + shown(text), [&window, text] {
                            // The clipboard is filled within the step and not while planning,
                            // because a Ctrl+C or Ctrl+X in between would replace its contents.
                            QGuiApplication::clipboard()->setText(text);
                            QTest::keyClick(handleOf(window), Qt::Key_V, kCtrl);
                        }});
    } else {
        // An empty text adds no steps, so a selection made above stays as it is and the old text
        // remains. A character beyond 16 bits, such as an emoji, is sent as two halves in two
        // steps.
        for (const QChar character : text) {
            plan.push_back(typeStep(window, character));
        }
    }
    return plan;
}

// The predictable counterpart of textEntry: it always selects everything first, so the control
// ends up with `text` if it accepts each character. Callers use it where a particular value is
// needed.
Plan Repertoire::correction(QWidget& control, const QString& text) {
    QWidget& window = *control.window();
    Plan plan = click(control);
    plan.push_back(keyStep(window, {Qt::Key_A, kCtrl, "Ctrl+A"}));
    for (const QChar character : text) {
        plan.push_back(typeStep(window, character));
    }
    return plan;
}

Plan Repertoire::keyPress(QWidget& window) {
    return {keyStep(window, dice_.pick(std::span<const Key>(kEditingKeys)))};
}

Plan Repertoire::functionKey(QWidget& window) {
    return {keyStep(window, dice_.pick(std::span<const Key>(kFunctionKeys)))};
}

// The point is drawn now and the click happens later. The plan has exactly one step, which is why
// callers may take front() of it.
Plan Repertoire::click(QWidget& control, Expectation expect) {
    return {clickStep(control, pointIn(dice_, control.rect()), std::move(expect))};
}

// Over the drawing, over the panel's margin around it, anywhere in the window.
Plan Repertoire::pointerMoves() {
    TMainProgram& w = *MainProgram;
    Plan plan;
    for (int i = static_cast<int>(dice_.between(1, 6)); i > 0; --i) {
        QPoint at;
        switch (dice_.between(0, 3)) {
            case 0:
            case 1:
                // Two of the four throws land on the drawing, so the readout is filled about as
                // often as the other cases empty or leave it.
                at = inWindow(*w.ksystem, pointIn(dice_, w.ksystem->rect()));
                break;
            case 2: {
                const QRect panel = w.ksystempanel->rect();
                // Four strips that overlap in the corners. The right and bottom ones start at 321
                // and take what is left, so the panel has to be wider and taller than 321; at 341
                // pixels the right strip covers 321 to 340.
                const std::array<QRect, 4> margins = {{
                    {0, 0, panel.width(), 20},
                    {0, 0, 20, panel.height()},
                    {321, 0, panel.width() - 321, panel.height()},
                    {0, 321, panel.width(), panel.height() - 321},
                }};
                at = inWindow(*w.ksystempanel,
                              pointIn(dice_, dice_.pick(std::span<const QRect>(margins))));
                break;
            }
            default:
                at = pointIn(dice_, mainClientArea());
                break;
        }
        plan.push_back({"pointer to " + std::to_string(at.x()) + "," + std::to_string(at.y()),
                        [&w, at] { QTest::mouseMove(handleOf(w), at); }, 0, false,
                        readoutExpectation(at, false)});
    }
    return plan;
}

// Pressed on the drawing, the pointer reports positions beyond it until released.
Plan Repertoire::dragBeyondTheSurface() {
    TMainProgram& w = *MainProgram;
    // Starting inside the drawing is what makes `gesture` attach the readout expectation for the
    // last point of the path.
    const QPoint from = inWindow(*w.ksystem, pointIn(dice_, w.ksystem->rect()));
    std::vector<QPoint> path;
    for (int i = static_cast<int>(dice_.between(1, 5)); i > 0; --i)
        path.push_back(pointIn(dice_, mainClientArea()));
    return {gesture("drag from the surface through " + std::to_string(path.size()) + " points", w,
                    from, 0, path)};
}

Plan Repertoire::spinArrowClick() {
    toolkit::SpinEdit& spin = *any(dice_, spinEdits());
    const bool up = dice_.chance(50);
    QToolButton& arrow = up ? *spin.upButton() : *spin.downButton();
    // The expectation gets the direction that belongs to the arrow, 1 for up and -1 for down, and
    // the spin edit whose text it compares.
    return {clickStep(arrow, pointIn(dice_, arrow.rect()), spinStepExpectation(spin, up ? 1 : -1))};
}

Plan Repertoire::spinArrowHold() {
    toolkit::SpinEdit& spin = *any(dice_, spinEdits());
    const bool up = dice_.chance(50);
    QToolButton& arrow = up ? *spin.upButton() : *spin.downButton();
    // The length is derived from the spin edit's own repeat times. If those change, the hold still
    // ends between two repeats.
    const int holdMs =
        holdTime(dice_, toolkit::SpinEdit::kRepeatDelayMs, toolkit::SpinEdit::kRepeatIntervalMs);
    // The centre leaves no doubt that the arrow is hit, and the hold is sent to the main window,
    // where the spin edits are. Being off the drawing, it gets no expectation.
    const QPoint at = inWindow(arrow, arrow.rect().center());
    return {gesture(
        "hold " + nameOf(spin) + (up ? " up" : " down") + " for " + std::to_string(holdMs) + " ms",
        *MainProgram, at, holdMs, {})};
}

Plan Repertoire::barAction() {
    QScrollBar& bar = *any(dice_, polynomialBars());
    const BarAction action = dice_.pick(std::span<const BarAction>(kBarActions));
    // Triggered on the bar itself without mouse or keyboard. The expectation covers the case where
    // the bar does not move, for instance ToMinimum when it is already there.
    return {{nameOf(bar) + " action " + action.name,
             [&bar, action] { bar.triggerAction(action.action); }, 0, false, barExpectation(bar)}};
}

// On an arrow, in the page area or on the thumb, perhaps held down.
Plan Repertoire::barClick(bool hold) {
    QScrollBar& bar = *any(dice_, polynomialBars());
    const QPoint local = pointIn(dice_, bar.rect());
    // A single click can be judged, because a bar that stays put must change nothing.
    if (!hold) return {clickStep(bar, local, barExpectation(bar))};
    // The hold lasts from 250 ms without a repeat to 725 ms with five. It goes through `gesture`,
    // which attaches no expectation for this dialog.
    const int holdMs = holdTime(dice_, kBarRepeatDelayMs, kBarRepeatIntervalMs);
    return {gesture("hold " + nameOf(bar) + " at " + std::to_string(local.x()) + " for " +
                        std::to_string(holdMs) + " ms",
                    *anderepolynome, inWindow(bar, local), holdMs, {})};
}

// Along the bar and beyond its ends, within the dialog.
Plan Repertoire::barDrag() {
    QScrollBar& bar = *any(dice_, polynomialBars());
    const int y = bar.height() / 2;
    // The press itself is always on the bar; only the later points may lie outside it.
    const QPoint from = inWindow(bar, {static_cast<int>(dice_.between(0, bar.width() - 1)), y});
    std::vector<QPoint> path;
    // The dialog's left and right edges as seen from the bar. With the bar at 40 in a dialog 400
    // wide, they are -40 and 359, which map back to 0 and 399 in the window.
    const int left = -bar.x();
    const int right = anderepolynome->width() - bar.x() - 1;
    // One to four points in random order, so the drag may turn back or overshoot an end several
    // times before the release.
    for (int i = static_cast<int>(dice_.between(1, 4)); i > 0; --i)
        path.push_back(inWindow(bar, {static_cast<int>(dice_.between(left, right)), y}));
    return {gesture("drag " + nameOf(bar) + " through " + std::to_string(path.size()) + " points",
                    *anderepolynome, from, 0, path)};
}

}  // namespace soak
