// SPDX-License-Identifier: GPL-3.0-or-later
#include "expectations.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "Unit1.h"
#include "Unit6.h"
#include "Unit7.h"
#include "plot/functiontext.h"
#include "plot/messages.h"
#include "plot/numbertext.h"
#include "plot/surface.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"
#include "windows.h"

namespace soak {

namespace {

// Grows out of step with a remembered value once something is drawn, so the expectations below
// keep the number from before an input and compare it afterwards instead of comparing pixels.
std::uint64_t generation() {
    return MainProgram->surface().generation();
}

QString lafunktion() {
    return MainProgram->Lafunktion->text();
}

// Matches the focus against the inner editor of a spin edit, not the spin edit itself. No focus,
// or focus elsewhere, gives null, which callers take as "no spin edit is being edited".
toolkit::SpinEdit* spinEditing(const QWidget* focus) {
    TMainProgram& w = *MainProgram;
    for (toolkit::SpinEdit* spin : {w.spx5, w.spx4, w.spx3, w.spx2, w.spx, w.spa}) {
        if (focus && spin->editor() == focus) return spin;
    }
    return nullptr;
}

// Built from the values at the moment of the call. Called after an input, it therefore includes a
// correction that the input caused by taking the focus away.
QString functionText() {
    const TMainProgram& w = *MainProgram;
    return toolkit::fromUtf8(plot::functionText({w.spx5->value(), w.spx4->value(), w.spx3->value(),
                                                 w.spx2->value(), w.spx->value(), w.spa->value()}));
}

bool readable(const QLineEdit& edit) {
    return plot::readFloat(toolkit::toUtf8(edit.text()), toolkit::decimalSeparator()).has_value();
}

bool isEnter(Qt::Key key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Must be called before the input runs, because the text to compare with is copied here.
// Driver::perform does so: it calls the Expectation first, then runs the input and its pending
// events, then calls the Verify, where an empty string means no fault. The spin edit is held by
// reference and has to outlive the returned check.
Verify textKept(const toolkit::SpinEdit& spin, std::string what) {
    return [&spin, before = spin.text(), what = std::move(what)]() -> std::string {
        if (spin.text() == before) return {};
        return what + " changed the text of " + toolkit::toUtf8(spin.objectName()) + " from " +
               quoted(before) + " to " + quoted(spin.text());
    };
}

// Remembers the count at the call, so this too belongs before the input. Callers make sure first
// that the dialog is visible; otherwise the check would report a closing that never happened.
Verify optionsStayOpen() {
    return [count = PlotState.hilfspunkte]() -> std::string {
        if (!optionen->isVisible()) return "the options dialog closed";
        if (PlotState.hilfspunkte != count) return "the helper-point count changed";
        return {};
    };
}

}  // namespace

// The caption itself is the window tests' affair; here only the margin's rule.
Expectation readoutExpectation(QPoint at, bool pressedOnSurface) {
    // `at` is in the main window's coordinates. Nothing needs remembering beforehand, so all the
    // work is in the second stage.
    return [at, pressedOnSurface]() -> Verify {
        return [at, pressedOnSurface]() -> std::string {
            TMainProgram& w = *MainProgram;
            const QPoint onSurface = w.ksystem->mapFrom(&w, at);
            const QPoint onPanel = w.ksystempanel->mapFrom(&w, at);
            // While a button pressed on the surface is held, Qt keeps sending the moves there,
            // even with the pointer outside, so the margin's rule does not apply. The margin is
            // what lies inside the panel but outside the surface.
            if (pressedOnSurface || w.ksystem->rect().contains(onSurface)) return {};
            if (!w.ksystempanel->rect().contains(onPanel) || w.Laposition->text().isEmpty())
                return {};
            return "with the pointer on the drawing's margin at " + std::to_string(onPanel.x()) +
                   "," + std::to_string(onPanel.y()) + ", Laposition still shows " +
                   quoted(w.Laposition->text());
        };
    };
}

Expectation spinStepExpectation(toolkit::SpinEdit& spin, int direction) {
    return [&spin, direction]() -> Verify {
        // The sum is formed in 64 bits so that it cannot overflow before it is clamped. With a
        // maximum of 100, a step up from 100 gives 101, which is clamped back to 100, and the text
        // must read as that number.
        const std::int64_t next = std::clamp<std::int64_t>(std::int64_t{spin.value()} + direction,
                                                           spin.minimum(), spin.maximum());
        const QString expected = toolkit::fromUtf8(plot::writeInteger(next));
        // Taking the focus from another spin edit ends the editing there, which may redraw.
        const toolkit::SpinEdit* focused = spinEditing(QApplication::focusWidget());
        // Compares texts, not values: if the edit shows the limit written differently, the step
        // still rewrites the text, and a redraw is then allowed.
        const bool quietAtLimit = expected == spin.text() && (!focused || focused == &spin);
        return [&spin, direction, expected, quietAtLimit, generationBefore = generation(),
                labelBefore = lafunktion()]() -> std::string {
            const std::string step =
                toolkit::toUtf8(spin.objectName()) + (direction > 0 ? " up" : " down");
            if (spin.text() != expected)
                return step + " gave " + quoted(spin.text()) + ", not " + quoted(expected);
            if (quietAtLimit && (generation() != generationBefore || lafunktion() != labelBefore))
                return step + " at its limit redrew";
            return {};
        };
    };
}

// The focus is looked up when the key is about to be sent, not when the step was planned, since
// earlier inputs may have moved it. The trailing `()` on the other expectations runs their first
// stage at once, while the state is still the one before the key.
Expectation keyExpectation(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return [key, modifiers]() -> Verify {
        // An open menu takes the keys, whatever has the focus.
        if (QApplication::activePopupWidget()) return {};
        QWidget* focus = QApplication::focusWidget();
        if (toolkit::SpinEdit* spin = spinEditing(focus)) {
            if (modifiers == Qt::NoModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
                return spinStepExpectation(*spin, key == Qt::Key_Up ? 1 : -1)();
            if (isEnter(key)) return textKept(*spin, "Enter");
        }
        if (!optionen->isVisible()) return {};
        // Enter on the focused button counts as pressing it, while Enter in the edit must neither
        // accept the count nor close the dialog.
        if (focus == optionen->Button1 && isEnter(key)) return countAcceptedExpectation()();
        if (focus == optionen->Edit1 && isEnter(key)) return optionsStayOpen();
        if (key == Qt::Key_Escape) return optionsStayOpen();
        return {};
    };
}

Expectation typedExpectation(char16_t character) {
    return [character]() -> Verify {
        if (QApplication::activePopupWidget()) return {};
        toolkit::SpinEdit* spin = spinEditing(QApplication::focusWidget());
        // This event is never sent; it only serves to ask the spin edit's own rule whether it
        // refuses the character. Characters it accepts are not checked here.
        const QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                              QString(QChar(character)));
        if (!spin || !toolkit::SpinEdit::refusesTyping(typed)) return {};
        return textKept(*spin, "typing " + quoted(QString(QChar(character))));
    };
}

// The text is parsed before the click, and the result decides which outcome is demanded. A text
// that parses to 12 must close the dialog and leave `hilfspunkte` at 12; one that does not parse
// must leave both the dialog and the count alone and put the message into Label2.
Expectation countAcceptedExpectation() {
    return []() -> Verify {
        if (!optionen->isVisible()) return {};
        const QString text = optionen->Edit1->text();
        const std::optional<std::int32_t> count = plot::parseInteger(toolkit::toUtf8(text));
        if (!count) {
            // The capture calls optionsStayOpen() now, before the click, so it holds the old
            // count.
            return [stayOpen = optionsStayOpen(), text]() -> std::string {
                if (std::string fault = stayOpen(); !fault.empty())
                    return fault + " after \"&OK\" with " + quoted(text);
                if (optionen->Label2->text() != toolkit::fromUtf8(plot::messages::kInvalidNumber))
                    return "\"&OK\" with " + quoted(text) + " left Label2 " +
                           quoted(optionen->Label2->text());
                return {};
            };
        }
        return [text, count = *count]() -> std::string {
            if (optionen->isVisible()) return "\"&OK\" with " + quoted(text) + " left it open";
            if (PlotState.hilfspunkte != count)
                return "\"&OK\" with " + quoted(text) + " set the count " +
                       std::to_string(PlotState.hilfspunkte);
            return {};
        };
    };
}

// Where the points stand is the engine tests' affair; here only that the grid adds them.
Expectation gridExpectation() {
    return []() -> Verify {
        // Taking the focus from a spin edit may correct its text and redraw first.
        if (spinEditing(QApplication::focusWidget())) return {};
        // `before` is a copy of the whole surface, because a reference would compare the picture
        // with itself after the click.
        return [before = MainProgram->surface(),
                enabled = MainProgram->Button2->isEnabled()]() -> std::string {
            const plot::Surface& shown = MainProgram->surface();
            constexpr std::size_t kPixels = plot::Surface::kSize * plot::Surface::kSize;
            if (!enabled) {
                if (std::equal(shown.rgb32(), shown.rgb32() + kPixels, before.rgb32())) return {};
                return "\"&Hilfspunkte einblenden\" changed the picture while disabled";
            }
            for (int y = 0; y < plot::Surface::kSize; ++y) {
                for (int x = 0; x < plot::Surface::kSize; ++x) {
                    const plot::Colour now = shown.pixel(x, y);
                    // A pixel may stay as it was or turn blue. White turning blue passes, white
                    // turning black fails. That no pixel changes at all is accepted too.
                    if (now != before.pixel(x, y) && now != plot::kBlue)
                        return "\"&Hilfspunkte einblenden\" drew something else than helper points";
                }
            }
            return {};
        };
    };
}

Expectation mainDrawingExpectation() {
    return []() -> Verify {
        // Taking the focus from a spin edit may correct its text first, which writes the function
        // text.
        const bool leavesSpin = spinEditing(QApplication::focusWidget()) != nullptr;
        return [leavesSpin, before = lafunktion()]() -> std::string {
            if (!MainProgram->Button2->isEnabled()) return "\"&Berechnen\" left Button2 disabled";
            const QString now = lafunktion();
            // Four texts are allowed: the old one, either error message, and, only if a spin edit
            // lost the focus, the function text of its values as they are now.
            const bool allowed = now == before ||
                                 now == toolkit::fromUtf8(plot::messages::kInvalidBounds) ||
                                 now == toolkit::fromUtf8(plot::messages::kInvalidFunction) ||
                                 (leavesSpin && now == functionText());
            if (!allowed) return "\"&Berechnen\" wrote " + quoted(now) + " into Lafunktion";
            return {};
        };
    };
}

// Readability is decided before the command runs, and only that result goes into the check, not
// the edits. With an empty list nothing is unreadable, so only Button2 is checked.
// `readsAfterInit` tells whether the command has already reached init when it finds a bad
// parameter.
Expectation functionCommandExpectation(std::vector<QLineEdit*> edits, bool readsAfterInit) {
    return [edits = std::move(edits), readsAfterInit]() -> Verify {
        const bool unreadable = !std::all_of(edits.begin(), edits.end(),
                                             [](const QLineEdit* edit) { return readable(*edit); });
        return [unreadable, readsAfterInit, generationBefore = generation(),
                enabledBefore = MainProgram->Button2->isEnabled()]() -> std::string {
            const bool enabled = MainProgram->Button2->isEnabled();
            if (unreadable && lafunktion() != toolkit::fromUtf8(plot::messages::kInvalidFunction))
                return "a parameter was unreadable, yet Lafunktion shows " + quoted(lafunktion());
            // A command that reads its parameters first must leave the picture and Button2
            // untouched on failure. One that reads them after init falls through to the last
            // check: the picture may have changed, but Button2 must be enabled.
            if (unreadable && !readsAfterInit) {
                if (generation() != generationBefore)
                    return "a parameter was unreadable, yet the picture changed";
                if (enabled != enabledBefore)
                    return "a parameter was unreadable, yet Button2 changed its state";
                return {};
            }
            if (!enabled) return "the command reached init and left Button2 disabled";
            return {};
        };
    };
}

// Checks only inputs that leave the bar where it was, for example a step against its end: then
// neither the eight texts nor the picture may change. The bar is held by reference and must
// outlive the check.
Expectation barExpectation(QScrollBar& bar) {
    return [&bar]() -> Verify {
        const Tanderepolynome& d = *anderepolynome;
        const std::vector<const QLineEdit*> edits = {d.Edit1, d.Edit2, d.Edit3, d.Edit4,
                                                     d.Edit5, d.Edit6, d.Edit7, d.Edit8};
        QStringList texts;
        for (const QLineEdit* edit : edits) texts << edit->text();
        return [&bar, edits, texts, position = bar.value(),
                generationBefore = generation()]() -> std::string {
            // The bar moved, so changed texts and a redraw are legitimate and not judged here.
            if (bar.value() != position) return {};
            QStringList now;
            for (const QLineEdit* edit : edits) now << edit->text();
            if (now != texts)
                return toolkit::toUtf8(bar.objectName()) + " stayed, yet a text changed";
            if (generation() != generationBefore)
                return toolkit::toUtf8(bar.objectName()) + " stayed, yet the picture was redrawn";
            return {};
        };
    };
}

}  // namespace soak
