// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit6.h"
#include "Unit7.h"
#include "plot/coupling.h"
#include "plot/extended.h"
#include "plot/functiontext.h"
#include "plot/messages.h"
#include "plot/numbertext.h"
#include "plot/report.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"
#include "windows.h"

namespace soak {

namespace {

// Watches the program's windows while they are being operated and collects a fault text for each
// rule they break. Signals connected in the constructor check a change right when it happens,
// afterEvent checks what must hold once an event is over, and modalOpened checks a dialog as it
// appears. The handlers share generationSeen_, the surface's generation at the last look, to tell
// whether a change led to a drawing. The windows must exist before WindowChecks is constructed,
// and takeFaults hands over what has been found.
std::array<QLineEdit*, 8> polynomialEdits() {
    const Tanderepolynome& d = *anderepolynome;
    return {d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, d.Edit7, d.Edit8};
}

// The bars stand in the same order as the edits, and the checks pair the two by index, so both
// lists must be changed together.
std::array<QScrollBar*, 8> polynomialBars() {
    const Tanderepolynome& d = *anderepolynome;
    return {d.ScrollBar1, d.ScrollBar2, d.ScrollBar3, d.ScrollBar4,
            d.ScrollBar5, d.ScrollBar6, d.ScrollBar7, d.ScrollBar8};
}

// The exact text expected for a bar position, with the decimal separator in force at the time of
// the call.
QString canonicalText(int position) {
    return toolkit::fromUtf8(plot::barText(position, toolkit::decimalSeparator()));
}

// Empty for a text that stands for no position; the row check passes over such a row.
std::optional<int> positionFor(const QString& text) {
    return plot::barPositionForText(toolkit::toUtf8(text), toolkit::decimalSeparator());
}

// The checks compare this number just for being equal or different: a difference from
// generationSeen_ counts as a drawing.
std::uint64_t generation() {
    return MainProgram->surface().generation();
}

// Built anew from the current values of the spin edits, from spx5 down to spa, so the label is
// compared with what the edits hold now.
QString currentFunctionText() {
    const TMainProgram& w = *MainProgram;
    return toolkit::fromUtf8(plot::functionText({w.spx5->value(), w.spx4->value(), w.spx3->value(),
                                                 w.spx2->value(), w.spx->value(), w.spa->value()}));
}

// "(gx  ,  gy)", each a number of the float writer rounded to hundredths.
const QRegularExpression& positionPattern() {
    // Built at the first call and kept, so the decimal separator of that moment stays in the
    // pattern.
    static const QRegularExpression pattern = [] {
        // A number has no leading zeros and at most two decimals, the last of them not zero. With
        // a point as separator, 2.5, 2.05 and 2.25 match, while 2.50 and 2.0 do not. The separator
        // is escaped because a bare point would match any character.
        const QString number =
            QStringLiteral("-?(0|[1-9][0-9]*)(%1[0-9]?[1-9])?")
                .arg(QRegularExpression::escape(toolkit::fromUtf8(toolkit::decimalSeparator())));
        return QRegularExpression(QStringLiteral("^\\(%1  ,  %1\\)$").arg(number));
    }();
    return pattern;
}

// Keeps the number of coverage keys small: 20 is counted under its own name, 21 as "other" and -5
// as "negative". As negatives are handled first, the test for at most 3 means 0 to 3.
std::string gridCountKind(std::int32_t count) {
    if (count < 0) return "negative";
    if (count <= 3 || count == 11 || count == 17 || count == 20 || count == INT32_MAX)
        return std::to_string(count);
    return "other";
}

// Qt's message handler is a plain function without an object, so it finds the checks through this
// pointer. That allows for one WindowChecks at a time.
WindowChecks* listening = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (listening) listening->qtMessage(type, message);
}

bool isProgramModal(const QWidget& modal) {
    return &modal == AboutBox || &modal == Hilfe || &modal == optionen;
}

}  // namespace

// The handler is installed and the help text saved before the body runs. A message arriving before
// listening is set is dropped by onQtMessage.
WindowChecks::WindowChecks()
    : previousHandler_(qInstallMessageHandler(onQtMessage)),
      helpText_(Hilfe->Memo1->toPlainText()) {
    listening = this;
    const std::array<QScrollBar*, 8> bars = polynomialBars();
    // Connected after the dialog's own handlers, so these run once each change is handled.
    for (int row = 0; row < 8; ++row) {
        // The row is captured by value since the lambda outlives the loop. Passing this as context
        // ends the connection together with the checks.
        connect(bars[static_cast<std::size_t>(row)], &QScrollBar::valueChanged, this,
                [this, row] { barChanged(row); });
    }
    TMainProgram& w = *MainProgram;
    for (const toolkit::SpinEdit* spin : {w.spx5, w.spx4, w.spx3, w.spx2, w.spx, w.spa}) {
        connect(spin, &toolkit::SpinEdit::changed, this, [this, spin] { spinChanged(*spin); });
    }
    // Sets the starting point for the redraw checks; without it the first change would be compared
    // with a generation that was not taken from this surface.
    generationSeen_ = generation();
    connect(qApp, &QApplication::focusChanged, this, &WindowChecks::focusChanged);
    connect(MainProgram->Button2, &QPushButton::clicked, this, &WindowChecks::gridClicked);
    connect(optionen->Button1, &QPushButton::clicked, this, &WindowChecks::okClicked);
}

// The pointer is cleared first, so a message arriving before the old handler is back does not
// reach an object being destroyed.
WindowChecks::~WindowChecks() {
    listening = nullptr;
    qInstallMessageHandler(previousHandler_);
}

// The offscreen platform says so whenever a window is raised or sized; that is
// the platform's affair, not the program's.
void WindowChecks::qtMessage(QtMsgType type, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    // Warnings and critical messages become faults. Every message not filtered out above is also
    // passed on, though with an empty context, so its source position is lost.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        fault("Qt warned: " + toolkit::toUtf8(message));
    if (previousHandler_) previousHandler_(type, QMessageLogContext(), message);
}

void WindowChecks::afterEvent() {
    // Takes in drawings that no bar or spin edit caused, so that the next change has to bring a
    // drawing of its own.
    generationSeen_ = generation();
    checkKeptWhileHidden();
    checkButton2();
    checkLafunktion();
    checkLaposition();
    checkOptionsMessage();
    checkPolynomialRows();
    checkHelpText();
}

// Leaves the list empty, so each fault is handed over once.
std::vector<std::string> WindowChecks::takeFaults() {
    return std::exchange(faults_, {});
}

void WindowChecks::fault(std::string what) {
    faults_.push_back(std::move(what));
}

// The button may go from disabled to enabled but not back. The flag stays set, so the fault is
// repeated at every check while the button is disabled.
void WindowChecks::checkButton2() {
    const bool enabled = MainProgram->Button2->isEnabled();
    if (button2Enabled_ && !enabled) fault("Button2 was enabled and is disabled again");
    button2Enabled_ = button2Enabled_ || enabled;
}

// An empty label is accepted until a text has been seen in it; from then on it must hold one of
// the two messages or the current function text.
void WindowChecks::checkLafunktion() {
    const QString text = MainProgram->Lafunktion->text();
    if (text == toolkit::fromUtf8(plot::messages::kInvalidBounds)) {
        ++coverage_.lafunktion["invalid bounds"];
    } else if (text == toolkit::fromUtf8(plot::messages::kInvalidFunction)) {
        ++coverage_.lafunktion["invalid function"];
    } else if (text == currentFunctionText()) {
        ++coverage_.lafunktion["function text"];
    } else if (!text.isEmpty() || lafunktionWritten_) {
        fault("Lafunktion shows " + quoted(text) + ", neither a message nor the function text " +
              quoted(currentFunctionText()) + " of the spin edits");
    }
    lafunktionWritten_ = lafunktionWritten_ || !text.isEmpty();
}

void WindowChecks::checkLaposition() {
    const QString text = MainProgram->Laposition->text();
    if (!text.isEmpty() && !positionPattern().match(text).hasMatch())
        fault("Laposition shows " + quoted(text) + ", not a position");
}

// The message may appear but not go away again: once countRefused_ is set, any other text in the
// label is a fault.
void WindowChecks::checkOptionsMessage() {
    const QString text = optionen->Label2->text();
    const bool refused = text == toolkit::fromUtf8(plot::messages::kInvalidNumber);
    if (!refused && !text.isEmpty()) fault("the options dialog's Label2 shows " + quoted(text));
    if (countRefused_ && !refused) fault("the options dialog's message went away");
    countRefused_ = countRefused_ || refused;
}

// Every text change runs the row's edit handler, which moves the bar to the
// text's position; so a readable text always stands at its bar's position.
void WindowChecks::checkPolynomialRows() {
    const std::array<QLineEdit*, 8> edits = polynomialEdits();
    const std::array<QScrollBar*, 8> bars = polynomialBars();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::optional<int> position = positionFor(edits[i]->text());
        if (position && *position != bars[i]->value()) {
            fault("polynomial row " + std::to_string(i + 1) + ": the text " +
                  quoted(edits[i]->text()) + " stands for position " + std::to_string(*position) +
                  " but the bar is at " + std::to_string(bars[i]->value()));
        }
    }
}

// The lists are compared as a whole, so the order of the children counts as well as their values.
// Plain text editors are not covered; the help text has a check of its own.
WindowChecks::Contents WindowChecks::contentsOf(const QWidget& window) {
    Contents contents;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) contents.texts << edit->text();
    for (const QLabel* label : window.findChildren<QLabel*>()) contents.texts << label->text();
    for (const QAbstractSlider* slider : window.findChildren<QAbstractSlider*>())
        contents.positions << slider->value();
    contents.place = window.pos();
    return contents;
}

void WindowChecks::checkKeptWhileHidden() {
    for (const QWidget* window : programWindows()) {
        if (window == MainProgram) continue;
        if (window->isVisible()) {
            checkShownAsLeft(*window);
            continue;
        }
        // Before its first showing a window has no place of its own yet: it is centred then.
        if (!everShown_.contains(window)) continue;
        const Contents now = contentsOf(*window);
        // The first check after closing stores the contents, and later ones compare with that
        // stored state, since try_emplace does not overwrite an entry.
        const auto [kept, first] = hidden_.try_emplace(window, now);
        if (!first && kept->second != now)
            fault(windowName(*window) + " changed while it was closed");
    }
}

// Checked at the first sight of the window shown again, before any input reaches it.
void WindowChecks::checkShownAsLeft(const QWidget& window) {
    // Noted even when nothing is stored yet, because the hidden check skips windows that have not
    // been shown.
    everShown_.insert(&window);
    const auto kept = hidden_.find(&window);
    // Nothing is stored at the first showing, nor while the window simply stays open, so there is
    // nothing to compare.
    if (kept == hidden_.end()) return;
    const Contents now = contentsOf(window);
    if (now.place != kept->second.place) {
        fault(windowName(window) + " shows again at " + std::to_string(now.place.x()) + "," +
              std::to_string(now.place.y()) + ", not where it was closed");
    }
    if (now.texts != kept->second.texts || now.positions != kept->second.positions)
        fault(windowName(window) + " shows again with other contents than it was closed with");
    // Dropping the entry lets the user change the window while it is open; the next closing stores
    // its contents afresh.
    hidden_.erase(kept);
}

void WindowChecks::checkHelpText() {
    if (Hilfe->Memo1->toPlainText() != helpText_) fault("the help text has changed");
}

void WindowChecks::barChanged(int row) {
    ++coverage_.barChanges;
    const std::size_t i = static_cast<std::size_t>(row);
    const QString text = polynomialEdits()[i]->text();
    const int position = polynomialBars()[i]->value();
    // Stricter than the row check: after a bar has moved, the text must be exactly the program's
    // own spelling, not just one that stands for the same position.
    if (text != canonicalText(position)) {
        fault("polynomial row " + std::to_string(row + 1) + ": after the bar moved to " +
              std::to_string(position) + " the edit shows " + quoted(text) + ", not " +
              quoted(canonicalText(position)));
    }
    // Every drawing reads all eight texts first: one unreadable, and nothing is drawn.
    const std::array<QLineEdit*, 8> edits = polynomialEdits();
    const bool allReadable = std::all_of(edits.begin(), edits.end(), [](const QLineEdit* edit) {
        return plot::readFloat(toolkit::toUtf8(edit->text()), toolkit::decimalSeparator())
            .has_value();
    });
    const bool redrawn = generation() != generationSeen_;
    // Updated at once, so that a second bar moving within the same event needs a drawing of its
    // own.
    generationSeen_ = generation();
    // The picture must change exactly when all eight texts are readable: a missing drawing is a
    // fault in the one case, a drawing in the other.
    if (allReadable && !redrawn)
        fault("polynomial row " + std::to_string(row + 1) +
              ": the bar moved and nothing was drawn");
    if (!allReadable && redrawn)
        fault("polynomial row " + std::to_string(row + 1) +
              ": the bar moved with an unreadable text in the dialog, and the picture changed");
    if (!allReadable &&
        MainProgram->Lafunktion->text() != toolkit::fromUtf8(plot::messages::kInvalidFunction))
        fault("polynomial row " + std::to_string(row + 1) +
              ": the bar moved with an unreadable text in the dialog, and Lafunktion shows " +
              quoted(MainProgram->Lafunktion->text()));
}

// Leaving a spin edit for another control of the window pulls a readable value
// into the range; unreadable text stays.
void WindowChecks::focusChanged(const QWidget* old, const QWidget* now) {
    TMainProgram& w = *MainProgram;
    // Qt passes null when the focus comes from or goes to no widget of the application. That, and
    // a move to another window, are not held to the range rule.
    if (!old || !now || old->window() != &w || now->window() != &w) return;
    for (const toolkit::SpinEdit* spin : {w.spx5, w.spx4, w.spx3, w.spx2, w.spx, w.spa}) {
        // The focus lies on the inner editor rather than on the spin edit itself, so it is the
        // editor that is compared.
        if (spin->editor() != old) continue;
        const std::optional<std::int32_t> value = plot::parseInteger(toolkit::toUtf8(spin->text()));
        // For a range of -10 to 10, a 12 left standing is a fault, while text that gives no
        // integer is let through.
        if (value && (*value < spin->minimum() || *value > spin->maximum()))
            fault("the focus left " + toolkit::toUtf8(spin->objectName()) + " with " +
                  quoted(spin->text()) + " outside the range");
    }
}

// Every change of a coefficient's text clears and redraws at once.
void WindowChecks::spinChanged(const toolkit::SpinEdit& spin) {
    // Compares with the generation after the previous change or event, then moves it on, so
    // several changes in a row each need a drawing.
    if (generation() == generationSeen_)
        fault("the text of " + toolkit::toUtf8(spin.objectName()) + " changed to " +
              quoted(spin.text()) + " and nothing was drawn");
    generationSeen_ = generation();
}

void WindowChecks::gridClicked() {
    ++coverage_.gridCounts[gridCountKind(PlotState.hilfspunkte)];
}

void WindowChecks::okClicked() {
    // The click is judged by its result: a dialog still open has refused the count, a closed one
    // has accepted it.
    if (optionen->isVisible())
        ++coverage_.countsRefused;
    else
        ++coverage_.countsAccepted;
}

void WindowChecks::modalOpened(QWidget& modal, QWidget* below) {
    // Comes before anything else so that the dialog is compared as it was left. It also drops the
    // stored contents, so afterEvent does not compare them a second time.
    checkShownAsLeft(modal);
    const bool isReport = qobject_cast<QMessageBox*>(&modal) != nullptr;
    ++coverage_.modals[windowName(modal)];
    if (!isReport && !isProgramModal(modal)) {
        fault("an unknown modal window " + quoted(modal.windowTitle()) + " opened");
        return;
    }
    // Only the default error report may open over another modal window: a failure
    // reaches it wherever it arises.
    if (below && !isReport) fault(windowName(modal) + " opened over " + windowName(*below));
    if (isReport) checkReport(modal);
}

// The cast is unchecked; the caller must have made sure that the window is a QMessageBox, as
// modalOpened does.
void WindowChecks::checkReport(const QWidget& modal) {
    const auto& box = static_cast<const QMessageBox&>(modal);
    const std::string text = toolkit::toUtf8(box.text());
    // Counted before it is judged, so an unknown report shows up in the coverage too.
    ++coverage_.reports[text];
    // The text must equal the full report built from one of the three messages; containing the
    // message is not enough.
    bool known = false;
    for (const std::string_view message :
         {plot::messages::kInvalidOperation, plot::messages::kDivisionByZero,
          plot::messages::kOverflow})
        known = known || text == plot::reportText(std::string(message));
    if (!known) fault("the error report says " + quoted(box.text()));
    if (box.windowTitle() != toolkit::fromUtf8(plot::messages::kApplicationTitle))
        fault("the error report is captioned " + quoted(box.windowTitle()));
    if (box.icon() != QMessageBox::Critical) fault("the error report has no error icon");
    if (box.standardButtons() != QMessageBox::Ok)
        fault("the error report has other buttons than OK");
}

}  // namespace soak
