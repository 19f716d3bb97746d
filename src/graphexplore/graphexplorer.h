// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring the drawing by keyboard, speech and sound: Ctrl+Shift+E in the main
// window and the function dialogs, a cursor over the picture (never in it),
// its coordinates in the position readout, each step told to the screen
// reader as the focused item of the drawing's column list, attached to the
// main window from outside it. The mode and its keys live here; what is said
// in screenreader.h, what is heard in curvesound.h.
#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "graphexplore/explorekeys.h"
#include "graphexplore/screenreader.h"
#include "plot/explore.h"
#include "plot/showncurve.h"
#include "soundout/output.h"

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

namespace graphexplore {

class CurveSound;
class CursorOverlay;

/// The parts of the main window that exploring reads and writes.
struct ExploredWindow {
    QWidget& window;
    toolkit::PaintBox& drawing;
    /// The position readout.
    QLabel& position;
    plot::CurveSource shownCurve;
};

class GraphExplorer : public QObject {
    Q_OBJECT

public:
    /// Asks for the x to jump to; nothing when cancelled.
    using XPrompt = std::function<std::optional<QString>(QWidget& parent)>;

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
    /// What exploring plays.
    CurveSound& sound() const { return *sound_; }
    /// Replaces the prompt for the x to jump to, where a test types it.
    void setXPrompt(XPrompt prompt) { xPrompt_ = std::move(prompt); }

    /// What the screen reader is told for the item of `column`: its step,
    /// after a word still to be said there (the summary on entering).
    QString itemName(std::int32_t column) const;
    /// The accessible item of `column` while exploring, nullptr otherwise.
    QAccessibleInterface* item(std::int32_t column) const;
    /// The column of an item of this drawing, -1 for anything else.
    std::int32_t columnOf(const QAccessibleInterface* item) const;
    toolkit::PaintBox& drawing() const { return drawing_; }

signals:
    /// The screen reader was told of `object`, and so says its name: an item
    /// that has the focus, or a word said aside as a notification.
    void told(QAccessibleInterface* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void command();
    void takeFocus();
    bool handleKey(const QKeyEvent& key);
    void act(ExploreKey key);
    void moveTo(std::int32_t column);
    void toLandmark(int direction);
    void changeSweepLength(bool faster);
    void jumpToTypedX();
    void show();
    void announce();
    void announceWhenFocused();
    void redrawn();
    void stopExploring();
    /// Outside the mode: `shown` in the readout, `whole` to the screen reader,
    /// in the window of `to` or of the focus.
    void tellAside(std::string_view whole, std::string_view shown, QWidget* to = nullptr);
    void soundUnavailable(const QString& reason);

    QWidget& window_;
    toolkit::PaintBox& drawing_;
    QLabel& position_;
    plot::CurveSource shownCurve_;
    QPointer<CursorOverlay> cursor_;
    std::optional<plot::Exploration> exploration_;
    std::int32_t column_ = 0;
    QPointer<QWidget> returnFocus_;
    ColumnItems items_;
    AsideWord aside_;
    CurveSound* sound_;
    XPrompt xPrompt_;
    /// The drawing got the focus and its announcement waits for Qt's own.
    bool announcePending_ = false;
};

/// Attaches exploring to the main window: its command in the drawing's
/// context menu, its key, the cursor, the accessible column list, and saving
/// the sweep as a WAV file.
GraphExplorer& attachGraphExplorer(const ExploredWindow& parts,
                                   graphexport::GraphCommands& commands);

}  // namespace graphexplore
