// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring the drawing by keyboard, speech and sound: Ctrl+Shift+E in the main
// window and the function dialogs, a cursor over the picture (never in it),
// its coordinates in the position readout, each step told to the screen
// reader as the focused item of the drawing's column list, attached to the
// main window from outside it.
#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "plot/explore.h"
#include "plot/showncurve.h"
#include "plot/sound.h"
#include "soundout/output.h"
#include "soundout/wavsave.h"

class QEvent;
class QKeyEvent;
class QLabel;
class QWidget;

namespace toolkit {
class PaintBox;
}

namespace graphexport {
class GraphCommands;
}

namespace soundout {
class TonePlayer;
}

namespace graphexplore {

class ColumnAccess;
class CursorOverlay;

/// The parts of the main window that exploring reads and writes.
struct ExploredWindow {
    QWidget& window;
    toolkit::PaintBox& drawing;
    /// The position readout.
    QLabel& position;
    /// The curve the drawing shows now; nullptr when none.
    std::function<const plot::DrawnCurve*()> shownCurve;
};

class GraphExplorer : public QObject {
    Q_OBJECT

public:
    /// Owned by the drawing.
    GraphExplorer(const ExploredWindow& parts, graphexport::GraphCommands& commands);
    ~GraphExplorer() override;

    /// Enters the mode on the shown curve, or says that there is none.
    void enter();
    /// Leaves the mode and gives the focus back where it was.
    void leave();

    bool exploring() const { return exploration_.has_value(); }
    const plot::Exploration* exploration() const { return exploration_ ? &*exploration_ : nullptr; }
    std::int32_t column() const { return column_; }
    /// The sweep's length in seconds, changed by the faster and slower keys.
    double sweepSeconds() const;
    /// Whether the sweep plays now.
    bool sweeping() const;
    /// Whether a step's tone or the sweep plays now.
    bool sounding() const;

    /// Writes the sweep of the shown curve as a WAV file, asking where.
    void saveSound();
    /// Where the tones go; the sound server unless a test says otherwise.
    void setSoundOutput(soundout::OutputFactory output);
    /// Replaces Qt's file dialog for the WAV file, where a test names the file.
    void setWavFileChoice(soundout::WavSaver::FileChoice choice) {
        wavSaver_.setFileChoice(std::move(choice));
    }

    /// What the screen reader is told for the item of `column`: its step,
    /// after a word still to be said there (the summary on entering).
    QString itemName(std::int32_t column) const;
    /// The word told outside the mode (no curve), as the drawing's name while
    /// it has the screen reader's attention; empty otherwise.
    const QString& toldWord() const { return told_; }

    /// The accessible item of `column` while exploring, nullptr otherwise.
    QAccessibleInterface* item(std::int32_t column) const;
    /// The column of an item of this drawing, -1 for anything else.
    std::int32_t columnOf(const QAccessibleInterface* item) const;
    toolkit::PaintBox& drawing() const { return drawing_; }

signals:
    /// The screen reader was told that `focused` has the focus, and so to say
    /// its name.
    void told(QAccessibleInterface* focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void command();
    void takeFocus();
    bool handleKey(const QKeyEvent& key);
    void moveTo(std::int32_t column);
    void show();
    void announce();
    void redrawn();
    void stopExploring();
    void tell(const QString& word);
    void focus(QAccessibleInterface& focused);
    void makeItems();
    void dropItems();
    void play(plot::sound::StereoBuffer buffer, bool sweep);
    void soundUnavailable(const QString& reason);

    QWidget& window_;
    toolkit::PaintBox& drawing_;
    QLabel& position_;
    std::function<const plot::DrawnCurve*()> shownCurve_;
    QPointer<CursorOverlay> cursor_;
    std::optional<plot::Exploration> exploration_;
    std::int32_t column_ = 0;
    std::size_t speed_;
    /// Said before the step at the next announcement.
    QString next_;
    /// Said before the step of `pendingColumn_` while the cursor stays there.
    QString pending_;
    std::int32_t pendingColumn_ = -1;
    QString told_;
    QPointer<QWidget> returnFocus_;
    std::vector<QAccessibleInterface*> items_;
    /// The current column's item once more: a screen reader says nothing when
    /// the object that has the focus is focused again, so a repeat goes to it.
    ColumnAccess* echo_ = nullptr;
    const QAccessibleInterface* lastFocused_ = nullptr;
    soundout::TonePlayer* player_ = nullptr;
    bool sweep_ = false;
    soundout::WavSaver wavSaver_;
};

/// Attaches exploring to the main window: its command in the drawing's
/// context menu, its key, the cursor and the accessible column list.
GraphExplorer& attachGraphExplorer(const ExploredWindow& parts,
                                   graphexport::GraphCommands& commands);

}  // namespace graphexplore
