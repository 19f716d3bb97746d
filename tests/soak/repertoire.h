// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does in each of the program's windows, as short plans of real
// input: keys and typed text through the window system to the focused control,
// texts pasted with Ctrl+V, mouse clicks, holds and drags, pointer movements,
// scroll-bar actions, the menu's function keys, opening and closing windows.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "expectations.h"
#include "inputs.h"

class QMenu;
class QWidget;

namespace soak {

/// One input, or one press-wait-release gesture.
struct Step {
    std::string what;
    std::function<void()> run;
    /// Time the step spends waiting on purpose (a held button), beyond its handling.
    qint64 waitMs = 0;
    /// The step makes its window the active one.
    bool isActivation = false;
    /// What the step must do, beyond the rules that hold after every input.
    Expectation expect = {};
};

using Plan = std::deque<Step>;

/// Bringing a window to the front and making it the active one, as a click on its title bar does.
Step activation(QWidget& window);

/// Closing a modal window without acting in it, as the soak does when it ends.
void dismiss(QWidget& modal);

class Repertoire {
public:
    explicit Repertoire(Dice& dice);

    /// A short plan of inputs into `window` (one of the program's windows, the
    /// error report or an open menu), chosen at random; `kind` names what it does. A plan that
    /// opens a modal window may leave the plan for inside it here.
    Plan planFor(QWidget& window, std::string& kind);

private:
    struct Choice {
        const char* kind;
        int weight;
        std::function<Plan()> make;
    };

    std::vector<Choice> mainWindowChoices();
    std::vector<Choice> sineDialogChoices();
    std::vector<Choice> sumDialogChoices();
    std::vector<Choice> polynomialDialogChoices();
    std::vector<Choice> optionsChoices();
    std::vector<Choice> helpChoices();
    std::vector<Choice> aboutChoices();
    std::vector<Choice> reportChoices();
    std::vector<Choice> menuChoices(QMenu& menu);
    /// What every window offers: keys, the function keys, Tab.
    void addCommonChoices(std::vector<Choice>& choices, QWidget& window);

    Plan gridWithCount();
    Plan boundsReset();
    Plan textEntry(QWidget& control, const QString& text, bool paste);
    /// Replaces the whole text, as a user setting things right does.
    Plan correction(QWidget& control, const QString& text);
    Plan keyPress(QWidget& window);
    Plan functionKey(QWidget& window);
    Plan click(QWidget& control, Expectation expect = {});
    Plan pointerMoves();
    Plan dragBeyondTheSurface();
    Plan spinArrowClick();
    Plan spinArrowHold();
    Plan barAction();
    Plan barClick(bool hold);
    Plan barDrag();

    Dice& dice_;
    std::map<const QWidget*, std::vector<Choice>> choices_;
    std::size_t gridsWithCount_ = 0;
    /// Plans meant for a window that an earlier plan is about to open.
    std::map<const QWidget*, Plan> intended_;
};

}  // namespace soak
