// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: the window set, the main window's layout and menu,
// the function-key shortcuts, the end of the program and the default error report.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "WindowSet.h"
#include "plot/extended.h"
#include "plot/messages.h"
#include "plot/plotstate.h"
#include "plot/surface.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"
#include "windowset.h"

namespace {

using windowtest::ModalWatch;
using windowtest::showActive;
using windowtest::utf8;
using windowtest::WindowSetTest;

// One row per window, read by the tests that go through the whole set. The window is fetched
// through a function instead of being stored as a pointer, because destroyWindows() and
// createWindows() change the globals: a row asked after destruction yields null, and asked after
// creation it yields the new object.
struct WindowRow {
    const char* name;
    QWidget* (*window)();
    const char* caption;
    // For the main window this is the size of the central widget, without the menu bar; for the
    // other windows it is the size of the window itself.
    QSize clientSize;
};

// The order of the rows matters: WindowsAreCreatedInTheirFixedOrder takes it as the expected order
// of creation, so a row must not be moved merely for tidiness.
std::vector<WindowRow> windowTable() {
    return {
        {"MainProgram",
         []() -> QWidget* { return MainProgram; },
         "Kurvato v0.9b - Funktionsplotter für die Schule",
         {522, 434}},
        {"AboutBox", []() -> QWidget* { return AboutBox; }, "Info", {339, 215}},
        {"Hilfe", []() -> QWidget* { return Hilfe; }, "Hilfe", {372, 284}},
        {"anderefunktionen",
         []() -> QWidget* { return anderefunktionen; },
         "Andere Funktionen plotten",
         {206, 194}},
        {"anderefunktionen2",
         []() -> QWidget* { return anderefunktionen2; },
         "Sinus/Cosinus addieren",
         {189, 152}},
        {"anderepolynome", []() -> QWidget* { return anderepolynome; }, "Polynome", {233, 249}},
        {"optionen", []() -> QWidget* { return optionen; }, "Optionen", {188, 120}},
    };
}

using ShellTest = WindowSetTest;

TEST_F(ShellTest, SevenWindowsCreatedHiddenWithCaptionsSizesAndFrames) {
    for (const WindowRow& row : windowTable()) {
        QWidget* window = row.window();
        ASSERT_NE(window, nullptr) << row.name;
        EXPECT_TRUE(window->isWindow()) << row.name;
        EXPECT_FALSE(window->isVisible()) << row.name;
        EXPECT_EQ(window->windowTitle(), utf8(row.caption)) << row.name;
        // Equal minimum and maximum sizes are what makes a window fixed in size.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << row.name << " can be resized";
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << row.name;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << row.name;
        EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint) << row.name;
        if (window == MainProgram) {
            EXPECT_EQ(MainProgram->centralWidget()->size(), row.clientSize);
            // The type is masked out and compared as a whole. Qt::Dialog contains the Qt::Window
            // bit, so a plain bit test for Qt::Window would also succeed for a dialog.
            EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
            EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        } else {
            EXPECT_EQ(window->size(), row.clientSize) << row.name;
            EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << row.name;
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << row.name;
        }
    }
}

TEST_F(ShellTest, MainWindowCarriesTheMenuAboveItsClientArea) {
    const QWidget* client = MainProgram->centralWidget();
    EXPECT_EQ(client->y(), MainProgram->menuBar()->height());
    EXPECT_EQ(client->x(), 0);
    // The menu bar's height depends on the style and font, so it is measured and added to the 434
    // pixels of the client area rather than written as a fixed number.
    EXPECT_EQ(MainProgram->size(), QSize(522, 434 + MainProgram->menuBar()->height()));
}

// Posted events are delivered in the order they were posted, and every widget
// posts its polish request when it is constructed: the windows' requests
// therefore arrive in the order in which the windows were created.
class WindowCreationOrder : public QObject {
public:
    std::vector<QWidget*> windows;

protected:
    // Installed on the application object, the filter sees events when they are delivered, not
    // when they are posted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PolishRequest) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Child controls are polished too, and a popup menu owned by another widget even
            // counts as a window. Asking for a window without a parent keeps both out of the list.
            if (widget && widget->isWindow() && !widget->parentWidget()) windows.push_back(widget);
        }
        // False lets the event travel on to its receiver, so watching does not disturb the
        // polishing.
        return false;
    }
};

TEST_F(ShellTest, WindowsAreCreatedInTheirFixedOrder) {
    // The windows that exist at the start were created before the filter could be installed, so
    // the set is built a second time under observation.
    destroyWindows();
    WindowCreationOrder order;
    qApp->installEventFilter(&order);
    createWindows();
    // The requests are still queued when createWindows() returns. They must be delivered before
    // the filter is removed, or the list would stay empty.
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&order);
    std::vector<QWidget*> expected;
    // The pointers are read only now, because the windows created above are new objects.
    for (const WindowRow& row : windowTable()) expected.push_back(row.window());
    EXPECT_EQ(order.windows, expected);
}

TEST_F(ShellTest, DestroyingTheWindowsClearsEveryReference) {
    destroyWindows();
    for (const WindowRow& row : windowTable()) EXPECT_EQ(row.window(), nullptr) << row.name;
    // Puts the window set back, so that the test ends with windows in place as it began.
    createWindows();
}

TEST_F(ShellTest, CreationSetsOnlyTheHelperPointCount) {
    EXPECT_EQ(PlotState.hilfspunkte, 20);
    // With the helper point count set back to 0, the copy must equal a default-constructed state.
    // A further value set during creation would show up here, provided the type's comparison
    // covers it.
    plot::TPlotState others = PlotState;
    others.hilfspunkte = 0;
    EXPECT_EQ(others, plot::TPlotState{});
}

using windowtest::captionOf;
using windowtest::LayoutRow;
using windowtest::Sizing;

// The main window's layout table; a row without a parent stands in the client area.
const LayoutRow kControls[] = {
    {"ksystempanel", nullptr, {10, 10, 340, 340}, ""},
    {"ksystem", "ksystempanel", {20, 20, 301, 301}, ""},
    {"Koordinatensystem", nullptr, {370, 10, 140, 130}, "Koordinatensystem"},
    {"Label1", "Koordinatensystem", {10, 20, 28, 17}, "xmin:"},
    {"Label2", "Koordinatensystem", {80, 20, 27, 13}, "xmax:", nullptr, Sizing::ToText},
    {"Label3", "Koordinatensystem", {10, 70, 21, 13}, "ymin"},
    {"Label4", "Koordinatensystem", {80, 70, 28, 13}, "ymax"},
    {"edxmin", "Koordinatensystem", {10, 40, 50, 21}, "-10"},
    {"edxmax", "Koordinatensystem", {80, 40, 50, 21}, "10"},
    {"edymin", "Koordinatensystem", {9, 90, 50, 21}, "-10"},
    {"edymax", "Koordinatensystem", {80, 90, 50, 21}, "10"},
    {"GroupBox1", nullptr, {370, 155, 140, 195}, "Funktion"},
    {"Label5", "GroupBox1", {10, 20, 17, 13}, "x^5", nullptr, Sizing::ToText},
    {"Label6", "GroupBox1", {80, 20, 17, 13}, "x^4", nullptr, Sizing::ToText},
    {"Label7", "GroupBox1", {10, 70, 17, 13}, "x^3", nullptr, Sizing::ToText},
    {"Label8", "GroupBox1", {80, 70, 17, 13}, "x^2", nullptr, Sizing::ToText},
    {"Label9", "GroupBox1", {14, 120, 5, 13}, "x", nullptr, Sizing::ToText},
    {"Label10", "GroupBox1", {80, 120, 6, 13}, "a", nullptr, Sizing::ToText},
    {"spx5", "GroupBox1", {10, 40, 50, 22}, "0"},
    {"spx4", "GroupBox1", {80, 40, 50, 22}, "0"},
    {"spx3", "GroupBox1", {10, 90, 50, 22}, "0"},
    {"spx2", "GroupBox1", {80, 90, 50, 22}, "0"},
    {"spx", "GroupBox1", {10, 140, 50, 22}, "0"},
    {"spa", "GroupBox1", {80, 140, 50, 22}, "0"},
    {"Button1", nullptr, {370, 360, 140, 25}, "&Berechnen"},
    {"Button2", nullptr, {370, 395, 140, 25}, "&Hilfspunkte einblenden"},
    {"Label11", nullptr, {10, 365, 47, 17}, "Funktion:"},
    {"Lafunktion", nullptr, {70, 365, 275, 17}, ""},
    {"Label12", nullptr, {10, 395, 40, 17}, "Position:"},
    {"Laposition", nullptr, {70, 395, 275, 17}, ""},
};

// The search by object name goes through all levels, so controls inside the group boxes and the
// panel are found as well. An unknown name gives null, which callers have to check.
QWidget* control(const char* name) {
    return MainProgram->findChild<QWidget*>(QString::fromLatin1(name));
}

TEST_F(ShellTest, MainWindowLayoutTable) {
    windowtest::expectLayout(*MainProgram, kControls);
}

TEST_F(ShellTest, EveryCaptionFitsItsControl) {
    for (const LayoutRow& row : kControls) {
        SCOPED_TRACE(row.name);
        const QWidget* widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        const QFontMetrics metrics(widget->font());
        QString shown = captionOf(widget);
        // The ampersand only marks the access letter and takes no room of its own: "&Berechnen" is
        // measured as "Berechnen".
        shown.remove(u'&');
        // A label may use its full width, while other controls keep 10 pixels back for frame and
        // margins. Button1, 140 wide, thus has room for 130 pixels of text, and edxmin, 50 wide,
        // for 40.
        const int room =
            qobject_cast<const QLabel*>(widget) ? widget->width() : widget->width() - 10;
        EXPECT_LE(metrics.horizontalAdvance(shown), room);
        EXPECT_LE(metrics.height(), widget->height());
    }
}

TEST_F(ShellTest, StartStateOfTheControls) {
    EXPECT_FALSE(MainProgram->Button2->isEnabled());
    EXPECT_TRUE(MainProgram->Button1->isEnabled());
    EXPECT_EQ(MainProgram->ksystem->cursor().shape(), Qt::CrossCursor);
    for (const toolkit::SpinEdit* spin : {MainProgram->spx5, MainProgram->spx4, MainProgram->spx3,
                                          MainProgram->spx2, MainProgram->spx, MainProgram->spa}) {
        EXPECT_EQ(spin->value(), 0) << spin->objectName().toStdString();
    }
    // Qt returns -1 as the pixel size of a font that was set in points, so these checks also
    // require that the fonts are set in pixels.
    EXPECT_EQ(MainProgram->font().pixelSize(), 11);
    EXPECT_EQ(MainProgram->Lafunktion->font().pixelSize(), 11);
    EXPECT_FALSE(MainProgram->windowIcon().isNull());
    EXPECT_EQ(MainProgram->Prog1->font().pixelSize(), 11);
    EXPECT_EQ(MainProgram->Hilfe1->font().pixelSize(), 11);
}

// Maps the keyboard focus to one of the candidates. A compound control can hand the focus to an
// inner child, so a candidate also counts as focused when it is an ancestor of the focus widget.
// If none matches, the real focus widget is returned, which makes the comparison in the caller
// fail and show it.
QWidget* focusedControl(const std::vector<QWidget*>& candidates) {
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* candidate : candidates) {
        if (candidate == focus || candidate->isAncestorOf(focus)) return candidate;
    }
    return focus;
}

TEST_F(ShellTest, TabOrderFollowsTheTableWithinEachParent) {
    TMainProgram& w = *MainProgram;
    // Button2 starts disabled, and Tab passes over disabled controls. Without this line the last
    // step of the chain could not be reached.
    w.Button2->setEnabled(true);
    const std::vector<QWidget*> order = {w.edxmin, w.edxmax, w.edymin,  w.edymax,
                                         w.spx5,   w.spx4,   w.spx3,    w.spx2,
                                         w.spx,    w.spa,    w.Button1, w.Button2};
    ASSERT_TRUE(showActive(w));
    w.edxmin->setFocus();
    // There are 12 controls but 13 checks: at i = 12 the index 12 % 12 is 0, so the last check
    // proves that Tab leads from Button2 back to edxmin.
    for (std::size_t i = 0; i <= order.size(); ++i) {
        EXPECT_EQ(focusedControl(order), order[i % order.size()]) << "step " << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// The counterpart of the full tab order: with Button2 left in its disabled start state, Button1 is
// followed directly by edxmin.
TEST_F(ShellTest, DisabledButton2IsLeftOutOfTheTabChain) {
    TMainProgram& w = *MainProgram;
    ASSERT_TRUE(showActive(w));
    w.spa->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Button1);
    QTest::keyClick(w.Button1, Qt::Key_Tab);
    EXPECT_EQ(focusedControl({w.edxmin}), w.edxmin);
}

struct MenuRow {
    // A pointer to member, applied to MainProgram only when the row is checked, so the table
    // itself holds no pointer to an action.
    QAction* TMainProgram::*item;
    const char* name;
    const char* caption;
    // An empty sequence stands for an item without a shortcut, as with Beenden1.
    QKeySequence shortcut;
};

TEST_F(ShellTest, MenuTreeWithAccessLettersAndShortcuts) {
    const QList<QAction*> top = MainProgram->MainMenu1->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->menu(), MainProgram->Prog1);
    EXPECT_EQ(top[1]->menu(), MainProgram->Hilfe1);
    EXPECT_EQ(MainProgram->Prog1->title(), utf8("&Programm"));
    EXPECT_EQ(MainProgram->Hilfe1->title(), utf8("&?"));
    EXPECT_EQ(MainProgram->Prog1->objectName(), utf8("Prog1"));
    EXPECT_EQ(MainProgram->Hilfe1->objectName(), utf8("Hilfe1"));

    const MenuRow program[] = {
        {&TMainProgram::Optionen1, "Optionen1", "&Optionen", Qt::Key_F10},
        {&TMainProgram::AndereFunktionenplotten1, "AndereFunktionenplotten1",
         "&Andere Funktionen plotten", Qt::Key_F2},
        {&TMainProgram::SinusCosinusaddieren1, "SinusCosinusaddieren1", "&Sinus/Cosinus addieren",
         Qt::Key_F3},
        {&TMainProgram::AnderePolynomeplotten1, "AnderePolynomeplotten1",
         "Andere &Polynome plotten", Qt::Key_F4},
        {&TMainProgram::Beenden1, "Beenden1", "&Beenden", QKeySequence()},
    };
    const MenuRow help[] = {
        {&TMainProgram::Hilfe2, "Hilfe2", "&Hilfe", Qt::Key_F1},
        {&TMainProgram::Info1, "Info1", "&Info", Qt::Key_F12},
    };
    // The rows are taken by reference to the array, which keeps its length known to std::size. The
    // two tables differ in length, hence the generic parameter.
    const auto check = [](const QMenu* menu, const auto& rows) {
        const QList<QAction*> items = menu->actions();
        // Comparing the counts first keeps the index below in range. A failure here leaves only
        // the lambda, so the other menu is still checked.
        ASSERT_EQ(static_cast<std::size_t>(items.size()), std::size(rows));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const MenuRow& row = rows[i];
            SCOPED_TRACE(row.name);
            const QAction* item = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item, MainProgram->*row.item);
            EXPECT_EQ(item->objectName(), utf8(row.name));
            EXPECT_EQ(item->text(), utf8(row.caption));
            EXPECT_EQ(item->shortcut(), row.shortcut);
            if (!row.shortcut.isEmpty()) {
                // The application-wide context is what lets a key act while one of the modeless
                // dialogs is active; the default context would tie it to the action's own window.
                EXPECT_EQ(item->shortcutContext(), Qt::ApplicationShortcut);
                // The native text is the form shown to the user. Comparing it with the portable
                // form makes sure that the platform does not display the key under another name.
                EXPECT_EQ(item->shortcut().toString(QKeySequence::NativeText),
                          row.shortcut.toString());
            }
        }
    };
    check(MainProgram->Prog1, program);
    check(MainProgram->Hilfe1, help);
}

struct KeyRow {
    Qt::Key key;
    const char* target;
    QWidget* (*window)();
    // Chooses the expectation in expectKeyOpens and sorts the rows in the tests below: modal rows
    // are expected to be closed again when the key press returns, modeless ones to stay open.
    bool modal;
};

const KeyRow kKeys[] = {
    {Qt::Key_F1, "Hilfe", []() -> QWidget* { return Hilfe; }, true},
    {Qt::Key_F2, "anderefunktionen", []() -> QWidget* { return anderefunktionen; }, false},
    {Qt::Key_F3, "anderefunktionen2", []() -> QWidget* { return anderefunktionen2; }, false},
    {Qt::Key_F4, "anderepolynome", []() -> QWidget* { return anderepolynome; }, false},
    {Qt::Key_F10, "optionen", []() -> QWidget* { return optionen; }, true},
    {Qt::Key_F12, "AboutBox", []() -> QWidget* { return AboutBox; }, true},
};

// Presses `key` in the active window and checks that it opens the row's window.
void expectKeyOpens(const KeyRow& row) {
    QWidget* window = row.window();
    QWidget* modalSeen = nullptr;
    // The watch must exist before the key is pressed. A modal window runs its own event loop
    // inside keyClick, so nothing after that call can look at the window while it is open.
    ModalWatch watch([&](QWidget& modal) { modalSeen = &modal; });
    QTest::keyClick(QApplication::activeWindow(), row.key);
    if (row.modal) {
        EXPECT_EQ(modalSeen, window);
        // By the time keyClick returns, the modal window has been seen by the watch and must be
        // hidden again.
        EXPECT_FALSE(window->isVisible());
    } else {
        EXPECT_EQ(watch.seen(), 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // Closed here so that the dialog is hidden again before the next key is tried.
        window->close();
    }
}

TEST_F(ShellTest, ShortcutsActFromTheMainWindow) {
    for (const KeyRow& row : kKeys) {
        SCOPED_TRACE(row.target);
        // Repeated for each key, because the previous one may have moved the activation to another
        // window.
        ASSERT_TRUE(showActive(*MainProgram));
        expectKeyOpens(row);
    }
}

// Tries each of the three modeless dialogs as the active window with the five keys that belong to
// other windows, 15 combinations in all.
TEST_F(ShellTest, ShortcutsActFromAnActiveModelessDialog) {
    for (const KeyRow& dialogRow : kKeys) {
        if (dialogRow.modal) continue;
        QWidget* dialog = dialogRow.window();
        for (const KeyRow& row : kKeys) {
            // The dialog's own key is left out: it is already visible, so the press could not
            // prove that it opened anything.
            if (row.window() == dialog) continue;
            SCOPED_TRACE(std::string(dialogRow.target) + " active, key for " + row.target);
            MainProgram->show();
            ASSERT_TRUE(showActive(*dialog));
            expectKeyOpens(row);
            dialog->close();
        }
    }
}

TEST_F(ShellTest, ShortcutsDoNothingWhileAModalWindowIsOpen) {
    for (const KeyRow& modalRow : kKeys) {
        if (!modalRow.modal) continue;
        SCOPED_TRACE(modalRow.target);
        ASSERT_TRUE(showActive(*MainProgram));
        std::vector<QWidget*> opened;
        // The callback runs while the modal window is open, and this is the only moment at which
        // the keys can be tried. All six are sent, the modal window's own key included.
        ModalWatch watch([&](QWidget& modal) {
            for (const KeyRow& row : kKeys) {
                QTest::keyClick(&modal, row.key);
                // Lets pending events run first, so that a window opened with a delay would
                // already be visible when the visibility is checked.
                QCoreApplication::processEvents();
                for (const KeyRow& other : kKeys) {
                    if (other.window() != &modal && other.window()->isVisible())
                        opened.push_back(other.window());
                }
            }
        });
        QTest::keyClick(MainProgram, modalRow.key);
        // Still one after all the key presses: none of them led to a second modal window.
        EXPECT_EQ(watch.seen(), 1);
        EXPECT_TRUE(opened.empty());
    }
}

// A popup menu open in a modal window (the edit's context menu, opened by the Menu key
// or a right click) takes the keys: the main window's keys still do nothing.
TEST_F(ShellTest, ShortcutsDoNothingWhileAModalWindowShowsAPopupMenu) {
    struct Key {
        const char* name;
        QKeyCombination key;
    };
    const Key keys[] = {
        {"F1", Qt::Key_F1},
        {"F2", Qt::Key_F2},
        {"F3", Qt::Key_F3},
        {"F4", Qt::Key_F4},
        {"F10", Qt::Key_F10},
        {"F12", Qt::Key_F12},
        {"Ctrl+S", Qt::CTRL | Qt::Key_S},
        {"Ctrl+P", Qt::CTRL | Qt::Key_P},
        {"Ctrl+T", Qt::CTRL | Qt::Key_T},
        {"Ctrl+Shift+C", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    };
    const QString untouched = QStringLiteral("nichts kopiert");
    for (const KeyRow& modalRow : kKeys) {
        if (!modalRow.modal) continue;
        SCOPED_TRACE(modalRow.target);
        ASSERT_TRUE(showActive(*MainProgram));
        QWidget* first = nullptr;
        std::vector<std::string> acted;
        ModalWatch watch([&](QWidget& modal) {
            first = &modal;
            // A window that a key opens over the modal one, closed again so that the
            // test goes on.
            QTimer closer;
            closer.setInterval(5);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget* top = QApplication::activeModalWidget();
                if (top == nullptr || top == &modal) return;
                acted.push_back("opened " + top->objectName().toStdString());
                top->close();
            });
            closer.start();
            QMenu popup(&modal);
            popup.addAction(QStringLiteral("Rückgängig"));
            for (const Key& k : keys) {
                SCOPED_TRACE(k.name);
                QGuiApplication::clipboard()->setText(untouched);
                popup.popup(modal.mapToGlobal(QPoint(10, 10)));
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget(); }));
                QTest::keyClick(QApplication::activePopupWidget(), k.key.key(),
                                k.key.keyboardModifiers());
                QCoreApplication::processEvents();
                for (QWidget* other : QApplication::topLevelWidgets()) {
                    if (other == &modal || other == MainProgram || other == &popup) continue;
                    if (other->isVisible())
                        acted.push_back(std::string(k.name) + " showed " +
                                        other->objectName().toStdString());
                }
                if (QGuiApplication::clipboard()->text() != untouched)
                    acted.push_back(std::string(k.name) + " copied");
                popup.close();
            }
        });
        QTest::keyClick(MainProgram, modalRow.key);
        EXPECT_EQ(first, modalRow.window());
        EXPECT_EQ(watch.seen(), 1);
        std::string said;
        for (const std::string& what : acted) said += what + "; ";
        EXPECT_EQ(said, "");
    }
}

TEST_F(ShellTest, SecondF2OnlyBringsTheDialogToTheFront) {
    ASSERT_TRUE(showActive(*MainProgram));
    QTest::keyClick(MainProgram, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(anderefunktionen));
    const QPoint place = anderefunktionen->pos();
    ASSERT_TRUE(showActive(*MainProgram));
    QTest::keyClick(MainProgram, Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitForWindowActive(anderefunktionen));
    EXPECT_EQ(anderefunktionen->pos(), place);
    int instances = 0;
    // The list of top-level widgets also holds hidden ones, so a second instance would be counted
    // even if it were not on the screen.
    for (const QWidget* window : QApplication::topLevelWidgets())
        instances += qobject_cast<const Tanderefunktionen*>(window) != nullptr;
    EXPECT_EQ(instances, 1);
}

TEST_F(ShellTest, ClosedDialogReopensWhereItWas) {
    for (const KeyRow& row : kKeys) {
        if (row.modal) continue;
        SCOPED_TRACE(row.target);
        QWidget* dialog = row.window();
        ASSERT_TRUE(showActive(*MainProgram));
        QTest::keyClick(MainProgram, row.key);
        ASSERT_TRUE(dialog->isVisible());
        // An arbitrary step away from the place where the dialog opened. If reopening placed the
        // dialog afresh, the position below would differ.
        const QPoint moved = dialog->pos() + QPoint(-37, 23);
        dialog->move(moved);
        dialog->close();
        ASSERT_FALSE(dialog->isVisible());
        QTest::keyClick(MainProgram, row.key);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->pos(), moved);
        dialog->close();
    }
}

// A window manager may minimise a dialog through a button the dialog never asked for
// (openbox offers one on every dialog): the dialog comes back where it was. The main
// window has a minimise button and stays minimised.
TEST_F(ShellTest, OnlyTheMainWindowStaysMinimised) {
    for (const WindowRow& row : windowTable()) {
        SCOPED_TRACE(row.name);
        QWidget* window = row.window();
        const bool isMain = window == MainProgram;
        ASSERT_TRUE(showActive(*window));
        const QPoint place = window->pos();
        // Adds the minimised bit to the present state, as a window manager would, without dropping
        // other state bits.
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        // The dialog is restored through the event loop, not within setWindowState, so the loop
        // needs some time before the result can be judged.
        QTest::qWait(50);
        EXPECT_EQ(window->isMinimized(), isMain);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), place);
        // The main window is still minimised at this point. Its state is reset before hiding, so
        // that it does not carry over to the next showing.
        window->setWindowState(Qt::WindowNoState);
        window->hide();
    }
}

TEST_F(ShellTest, ADialogClosedWhileMinimisedStaysClosed) {
    ASSERT_TRUE(showActive(*anderefunktionen));
    anderefunktionen->setWindowState(Qt::WindowMinimized);
    // No event is processed between minimising and closing, so the restoring of the dialog may
    // still be pending here. The wait that follows gives it the chance to run, and it must not
    // bring the closed dialog back.
    anderefunktionen->close();
    QTest::qWait(50);
    EXPECT_FALSE(anderefunktionen->isVisible());
}

// Once an application's event loop has been told to end, no event loop of this
// process runs again (each would return at once). So the end of the program is
// tried in a child process, which reports by its exit status: 0 when the loop
// ended by itself and every window is hidden.
[[noreturn]] void exitWhenTheLoopEnds(void (*end)(), const std::vector<QWidget*>& open) {
    MainProgram->show();
    for (QWidget* window : open) window->show();
    bool stoppedFromOutside = false;
    // The action runs from a timer because it must happen inside the running loop: a request to
    // quit made before exec() would have no effect.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, end);
    // Keeps a loop that never ends from blocking the test run. After 5000 ms it is stopped by
    // force, and the flag, not the return value of exec(), tells this case from a regular end.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&stoppedFromOutside] {
        stoppedFromOutside = true;
        QCoreApplication::exit(1);
    });
    start.start(0);
    deadline.start(5000);
    QApplication::exec();
    if (stoppedFromOutside) {
        std::fprintf(stderr, "the event loop did not end\n");
        // Leaves the process at once, without destructors or exit handlers, so that nothing in the
        // teardown can change the status. Status 1 means that the loop had to be stopped, 2 that a
        // window was still visible.
        std::_Exit(1);
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            std::fprintf(stderr, "still visible: %s\n", qPrintable(window->windowTitle()));
            std::_Exit(2);
        }
    }
    std::_Exit(0);
}

using ShellDeathTest = WindowSetTest;

TEST_F(ShellDeathTest, BeendenAndTheCloseButtonEndTheProgramAlsoWithModelessDialogsOpen) {
    // In this style the child process starts the test program anew and runs this test up to the
    // death statement, instead of going on from a bare fork. That matters for a GUI program, which
    // may already have other threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* how;
        // A plain function pointer, as exitWhenTheLoopEnds expects; the lambdas below convert to
        // it because they capture nothing.
        void (*end)();
    };
    const Case cases[] = {
        {"Beenden", [] { MainProgram->Beenden1->trigger(); }},
        {"close button", [] { MainProgram->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EXIT(exitWhenTheLoopEnds(c.end, {}), testing::ExitedWithCode(0), "");
        // The harder case: with three more windows visible, closing the main window is not closing
        // the last one, so Qt's usual quit after the last window would not come by itself.
        EXPECT_EXIT(
            exitWhenTheLoopEnds(c.end, {anderefunktionen, anderefunktionen2, anderepolynome}),
            testing::ExitedWithCode(0), "");
    }
}

// Holds copies of what the box showed, since the box is gone by the time the test compares the
// values.
struct ReportSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The number of all buttons. Together with standardButtons it rules out an additional button
    // that is not a standard one.
    int buttons = 0;
    QMessageBox::StandardButtons standardButtons;
};

// Records the report box's caption, text, icon and buttons, then presses its OK button.
std::function<void(QWidget&)> recordingReports(std::vector<ReportSeen>& reports) {
    // The vector is captured by reference and must outlive the returned function. The tests
    // declare it before the ModalWatch, so the watch is destroyed first.
    return [&reports](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        reports.push_back({box->windowTitle(), box->text(), box->icon(),
                           static_cast<int>(box->buttons().size()), box->standardButtons()});
        // The click closes the box and so ends its event loop, letting the code that raised the
        // report continue.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
}

void divideByZero() {
    // The division is expected to throw. The line after it is reached only if it does not, and
    // then marks the test as failed with the value obtained.
    const plot::Ext quotient = plot::Ext(1) / plot::Ext(0);
    ADD_FAILURE() << "no failure: " << static_cast<double>(quotient.value());
}

void expectDivisionByZeroReports(const std::vector<ReportSeen>& reports, std::size_t count) {
    ASSERT_EQ(reports.size(), count);
    for (const ReportSeen& report : reports) {
        EXPECT_EQ(report.caption, utf8("Kurvato v0.9b"));
        EXPECT_EQ(report.text, utf8("Gleitkommadivision durch Null."));
        EXPECT_EQ(report.icon, QMessageBox::Critical);
        EXPECT_EQ(report.buttons, 1);
        EXPECT_EQ(report.standardButtons, QMessageBox::Ok);
    }
}

// The failure leaves its slot, the timer's event handler and the application's
// event dispatch; the application object reports it and the loop goes on.
TEST_F(ShellTest, FailureEscapingAnEventHandlerIsReportedAndTheProgramGoesOn) {
    QTimer timer;
    int runs = 0;
    QObject::connect(&timer, &QTimer::timeout, [&runs, &timer] {
        // The timer has to be stopped before the division, because the exception leaves the lambda
        // there. The first run throws with the timer still active, the second stops it and throws
        // again, which gives exactly two reports.
        if (++runs == 2) timer.stop();
        divideByZero();
    });
    int afterwards = 0;
    QTimer later;
    QObject::connect(&later, &QTimer::timeout, [&afterwards] { ++afterwards; });
    std::vector<ReportSeen> reports;
    ModalWatch watch(recordingReports(reports));
    timer.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports.size() == 2; }));
    // Started only after both reports have arrived, so a tick of this timer proves that the loop
    // still delivers events after the failures.
    later.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return afterwards > 0; }));
    EXPECT_EQ(runs, 2);
    expectDivisionByZeroReports(reports, 2);
}

TEST_F(ShellTest, ReportingFailuresShowsTheSameReportInsideAHandler) {
    QPushButton thrower(utf8("Teilen"));
    int clicks = 0;
    QObject::connect(&thrower, &QPushButton::clicked, [&clicks] {
        ++clicks;
        // Here the failure is caught within the slot and does not pass through Qt's event
        // dispatch. The report must nevertheless match the one made by the application object.
        toolkit::reportingFailures(divideByZero);
    });
    thrower.show();
    std::vector<ReportSeen> reports;
    ModalWatch watch(recordingReports(reports));
    QTest::mouseClick(&thrower, Qt::LeftButton);
    QTest::mouseClick(&thrower, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    expectDivisionByZeroReports(reports, 2);
}

// A full stop is added to a message that ends without punctuation: "Gleitkommaüberlauf" gains one,
// while "Schon zu Ende." and "Halt!" stay as they are. An empty message stays empty instead of
// becoming a lone full stop.
TEST_F(ShellTest, ReportTextFollowsTheFullStopRuleForAnyMessage) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Schon zu Ende.", "Schon zu Ende."},
        {"Halt!", "Halt!"},
        {"", ""},
    };
    std::vector<ReportSeen> reports;
    ModalWatch watch(recordingReports(reports));
    for (const Case& c : cases) {
        const std::size_t before = reports.size();
        QTimer::singleShot(0, [&c] { throw std::runtime_error(c.message); });
        // Each report is awaited before the next message is thrown, which keeps the reports in the
        // order of the cases, so that they can be compared by index below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reports.size() > before; })) << c.message;
    }
    // Guards the indexing that follows in case one of the waits ran out of time.
    ASSERT_EQ(reports.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reports[i].text, utf8(cases[i].shown)) << cases[i].message;
}

// The main window's shared drawing operations, as the dialogs and the main
// polynomial use them.
using MainProgramOperations = WindowSetTest;

// Reads a pixel from what the widget actually paints, whereas surface() gives the stored drawing.
// The image starts transparent, so a spot the widget leaves unpainted cannot pass for an opaque
// black or white.
QRgb shownPixel(QWidget& view, int x, int y) {
    QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    view.render(&picture);
    return picture.pixel(x, y);
}

// Rendered pixels carry a full alpha byte in front of the colour. They are compared with these
// values, and pixels of surface() with the plot constants.
constexpr QRgb kShownBlack = 0xFF000000u;
constexpr QRgb kShownWhite = 0xFFFFFFFFu;

TEST_F(MainProgramOperations, SurfaceShowsThePanelFaceBeforeTheFirstDrawing) {
    const QRgb face = MainProgram->palette().color(QPalette::Button).rgb();
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 0, 0), face);
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 150, 150), face);
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 300, 300), face);
}

TEST_F(MainProgramOperations, InitDrawsTheAxesOfTheBoundEdits) {
    MainProgram->Lafunktion->setText(utf8("bleibt"));
    MainProgram->init();
    EXPECT_EQ(PlotState.bereit, plot::kBereit);
    // The bounds run from -10 to 10 and the surface is 301 pixels wide, so 300 steps over 20 units
    // give 15 pixels per unit. The zero line then lies 10 * 15 = 150 pixels from the edge.
    EXPECT_EQ(PlotState.xfaktor, plot::Ext(15));
    EXPECT_EQ(PlotState.ynull, plot::Ext(150));
    EXPECT_EQ(MainProgram->Lafunktion->text(), utf8("bleibt"));
    // Row 150 is the x axis, so (10, 150) is black, while (10, 10) lies off both axes and keeps
    // the white background.
    EXPECT_EQ(MainProgram->surface().pixel(10, 150), plot::kBlack);
    EXPECT_EQ(MainProgram->surface().pixel(10, 10), plot::kWhite);
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 10, 150), kShownBlack);
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 10, 10), kShownWhite);
}

TEST_F(MainProgramOperations, InitReportsUnusableBoundsInLafunktion) {
    struct Case {
        const char* xmin;
        const char* xmax;
        const char* ymin;
        const char* ymax;
    };
    // In turn: a bound that is no number, an interval of no width, an empty field, and bounds in
    // reverse order.
    const Case cases[] = {
        {"abc", "10", "-10", "10"},
        {"5", "5", "-10", "10"},
        {"-10", "10", "-10", ""},
        {"-10", "10", "10", "-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xmin) + " " + c.xmax + " " + c.ymin + " " + c.ymax);
        // Cleared for each case, so that the message of the case before cannot satisfy the check.
        MainProgram->Lafunktion->clear();
        MainProgram->edxmin->setText(utf8(c.xmin));
        MainProgram->edxmax->setText(utf8(c.xmax));
        MainProgram->edymin->setText(utf8(c.ymin));
        MainProgram->edymax->setText(utf8(c.ymax));
        MainProgram->init();
        EXPECT_EQ(MainProgram->Lafunktion->text(), utf8(plot::messages::kInvalidBounds));
        // The x axis would run through this pixel with valid bounds. White shows that the surface
        // was cleared but no axes were drawn.
        EXPECT_EQ(MainProgram->surface().pixel(10, 150), plot::kWhite);
        EXPECT_EQ(shownPixel(*MainProgram->ksystem, 10, 150), kShownWhite);
    }
}

TEST_F(MainProgramOperations, PlotColoursTheMappedPixel) {
    MainProgram->init();
    MainProgram->plot(plot::Ext(0), plot::Ext(0), plot::kBlue);
    // With 15 pixels per unit, x = 10 lands on 150 + 150 = 300 and y = 10 on 150 - 150 = 0, since
    // rows count downwards. This is the top right corner, the last column that still belongs to
    // the surface.
    MainProgram->plot(plot::Ext(10), plot::Ext(10), plot::kBlue);
    EXPECT_EQ(MainProgram->surface().pixel(150, 150), plot::kBlue);
    EXPECT_EQ(MainProgram->surface().pixel(300, 0), plot::kBlue);
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 150, 150), 0xFF0000FFu);
}

TEST_F(MainProgramOperations, PlotkurveDrawsTheCurveAndShowsIt) {
    MainProgram->init();
    MainProgram->plotkurve([](plot::Ext) { return plot::Ext(5); });
    // The constant 5 lies 5 * 15 = 75 pixels above the zero line, in row 150 - 75 = 75. Column 10
    // is away from the y axis, so the black pixel comes from the curve.
    EXPECT_EQ(MainProgram->surface().pixel(10, 75), plot::kBlack);
    EXPECT_EQ(shownPixel(*MainProgram->ksystem, 10, 75), kShownBlack);
    EXPECT_TRUE(MainProgram->Lafunktion->text().isEmpty());
}

TEST_F(MainProgramOperations, PlotkurveWithBoundsOutOfOrderReportsThemAndDrawsNothing) {
    // Both x bounds are now -10, which leaves an interval of no width.
    MainProgram->edxmax->setText(utf8("-10"));
    MainProgram->init();
    // init() has already written the message for these bounds. Clearing it shows that plotkurve
    // reports them on its own account.
    MainProgram->Lafunktion->clear();
    MainProgram->plotkurve([](plot::Ext) { return plot::Ext(5); });
    EXPECT_EQ(MainProgram->Lafunktion->text(), utf8(plot::messages::kInvalidBounds));
    EXPECT_EQ(MainProgram->surface().pixel(10, 75), plot::kWhite);
}

TEST_F(MainProgramOperations, PlotkurvePassesAFailureToItsCallerWithNothingDrawn) {
    MainProgram->init();
    // x - x is 0 for any finite x, so the function fails at whichever point is evaluated first.
    // The exception must reach the caller, and the empty Lafunktion below shows that plotkurve
    // does not report it there itself.
    EXPECT_THROW(MainProgram->plotkurve([](plot::Ext x) { return plot::Ext(5) / (x - x); }),
                 plot::ArithmeticError);
    EXPECT_EQ(MainProgram->surface().pixel(10, 75), plot::kWhite);
    EXPECT_TRUE(MainProgram->Lafunktion->text().isEmpty());
}

}  // namespace
