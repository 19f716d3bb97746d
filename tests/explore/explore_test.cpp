// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring the drawing on the real windows: the keys, the cursor over the
// picture and never in it, the readout, the words a screen reader is given,
// the focus given back, and the drawing redrawn while it is explored.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Unit1.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "graphexplore/cursoroverlay.h"
#include "graphexplore/curvesound.h"
#include "graphexplore/graphexplorer.h"
#include "graphexplore/modetexts.h"
#include "graphexplore/soundfile.h"
#include "plot/brailleline.h"
#include "plot/explore.h"
#include "plot/readout.h"
#include "plot/sound.h"
#include "soundout/output.h"
#include "toolkit/spinedit.h"
#include "windowset.h"

namespace {

using graphexplore::GraphExplorer;
using windowtest::utf8;

// Looked up anew on each call as a child of the drawing, so the result is right again after
// destroyWindows() and createWindows(). A reference kept across those two calls would dangle, and
// calling this while no windows exist dereferences a null pointer.
GraphExplorer& explorer() {
    return *MainProgram->ksystem->findChild<GraphExplorer*>();
}

// The explorer and the pointer readout both write into this label. A test that compares the two
// must take the explorer's words first, because pointerReadout() overwrites them.
QString laposition() {
    return MainProgram->Laposition->text();
}

// What the screen reader was told: each focus event, whose item or widget and
// its name at the moment it was sent, and each word said aside, as the focused
// widget's new name. (The offscreen platform has no accessibility bridge; the
// test on a real bus follows the events themselves.)
struct Told {
    // Borrowed, not owned: usable only while the window that made it still exists.
    QAccessibleInterface* focused;
    // Kept as a copy because an item's name can change later: column 0 is first named with the
    // summary in front and, after the next step, with its step text alone.
    QString name;
};

// What a notification says: the text of its label.
QString noticeText(QAccessibleInterface* notice) {
    return notice->childCount() == 1 ? notice->child(0)->text(QAccessible::Name) : QString();
}
std::vector<Told> told;

// A stand-in for the sound server: keeps every sample it is given, can be
// held (a server that stops answering), or refuse to open.
struct Heard {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::int16_t> samples;
    bool held = false;
    /// A write waits for `held` to clear.
    bool waiting = false;
    // Asked by the opener in listen(): while it is set, opening yields no output and gives this
    // reason instead.
    std::optional<QString> refusal;
    /// Writes fail with this from now on, like a server that went away.
    std::optional<QString> gone;

    // Returns a copy made under the lock, so the caller can compare it at leisure while the player
    // goes on appending.
    std::vector<std::int16_t> taken() {
        const std::lock_guard lock(mutex);
        return samples;
    }
    // Forgets only the samples; held, refusal and gone stay as they were.
    void clear() {
        const std::lock_guard lock(mutex);
        samples.clear();
    }
    // With true, the next write stops before it stores anything; with false, a waiting write goes
    // on. The notification is sent either way, since a woken writer looks at held again and simply
    // keeps waiting while it is true.
    void hold(bool on) {
        const std::lock_guard lock(mutex);
        held = on;
        released.notify_all();
    }
    // Writes fail, and so does opening anew, as when the server has ended.
    void goAway(const QString& reason) {
        // All changes are made under one lock, so a write woken from a hold already finds gone set
        // and fails with the reason instead of storing its block.
        const std::lock_guard lock(mutex);
        gone = reason;
        refusal = reason;
        held = false;
        released.notify_all();
    }
};

class HeardOutput : public soundout::Output {
public:
    explicit HeardOutput(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
    std::optional<QString> write(const std::uint8_t* data, std::size_t bytes) override {
        std::unique_lock lock(heard_->mutex);
        heard_->waiting = heard_->held;
        heard_->released.wait(lock, [this] { return !heard_->held; });
        heard_->waiting = false;
        if (heard_->gone) return heard_->gone;
        const auto* samples = reinterpret_cast<const std::int16_t*>(data);
        heard_->samples.insert(heard_->samples.end(), samples, samples + bytes / 2);
        return std::nullopt;
    }
    void flush() override {}
    std::optional<QString> drain() override { return std::nullopt; }

private:
    std::shared_ptr<Heard> heard_;
};

// Made anew in SetUp(). The opener keeps the pointer it was given, so listen() has to run again
// after this is replaced.
std::shared_ptr<Heard> heard;
// What the player writes at once: a hundredth of a second, both channels.
constexpr std::size_t kBlockSamples = plot::sound::kSampleRate / 100 * 2;

// Before each test and after the windows are made anew.
void listen() {
    QObject::connect(&explorer(), &GraphExplorer::told, [](QAccessibleInterface* focused) {
        told.push_back({focused, focused->text(QAccessible::Name)});
    });
    explorer().sound().setOutput([shared = heard]() -> soundout::Opened {
        const std::lock_guard lock(shared->mutex);
        if (shared->refusal) return {nullptr, *shared->refusal, false};
        return {std::make_unique<HeardOutput>(shared), QString(), false};
    });
}

// Compares only the beginning, since more samples may follow the tone. The size is checked first
// so that std::equal does not read past the end; while blocks are still arriving the answer is
// false, which lets qWaitFor() poll it. An empty tone matches at once.
bool startsWith(const std::vector<std::int16_t>& heardSamples,
                const std::vector<std::int16_t>& tone) {
    return heardSamples.size() >= tone.size() &&
           std::equal(tone.begin(), tone.end(), heardSamples.begin());
}

// The words expected for a column, built by the engine from the explorer's current exploration. It
// may be called only while exploring, because exploration() is dereferenced.
QString stepText(std::int32_t column) {
    return utf8(plot::stepText(*explorer().exploration(), column, toolkit::decimalSeparator()));
}

class ExploreTest : public windowtest::WindowSetTest {
protected:
    // The order matters: the explorer must exist and heard must be new before listen() connects
    // the one and captures the other. The window is made active last so that key presses find
    // their focus.
    void SetUp() override {
        WindowSetTest::SetUp();
        told.clear();
        heard = std::make_shared<Heard>();
        listen();
        ASSERT_TRUE(windowtest::showActive(*MainProgram));
    }

    // Some tests end with the sound still held. Without this release a writer would go on waiting
    // in HeardOutput::write() after the test is over.
    void TearDown() override {
        heard->hold(false);
        WindowSetTest::TearDown();
    }

    // One click up on spx2 is enough to make the program draw; the pending events are then worked
    // off so that the caller finds the finished drawing.
    static void drawParabola() {
        QTest::mouseClick(MainProgram->spx2->upButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // A key as the user presses it: to whatever has the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // When no widget has the focus, the key goes to the main window instead of to a null
        // target.
        QWidget* target = focused() ? focused() : MainProgram;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        // Works off what the key has left in the event queue, so that callers can check the result
        // directly.
        QCoreApplication::processEvents();
    }
    static void enter() { press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier); }
    // The readout's caption where the pointer stands on the drawing.
    static QString pointerReadout(int column, int row) {
        // The drawing starts 20 pixels in from the panel's left and top edges: column 40, row 10
        // is the panel's point (60, 30). Moving there rewrites the label that laposition() reads.
        QTest::mouseMove(MainProgram->ksystempanel, QPoint(20 + column, 20 + row));
        return laposition();
    }
};

// The steps form one walk: each starts at the column where the one before ended. Every step is
// checked against the engine's data, the accessible tree and the pointer's readout.
TEST_F(ExploreTest, KeysMoveTheCursorAndTheReadoutSaysWhatThePointerWould) {
    drawParabola();
    enter();
    ASSERT_TRUE(explorer().exploring());
    const plot::Exploration& shown = *explorer().exploration();
    // The landmark beside `column` that way, found in the engine's list.
    auto landmark = [&shown](std::int32_t column, int direction) {
        // Relies on the list being sorted by column: rightwards the first mark beyond is the
        // answer, leftwards the last one before. With marks at 50, 150 and 250, column 151 gives
        // 250 to the right and 150 to the left. With no mark that way the column itself is
        // returned.
        std::int32_t found = column;
        for (const plot::Landmark& mark : shown.landmarks) {
            if (direction > 0 && mark.column > column) return mark.column;
            if (direction < 0 && mark.column < column) found = mark.column;
        }
        return found;
    };
    // With fewer than two landmarks the second jump to the right would have nowhere to go.
    ASSERT_GE(shown.landmarks.size(), 2u);
    struct Step {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<std::int32_t(std::int32_t)> column;
    };
    // The order is part of the test. From column 0 the first three keys lead to 1, 2 and 1; the
    // jumps go on from there, and the keys past either end must stay at 300 and at 0.
    const Step steps[] = {
        {"Right", Qt::Key_Right, Qt::NoModifier, [](std::int32_t c) { return c + 1; }},
        {"Right again", Qt::Key_Right, Qt::NoModifier, [](std::int32_t c) { return c + 1; }},
        {"Left", Qt::Key_Left, Qt::NoModifier, [](std::int32_t c) { return c - 1; }},
        {"next landmark", Qt::Key_Right, Qt::ControlModifier,
         [&](std::int32_t c) { return landmark(c, +1); }},
        {"the one after", Qt::Key_Right, Qt::ControlModifier,
         [&](std::int32_t c) { return landmark(c, +1); }},
        {"previous landmark", Qt::Key_Left, Qt::ControlModifier,
         [&](std::int32_t c) { return landmark(c, -1); }},
        {"End", Qt::Key_End, Qt::NoModifier, [](std::int32_t) { return 300; }},
        {"Right at the end", Qt::Key_Right, Qt::NoModifier, [](std::int32_t) { return 300; }},
        {"Home", Qt::Key_Home, Qt::NoModifier, [](std::int32_t) { return 0; }},
        {"Left at the start", Qt::Key_Left, Qt::NoModifier, [](std::int32_t) { return 0; }},
        {"back to the middle", Qt::Key_Right, Qt::ControlModifier,
         [&](std::int32_t c) { return landmark(c, +1); }},
        {"Enter repeats", Qt::Key_Return, Qt::NoModifier, [](std::int32_t c) { return c; }},
        {"and once more", Qt::Key_Enter, Qt::KeypadModifier, [](std::int32_t c) { return c; }},
    };
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(MainProgram->ksystem);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Worked out before the key is pressed, because the rule of the step is relative to the
        // column the cursor is leaving.
        const std::int32_t expected = step.column(explorer().column());
        ASSERT_FALSE(told.empty());
        QAccessibleInterface* before = told.back().focused;
        press(step.key, step.modifiers);
        ASSERT_EQ(explorer().column(), expected);
        // The item of the column, and never the object focused just before,
        // which a screen reader would not say again.
        QAccessibleInterface* now = told.back().focused;
        // This holds even where the column stays the same. After Right at the end, both objects
        // answer to index 300, yet they must be two different objects, and their rectangles must
        // differ as well.
        EXPECT_NE(now, before);
        if (before) {
            EXPECT_NE(now->rect(), before->rect());
        }
        EXPECT_EQ(now->parent(), drawing);
        EXPECT_EQ(drawing->indexOfChild(now), expected);
        EXPECT_TRUE(now->state().focused);
        EXPECT_EQ(told.back().name, stepText(expected));
        const plot::ExploredColumn& at = shown.columns[static_cast<std::size_t>(expected)];
        // The pointer is about to be placed on the curve's row in this column, so the column has
        // to have a value; the parabola has one in each column visited here.
        ASSERT_NE(at.kind, plot::ColumnKind::Undefined);
        // Taken before pointerReadout() moves the mouse, which writes into the same label; read
        // afterwards, the pointer's text would be compared with itself.
        const QString shownText = laposition();
        EXPECT_EQ(shownText, pointerReadout(expected, at.row));
        // The pointer readout wrote the label meanwhile; the mode goes on.
        ASSERT_TRUE(explorer().exploring());
    }
}

TEST_F(ExploreTest, EnteringSaysTheSummaryOrThatThereIsNoCurve) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        bool explores;
    };
    const Case cases[] = {
        {"nothing drawn yet", [] {}, false},
        {"a failed last command",
         [] {
             drawParabola();
             MainProgram->edxmax->setText(QStringLiteral("-20"));
             MainProgram->Button1->click();
             QCoreApplication::processEvents();
         },
         false},
        {"the parabola", [] { drawParabola(); }, true},
        // What the pupil's classmates see is what is explored.
        {"bounds edited and not yet drawn",
         [] {
             drawParabola();
             MainProgram->edxmin->setText(QStringLiteral("-3"));
             MainProgram->edymax->setText(QStringLiteral("50"));
         },
         true},
        {"a root undefined on half the picture",
         [] {
             anderefunktionen->Button3->click();
             QCoreApplication::processEvents();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindows();
        PlotState = {};
        createWindows();
        listen();
        ASSERT_TRUE(windowtest::showActive(*MainProgram));
        c.draw();
        MainProgram->spx3->editor()->setFocus();
        told.clear();
        enter();
        ASSERT_EQ(explorer().exploring(), c.explores);
        ASSERT_FALSE(told.empty());
        if (!c.explores) {
            // Said aside: the focus and the keys stay in the edit.
            EXPECT_EQ(laposition(), utf8(graphexplore::texts::kNoCurveShown));
            EXPECT_EQ(told.back().focused->role(), QAccessible::Notification);
            EXPECT_EQ(noticeText(told.back().focused), utf8(graphexplore::texts::kNoCurve));
            EXPECT_EQ(focused(), MainProgram->spx3->editor());
            continue;
        }
        const QString summary =
            utf8(plot::summaryText(*explorer().exploration(), MainProgram->shownCurve()->function,
                                   toolkit::decimalSeparator()));
        EXPECT_EQ(told.back().focused, explorer().item(0));
        EXPECT_EQ(told.back().name, summary + u' ' + stepText(0));
        // Said once: the next step tells the step alone.
        press(Qt::Key_Right);
        EXPECT_EQ(told.back().name, stepText(1));
        EXPECT_EQ(explorer().itemName(0), stepText(0));
    }
}

// The starting places lie in the main window and in two dialogs, so leaving has to hand the focus
// back across windows too.
TEST_F(ExploreTest, LeavingGivesTheFocusBackWhereItWas) {
    drawParabola();
    struct Place {
        const char* name;
        QWidget* window;
        std::function<QWidget*()> widget;
        int leaveKey;
        Qt::KeyboardModifiers leaveModifiers;
    };
    const Place places[] = {
        {"a spin edit, Escape", MainProgram, [] { return MainProgram->spx4->editor(); },
         Qt::Key_Escape, Qt::NoModifier},
        {"a bound, the key again", MainProgram, [] { return MainProgram->edymax; }, Qt::Key_E,
         Qt::ControlModifier | Qt::ShiftModifier},
        {"a function dialog's edit", anderefunktionen, [] { return anderefunktionen->Edit2; },
         Qt::Key_Escape, Qt::NoModifier},
        {"a bar of the polynomial dialog", anderepolynome,
         [] { return anderepolynome->ScrollBar3; }, Qt::Key_Escape, Qt::NoModifier},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // A widget becomes the application's focus widget only in the active window, so the window
        // is activated before setFocus().
        ASSERT_TRUE(windowtest::showActive(*place.window));
        QWidget* widget = place.widget();
        widget->setFocus();
        ASSERT_EQ(focused(), widget);
        enter();
        ASSERT_TRUE(explorer().exploring());
        // Waited for and not just checked: coming from a dialog, the main window must become
        // active first, and that can take a few rounds of the event loop.
        EXPECT_TRUE(QTest::qWaitFor([] { return focused() == MainProgram->ksystem; }));
        press(Qt::Key_Right);
        // Every entry begins at column 0 again, so one Right gives 1 whatever the round before
        // did.
        EXPECT_EQ(explorer().column(), 1);
        press(place.leaveKey, place.leaveModifiers);
        EXPECT_FALSE(explorer().exploring());
        EXPECT_TRUE(QTest::qWaitFor([widget] { return focused() == widget; }));
        EXPECT_EQ(laposition(), utf8(graphexplore::texts::kLeft));
        // Outside the mode the drawing has no cursor.
        EXPECT_EQ(MainProgram->ksystem->findChildren<graphexplore::CursorOverlay*>().size(), 0);
    }
}

// Three views are compared: the surface's pixels, the widget's image() and the widget as it is
// seen. The cursor may change only the last of them.
TEST_F(ExploreTest, TheCursorIsShownButNeverInThePicture) {
    drawParabola();
    MainProgram->Button2->click();
    QCoreApplication::processEvents();
    const plot::Surface& surface = MainProgram->surface();
    // A real copy of all 301 by 301 pixels. Keeping only the pointer would later compare the
    // surface's buffer with itself.
    const std::vector<std::uint32_t> pixels(surface.rgb32(), surface.rgb32() + 301 * 301);
    const QImage picture = MainProgram->ksystem->image();
    const QImage seen = MainProgram->ksystem->grab().toImage();
    enter();
    // Forty steps from column 0 put the cursor at column 40, which the pixel checks below rely on.
    for (int step = 0; step < 40; ++step) press(Qt::Key_Right);
    ASSERT_TRUE(explorer().exploring());
    const QImage seenWhileExploring = MainProgram->ksystem->grab().toImage();
    EXPECT_NE(seenWhileExploring, seen);
    // The cursor's line runs down the explored column and nowhere else.
    int changedOutside = 0;
    // Columns 35 to 45 are left out to give the cursor room on both sides of its line; a change at
    // 34 or 46 already counts as outside.
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (std::abs(x - 40) > 5 && seen.pixel(x, y) != seenWhileExploring.pixel(x, y))
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);
    // The topmost pixel of the column has to change, which shows that the line reaches the upper
    // edge and is not just a mark at the curve.
    EXPECT_NE(seen.pixel(40, 0), seenWhileExploring.pixel(40, 0));

    EXPECT_EQ(std::memcmp(surface.rgb32(), pixels.data(), pixels.size() * sizeof(std::uint32_t)),
              0);
    EXPECT_EQ(MainProgram->ksystem->image(), picture);
    // Copying while exploring must give the picture without the cursor and must not end the mode.
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image(), picture);
    EXPECT_TRUE(explorer().exploring());
    press(Qt::Key_Escape);
    // After leaving, the widget looks exactly as it did before entering, so no trace of the cursor
    // is left.
    EXPECT_EQ(MainProgram->ksystem->grab().toImage(), seen);
}

TEST_F(ExploreTest, ARedrawIsExploredAtTheSameColumnOrEndsTheMode) {
    drawParabola();
    struct Redraw {
        const char* name;
        std::function<void()> run;
        bool explores;
        // Whether the drawing keeps the focus, and so the screen reader is told.
        bool focused;
    };
    const Redraw redraws[] = {
        {"helper points", [] { MainProgram->Button2->click(); }, true, true},
        {"bar step",
         [] { anderepolynome->ScrollBar2->triggerAction(QScrollBar::SliderSingleStepAdd); }, true,
         true},
        // The spin edit takes the focus; the cursor goes on following the drawing.
        {"spin-edit step", [] { QTest::mouseClick(MainProgram->spx->upButton(), Qt::LeftButton); },
         true, false},
        {"the key again", [] { enter(); }, true, true},
        {"a failed command",
         [] {
             MainProgram->edxmax->setText(QStringLiteral("-20"));
             MainProgram->Button1->click();
         },
         false, false},
    };
    enter();
    for (int step = 0; step < 120; ++step) press(Qt::Key_Right);
    for (const Redraw& redraw : redraws) {
        SCOPED_TRACE(redraw.name);
        told.clear();
        redraw.run();
        // The drawing shows the redraw when the loop is back, the explorer
        // follows when it is back once more.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(explorer().exploring(), redraw.explores);
        EXPECT_EQ(focused() == MainProgram->ksystem, redraw.focused);
        if (!redraw.explores) {
            EXPECT_EQ(laposition(), utf8(graphexplore::texts::kCurveGoneShown));
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told.back().focused->role(), QAccessible::Notification);
            EXPECT_EQ(noticeText(told.back().focused), utf8(graphexplore::texts::kCurveGone));
            EXPECT_EQ(focused(), MainProgram->spx->editor());
            continue;
        }
        EXPECT_EQ(explorer().column(), 120);
        const plot::Exploration now = plot::explore(*MainProgram->shownCurve());
        const plot::ExploredColumn& at = explorer().exploration()->columns[120];
        EXPECT_EQ(at.kind, now.columns[120].kind);
        EXPECT_EQ(at.y, now.columns[120].y);
        EXPECT_EQ(at.row, now.columns[120].row);
        const QString shownText = laposition();
        EXPECT_EQ(shownText, pointerReadout(120, at.row));
        if (!redraw.focused) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_FALSE(told.empty());
        QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(MainProgram->ksystem);
        EXPECT_EQ(drawing->indexOfChild(told.back().focused), 120);
        EXPECT_EQ(told.back().name, stepText(120));
    }
}

// The same interface of the drawing is asked before, during and after exploring: it turns from a
// plain area into a list with one item per column and back again.
TEST_F(ExploreTest, TheColumnListAndTheKeyHintForTheScreenReader) {
    drawParabola();
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(MainProgram->ksystem);
    ASSERT_NE(drawing, nullptr);
    const QString hint = utf8(graphexplore::texts::kKeyHint);
    EXPECT_EQ(drawing->text(QAccessible::Description), hint);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(MainProgram)->text(QAccessible::Description),
              hint);
    struct Phase {
        const char* name;
        std::function<void()> run;
        QAccessible::Role role;
        int children;
    };
    // The phases build on one another: the second enters the mode and the third leaves it.
    const Phase phases[] = {
        {"before", [] {}, QAccessible::Client, 0},
        {"exploring", [] { enter(); }, QAccessible::List, plot::kExploredColumns},
        {"after", [] { press(Qt::Key_Escape); }, QAccessible::Client, 0},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        phase.run();
        EXPECT_EQ(drawing->role(), phase.role);
        ASSERT_EQ(drawing->childCount(), phase.children);
        // A sample is enough: with 301 columns it takes 0, 50 and so on up to 300, so the first
        // and the last are among them. Outside the mode there are no children and the loop does
        // not run.
        for (int i = 0; i < phase.children; i += 50) {
            QAccessibleInterface* item = drawing->child(i);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), drawing);
            EXPECT_EQ(drawing->indexOfChild(item), i);
            // Entering puts the cursor at column 0, so of the sampled items only the first may
            // report the focus.
            EXPECT_EQ(item->state().focused, i == explorer().column());
            // The item's rectangle is in screen coordinates and must be centred on the column it
            // stands for.
            EXPECT_EQ(item->rect().center().x(),
                      MainProgram->ksystem->mapToGlobal(QPoint(i, 0)).x());
        }
    }
}

// Triggers the menu's action itself and then checks that the key is dead while a modal window is
// open.
TEST_F(ExploreTest, TheDrawingsMenuOffersExploringWithItsKey) {
    drawParabola();
    QMenu* menu = MainProgram->ksystem->findChild<QMenu*>(QStringLiteral("GrafikMenue"));
    ASSERT_NE(menu, nullptr);
    QAction* explore = nullptr;
    // Found by its text and not by its place, so further entries in the menu do not disturb this
    // test.
    for (QAction* action : menu->actions())
        if (action->text() == utf8(graphexplore::texts::kExplore)) explore = action;
    ASSERT_NE(explore, nullptr);
    EXPECT_EQ(explore->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    explore->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(explorer().exploring());
    // Under a modal window the key does nothing.
    press(Qt::Key_Escape);
    // Set up before the modal window opens, since its function is to run while that window is up.
    windowtest::ModalWatch watch([](QWidget& modal) {
        QTest::keyClick(&modal, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(explorer().exploring());
    });
    MainProgram->Hilfe2Click();
    // Shows that the function above really ran once; otherwise its check could be skipped
    // unnoticed.
    EXPECT_EQ(watch.seen(), 1);
}

}  // namespace

namespace {

TEST_F(ExploreTest, EachStepSoundsItsToneAndTheSweepStopsAtAnyKey) {
    drawParabola();
    enter();
    const plot::Exploration& shown = *explorer().exploration();
    struct Step {
        const char* name;
        std::vector<int> keys;
        std::function<plot::sound::StereoBuffer()> tone;
    };
    const Step steps[] = {
        {"Right", {Qt::Key_Right}, [&] { return plot::sound::stepTone(shown, 1); }},
        {"End", {Qt::Key_End}, [&] { return plot::sound::stepTone(shown, 300); }},
        {"the same again", {Qt::Key_Return}, [&] { return plot::sound::stepTone(shown, 300); }},
        {"the sweep", {Qt::Key_Space}, [&] { return plot::sound::sweep(shown, 3.0); }},
        {"faster", {Qt::Key_Plus, Qt::Key_Space}, [&] { return plot::sound::sweep(shown, 2.0); }},
        {"slower",
         {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Space},
         [&] { return plot::sound::sweep(shown, 4.5); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The tone before has been heard to its end.
        ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
        heard->clear();
        for (int key : step.keys) press(key);
        const std::vector<std::int16_t> tone = step.tone().samples;
        EXPECT_TRUE(QTest::qWaitFor([&] { return startsWith(heard->taken(), tone); }, 20000));
    }

    // A server that takes its time: the sweep is still playing at the next key.
    ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
    press(Qt::Key_Home);
    heard->hold(true);
    press(Qt::Key_Space);
    EXPECT_TRUE(explorer().sound().sweeping());
    press(Qt::Key_Right);
    EXPECT_FALSE(explorer().sound().sweeping());
    EXPECT_EQ(explorer().column(), 0);
    press(Qt::Key_Right);
    EXPECT_EQ(explorer().column(), 1);
}

TEST_F(ExploreTest, ClosingTheWindowsDuringASweepEndsItAtOnce) {
    drawParabola();
    enter();
    const std::vector<std::int16_t> sweep = plot::sound::sweep(*explorer().exploration()).samples;
    ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
    heard->clear();
    heard->hold(true);
    press(Qt::Key_Space);
    ASSERT_TRUE(explorer().sound().sweeping());
    destroyWindows();
    // The block the server held is the last one: what was heard is the start
    // of the sweep and no more, however long the player's thread is given.
    heard->hold(false);
    QTest::qWait(200);
    const std::vector<std::int16_t> after = heard->taken();
    EXPECT_LE(after.size(), 2 * kBlockSamples);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), sweep.begin()));
    createWindows();
    listen();
}

TEST_F(ExploreTest, NoSoundIsSaidOnceAndExploringGoesOn) {
    heard->refusal = QStringLiteral("Kein Ton: Der Tondienst antwortet nicht.");
    drawParabola();
    enter();
    const QString word = utf8(graphexplore::texts::kNoSound).arg(*heard->refusal);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return laposition() == utf8(graphexplore::texts::kNoSoundShown); }));
    ASSERT_FALSE(told.empty());
    const QString summary =
        utf8(plot::summaryText(*explorer().exploration(), MainProgram->shownCurve()->function,
                               toolkit::decimalSeparator()));
    // Joined to the summary, which the screen reader may not have said yet.
    EXPECT_EQ(told.back().name, summary + u' ' + word + u' ' + stepText(0));
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        press(Qt::Key_Right);
        QCoreApplication::processEvents();
        EXPECT_EQ(explorer().column(), step);
        EXPECT_EQ(told.back().name, stepText(step));
        EXPECT_NE(laposition(), utf8(graphexplore::texts::kNoSoundShown));
    }
    press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
    press(Qt::Key_Right);
    EXPECT_TRUE(explorer().exploring());
    EXPECT_EQ(explorer().column(), 4);
    EXPECT_TRUE(heard->taken().empty());
}

TEST_F(ExploreTest, ASoundServerGoingAwayMidSweepIsSaidAndExploringGoesOn) {
    drawParabola();
    enter();
    press(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
    heard->hold(true);
    press(Qt::Key_Space);
    ASSERT_TRUE(explorer().sound().sweeping());
    const QString reason = QStringLiteral("Kein Ton mehr: Der Tondienst antwortet nicht mehr.");
    heard->goAway(reason);
    const QString word = utf8(graphexplore::texts::kNoSound).arg(reason);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return laposition() == utf8(graphexplore::texts::kNoSoundShown); }, 20000));
    EXPECT_FALSE(explorer().sound().sounding());
    EXPECT_EQ(told.back().name, word + u' ' + stepText(1));
    press(Qt::Key_Right);
    EXPECT_TRUE(explorer().exploring());
    EXPECT_EQ(explorer().column(), 2);
    EXPECT_EQ(told.back().name, stepText(2));
}

TEST_F(ExploreTest, TheSweepIsSavedAsWavOfWhatTheDrawingShows) {
    const QString folder = QDir::temp().filePath(QStringLiteral("kurvato-explore-wav-XXXXXX"));
    QTemporaryDir dir(folder);
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kurve.wav"));
    int asked = 0;
    auto* soundFile = MainProgram->findChild<graphexplore::SoundFileCommand*>();
    ASSERT_NE(soundFile, nullptr);
    soundFile->setFileChoice([&](QWidget&, const QString&) -> std::optional<QString> {
        ++asked;
        return path;
    });
    QAction* save = MainProgram->findChild<QAction*>(QStringLiteral("TonSpeichern"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), utf8(graphexplore::texts::kSaveSound));

    save->trigger();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(laposition(), utf8(graphexplore::texts::kNoCurveShown));
    EXPECT_FALSE(QFile::exists(path));

    drawParabola();
    save->trigger();
    EXPECT_EQ(asked, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const std::vector<std::uint8_t> wav = plot::sound::wavFile(plot::sound::sweep(
        plot::explore(*MainProgram->shownCurve()), explorer().sound().sweepSeconds()));
    ASSERT_EQ(static_cast<std::size_t>(written.size()), wav.size());
    EXPECT_TRUE(std::equal(wav.begin(), wav.end(), written.begin(), [](std::uint8_t a, char b) {
        return a == static_cast<std::uint8_t>(b);
    }));
}

}  // namespace

namespace {

QString lastName() {
    return told.empty() ? QString() : told.back().name;
}

QAction* mainAction(const char* name) {
    return MainProgram->findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(ExploreTest, KeysThatAreNotTheModesActAsTheyDoWithoutIt) {
    drawParabola();
    enter();
    press(Qt::Key_Right);
    struct Key {
        const char* name;
        int key;
        const char* action;
    };
    const Key keys[] = {
        {"F1 Hilfe", Qt::Key_F1, "Hilfe2"},
        {"F2 Andere Funktionen", Qt::Key_F2, "AndereFunktionenplotten1"},
        {"F3 Sinus/Cosinus", Qt::Key_F3, "SinusCosinusaddieren1"},
        {"F4 Polynome", Qt::Key_F4, "AnderePolynomeplotten1"},
        {"F10 Optionen", Qt::Key_F10, "Optionen1"},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        QAction* action = mainAction(key.action);
        ASSERT_NE(action, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        ASSERT_TRUE(windowtest::showActive(*MainProgram));
        MainProgram->ksystem->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([] { return focused() == MainProgram->ksystem; }));
        windowtest::ModalWatch modal([](QWidget&) {});
        press(key.key);
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_TRUE(explorer().exploring());
        EXPECT_EQ(explorer().column(), 1) << "and nothing of the mode's";
        for (QWidget* dialog : std::initializer_list<QWidget*>{anderefunktionen, anderefunktionen2,
                                                               anderepolynome, optionen})
            dialog->close();
    }
}

TEST_F(ExploreTest, EachPressOfPlusOrMinusSaysItsOwnLengthAndNoOther) {
    drawParabola();
    enter();
    struct Press {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* seconds;
    };
    const Press presses[] = {
        {"+", Qt::Key_Plus, Qt::NoModifier, "2"},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "1,5"},
        {"+ at the fastest", Qt::Key_Plus, Qt::NoModifier, "1,5"},
        {"Shift and + as on some layouts", Qt::Key_Plus, Qt::ShiftModifier, "1,5"},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, "2"},
        {"-", Qt::Key_Minus, Qt::NoModifier, "3"},
        {"- again", Qt::Key_Minus, Qt::NoModifier, "4,5"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        press(p.key, p.modifiers);
        QString seconds = QString::fromUtf8(p.seconds);
        if (toolkit::decimalSeparator() != ",") seconds.replace(u',', u'.');
        const QString length = utf8(graphexplore::texts::kSweepLength).arg(seconds);
        EXPECT_EQ(laposition(), length);
        // Nothing of the summary or of an earlier press before it.
        EXPECT_EQ(lastName(), length + u' ' + stepText(0));
    }
    press(Qt::Key_Right);
    EXPECT_EQ(lastName(), stepText(1));
}

TEST_F(ExploreTest, PastTheLastLandmarkItSaysSoWithItsOwnSound) {
    drawParabola();
    enter();
    const std::vector<std::int16_t> beeps = plot::sound::endTone().samples;
    struct Step {
        const char* name;
        std::vector<int> before;
        int direction;
        std::int32_t column;
        std::string_view word;
    };
    const Step steps[] = {
        {"Ctrl+Left at the left end", {}, -1, 0, graphexplore::texts::kNoLandmarkLeft},
        {"and once more", {}, -1, 0, graphexplore::texts::kNoLandmarkLeft},
        {"Ctrl+Right at the right end",
         {Qt::Key_End},
         +1,
         300,
         graphexplore::texts::kNoLandmarkRight},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (int key : step.before) press(key);
        ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
        heard->clear();
        press(step.direction > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(explorer().column(), step.column);
        EXPECT_EQ(laposition(), utf8(step.word));
        EXPECT_EQ(lastName(), utf8(step.word) + u' ' + stepText(step.column)) << "said once";
        EXPECT_TRUE(QTest::qWaitFor([&] { return startsWith(heard->taken(), beeps); }, 20000));
    }
    // A landmark is there again: the usual step.
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_LT(explorer().column(), 300);
    EXPECT_EQ(lastName(), stepText(explorer().column()));
}

TEST_F(ExploreTest, WithNothingDrawnTheFocusStaysAndTheWordIsSaidAside) {
    MainProgram->edxmin->setFocus();
    MainProgram->edxmin->end(false);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        told.clear();
        enter();
        EXPECT_FALSE(explorer().exploring());
        EXPECT_EQ(focused(), MainProgram->edxmin);
        ASSERT_EQ(told.size(), 1u) << "said again at the second press";
        // A notification, shown in the window while the focus stays.
        EXPECT_EQ(told.back().focused->role(), QAccessible::Notification);
        EXPECT_EQ(noticeText(told.back().focused), utf8(graphexplore::texts::kNoCurve));
        EXPECT_TRUE(told.back().focused->object() &&
                    static_cast<QWidget*>(told.back().focused->object())->isVisible());
        EXPECT_EQ(static_cast<QWidget*>(told.back().focused->object())->window(), MainProgram);
    }
    QWidget* notice = static_cast<QWidget*>(told.back().focused->object());
    // Nothing of it is seen: the readout shows the word to the eye.
    const QRect area = notice->geometry();
    ASSERT_FALSE(area.isEmpty());
    const QImage withNotice = MainProgram->grab(area).toImage();
    notice->hide();
    EXPECT_EQ(MainProgram->grab(area).toImage(), withNotice);
    notice->show();
    press(Qt::Key_5);
    EXPECT_EQ(MainProgram->edxmin->text(), QStringLiteral("-105")) << "the keys go to the edit";
    // Once the focus has moved on, the notification is gone.
    MainProgram->edxmax->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(ExploreTest, TheBrailleLineAndTheWindowsBoundsAreSaidInsteadOfTheStep) {
    drawParabola();
    enter();
    for (int step = 0; step < 150; ++step) press(Qt::Key_Right);
    const plot::Exploration& shown = *explorer().exploration();
    const QString readout = laposition();
    struct Key {
        const char* name;
        int key;
        QString said;
    };
    const Key keys[] = {
        {"B", Qt::Key_B, utf8(plot::brailleLine(shown, 150))},
        {"B again", Qt::Key_B, utf8(plot::brailleLine(shown, 150))},
        {"K", Qt::Key_K, utf8(plot::positionWithBounds(shown, 150, toolkit::decimalSeparator()))},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        press(key.key);
        EXPECT_EQ(explorer().column(), 150);
        EXPECT_EQ(lastName(), key.said);
        EXPECT_EQ(laposition(), readout) << "the readout keeps the coordinates";
    }
    press(Qt::Key_B);
    EXPECT_EQ(lastName().size(), plot::kBrailleCells) << "one display line";
    press(Qt::Key_Right);
    EXPECT_EQ(lastName(), stepText(151));
}

TEST_F(ExploreTest, JumpsToATypedXOrSaysWhyNot) {
    drawParabola();
    enter();
    press(Qt::Key_Right);
    std::optional<QString> typed;
    explorer().setXPrompt([&](QWidget&) { return typed; });
    const QString comma =
        toolkit::decimalSeparator() == "," ? QStringLiteral(",") : QStringLiteral(".");
    struct Case {
        const char* name;
        std::optional<QString> typed;
        std::int32_t column;
        QString said;  // before the step, or instead of it
        QString readout;
        bool instead;
    };
    const Case cases[] = {
        {"no number", QStringLiteral("abc"), 1,
         utf8(graphexplore::texts::kJumpNoNumber).arg(QStringLiteral("abc")),
         utf8(graphexplore::texts::kJumpNoNumberShown), false},
        {"outside the window", QStringLiteral("50"), 1,
         utf8(graphexplore::texts::kJumpOutside)
             .arg(QStringLiteral("50"), QStringLiteral("-10"), QStringLiteral("10")),
         utf8(graphexplore::texts::kJumpOutsideShown), false},
        {"the user's separator", QStringLiteral("1") + comma + QStringLiteral("5"), 172,
         QStringLiteral("x = 1") + comma + QStringLiteral("5, y = 2") + comma +
             QStringLiteral("25"),
         QString(), true},
        {"a point", QStringLiteral(" -2.5 "), 112,
         QStringLiteral("x = -2") + comma + QStringLiteral("5, y = 6") + comma +
             QStringLiteral("25"),
         QString(), true},
        // The cursor stays, and its item says again what it said.
        {"cancelled", std::nullopt, 112,
         QStringLiteral("x = -2") + comma + QStringLiteral("5, y = 6") + comma +
             QStringLiteral("25"),
         QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typed = c.typed;
        told.clear();
        press(Qt::Key_X);
        EXPECT_EQ(explorer().column(), c.column);
        ASSERT_FALSE(told.empty());
        if (c.instead) {
            EXPECT_EQ(lastName(), c.said);
            EXPECT_EQ(
                laposition(),
                pointerReadout(
                    c.column,
                    explorer().exploration()->columns[static_cast<std::size_t>(c.column)].row));
        } else {
            EXPECT_EQ(lastName(), c.said + u' ' + stepText(c.column));
            EXPECT_EQ(laposition(), c.readout);
        }
        EXPECT_TRUE(explorer().exploring());
    }
}

TEST_F(ExploreTest, TheReadoutsWordsFitTheReadout) {
    QLabel& readout = *MainProgram->Laposition;
    const int room = std::min(readout.width(), MainProgram->width() - readout.x() - 10);
    const QFontMetrics metrics(readout.font());
    namespace texts = graphexplore::texts;
    for (const std::string_view word :
         {texts::kNoCurveShown, texts::kCurveGoneShown, texts::kLeft, texts::kNoSoundShown,
          texts::kNoLandmarkRight, texts::kNoLandmarkLeft, texts::kJumpNoNumberShown,
          texts::kJumpOutsideShown}) {
        SCOPED_TRACE(std::string(word));
        EXPECT_LE(metrics.horizontalAdvance(utf8(word)), room);
    }
    EXPECT_LE(metrics.horizontalAdvance(utf8(texts::kSweepLength).arg(QStringLiteral("1,5"))),
              room);
    // The whole words would not: that is why the readout has its own.
    EXPECT_GT(metrics.horizontalAdvance(utf8(texts::kNoCurve)), room);
}

TEST_F(ExploreTest, ASweepStoppedByAKeyFadesOutInsteadOfBreakingOff) {
    drawParabola();
    enter();
    ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
    const plot::sound::StereoBuffer sweep =
        plot::sound::sweep(*explorer().exploration(), explorer().sound().sweepSeconds());
    heard->clear();
    // A device that takes its time: the key comes while a block is written.
    heard->hold(true);
    press(Qt::Key_Space);
    ASSERT_TRUE(explorer().sound().sweeping());
    ASSERT_TRUE(QTest::qWaitFor([] {
        const std::lock_guard lock(heard->mutex);
        return heard->waiting;
    }));
    press(Qt::Key_Right);
    EXPECT_EQ(explorer().column(), 0) << "the key only stops the sweep";
    heard->hold(false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !explorer().sound().sounding(); }, 20000));
    QTest::qWait(100);
    const std::vector<std::int16_t> after = heard->taken();
    const std::size_t fade = 2 * plot::sound::kStopFadeFrames;
    ASSERT_GT(after.size(), fade);
    const std::size_t played = after.size() - fade;
    ASSERT_EQ(played % kBlockSamples, 0u) << "whole blocks, then the fade";
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(played),
                           sweep.samples.begin()));
    EXPECT_EQ(
        std::vector<std::int16_t>(after.begin() + static_cast<std::ptrdiff_t>(played), after.end()),
        plot::sound::fadedTail(sweep, played / 2).samples);
}

}  // namespace

namespace {

TEST_F(ExploreTest, TheReasonForNoSoundIsAWholeSentenceBeforeExploringGoesOn) {
    struct Case {
        const char* reason;
        const char* said;
    };
    const Case cases[] = {
        {"Kein Ton: Der Tondienst antwortet nicht.",
         "Kein Ton: Der Tondienst antwortet nicht. Erkunden geht ohne Ton weiter."},
        // The sound server's own words end without a full stop.
        {"Kein Ton: Meldung des Tondienstes: Connection refused",
         "Kein Ton: Meldung des Tondienstes: Connection refused. Erkunden geht ohne Ton weiter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        destroyWindows();
        PlotState = {};
        createWindows();
        heard = std::make_shared<Heard>();
        heard->refusal = QString::fromUtf8(c.reason);
        listen();
        ASSERT_TRUE(windowtest::showActive(*MainProgram));
        drawParabola();
        told.clear();
        enter();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return laposition() == utf8(graphexplore::texts::kNoSoundShown); }));
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(told.back().name.contains(QString::fromUtf8(c.said)))
            << told.back().name.toStdString();
    }
}

}  // namespace
