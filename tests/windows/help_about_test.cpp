// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QtEndian>
#include <cstddef>

#include "Unit2.h"
#include "Unit3.h"
#include "plot/messages.h"
#include "toolkit/text.h"

namespace {

using toolkit::fromUtf8;

// Waits until the window is exposed, since layout, grabbed pixels and scroll ranges are only
// meaningful then. It returns false when the wait times out, so the callers assert on it.
bool showAndWait(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// --- Help window -------------------------------------------------------------------------

class HelpWindow : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so scroll position and text never carry over.
    // `window` must be declared before `memo`, which refers to a control inside it.
    THilfe window;
    QPlainTextEdit& memo = *window.Memo1;
};

TEST_F(HelpWindow, MemoHoldsTheHelpTextLineForLine) {
    const QTextDocument& document = *memo.document();
    // Fatal, because the loop indexes kHelpLines by block number and would run past its end if the
    // memo held more blocks.
    ASSERT_EQ(document.blockCount(), static_cast<int>(plot::messages::kHelpLines.size()));
    for (int i = 0; i < document.blockCount(); ++i) {
        // A block is a line of the text as written, however many rows it wraps to, so the
        // comparison does not depend on the memo's width.
        EXPECT_EQ(document.findBlockByNumber(i).text(),
                  fromUtf8(plot::messages::kHelpLines[static_cast<std::size_t>(i)]))
            << "line " << i + 1;
    }
}

TEST_F(HelpWindow, WindowAndMemoHaveTheirPlaceAndLook) {
    ASSERT_TRUE(showAndWait(window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hilfe"));
    EXPECT_EQ(window.size(), QSize(372, 284));
    EXPECT_EQ(memo.geometry(), QRect(10, 10, 350, 263));
    EXPECT_EQ(memo.font(), window.font());
    EXPECT_EQ(memo.accessibleName(), QStringLiteral("Hilfetext"));
    EXPECT_TRUE(memo.hasFocus()) << "the memo is the window's only control";

    // Line 1 ("Hilfe:") is short: the rest of its row shows the memo's background.
    const QImage shown = memo.viewport()->grab().toImage();
    // Three pixels in from the right and three down from the top: in the first row, but well past
    // the end of its short text.
    const QColor background = shown.pixelColor(shown.width() - 3, 3);
    // The memo has to blend into the window instead of showing the usual background of an edit
    // field. Both palette roles must name that same colour.
    EXPECT_EQ(background, window.palette().color(QPalette::Window));
    EXPECT_EQ(background, window.palette().color(QPalette::Button));
}

TEST_F(HelpWindow, FirstShowingStartsAtLineOne) {
    ASSERT_TRUE(showAndWait(window));
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo.cursorForPosition(QPoint(2, 2)).blockNumber(), 0);
    // If the whole text fitted, the scroll value would be 0 in any case and the first check would
    // prove nothing.
    EXPECT_GT(memo.verticalScrollBar()->maximum(), 0) << "the rest is reached by scrolling";
}

TEST_F(HelpWindow, KeepsItsScrollPositionFromOneShowingToTheNext) {
    ASSERT_TRUE(showAndWait(window));
    QScrollBar& bar = *memo.verticalScrollBar();
    const int middle = bar.maximum() / 2;
    // A middle of 0 could not be told from a window that jumps back to the start when shown again.
    ASSERT_GT(middle, 0);
    bar.setValue(middle);
    window.hide();
    ASSERT_TRUE(showAndWait(window));
    EXPECT_EQ(bar.value(), middle);
}

TEST_F(HelpWindow, TypedKeysChangeNothing) {
    ASSERT_TRUE(showAndWait(window));
    // With an empty clipboard, Ctrl+V would change nothing even in a memo that can be edited.
    QApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    const QString before = memo.toPlainText();

    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The order matters, because the keys act on one memo in turn: "select all" makes the
    // selection that the cut, the delete and the typed letter then try to remove.
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier},
        {"space", Qt::Key_Space, Qt::NoModifier},
        {"return", Qt::Key_Return, Qt::NoModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"paste", Qt::Key_V, Qt::ControlModifier},
        {"select all", Qt::Key_A, Qt::ControlModifier},
        {"cut the selection", Qt::Key_X, Qt::ControlModifier},
        {"delete the selection", Qt::Key_Delete, Qt::NoModifier},
        {"type over the selection", Qt::Key_Z, Qt::NoModifier},
        {"undo", Qt::Key_Z, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        QTest::keyClick(&memo, c.key, c.modifiers);
        EXPECT_EQ(memo.toPlainText(), before) << c.name;
    }
    // Also catches an edit that was made and taken back, which would leave the text equal to
    // `before`.
    EXPECT_FALSE(memo.document()->isModified());
}

TEST_F(HelpWindow, WrapsAtItsWidthAndNeverScrollsSideways) {
    ASSERT_TRUE(showAndWait(window));
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The policy only hides the bar; a maximum of 0 says that there is nothing to scroll to
    // sideways.
    EXPECT_EQ(memo.horizontalScrollBar()->maximum(), 0);

    // Laid out at the memo's width, no visual line is wider than the memo shows.
    const qreal width = memo.viewport()->width();
    int wrapped = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        if (layout.lineCount() > 1) ++wrapped;
        for (int i = 0; i < layout.lineCount(); ++i) {
            // naturalTextWidth is the width the text really takes, not the width the line was
            // given, so a word too long to break would be caught.
            EXPECT_LE(layout.lineAt(i).naturalTextWidth(), width)
                << "line " << block.blockNumber() + 1;
        }
    }
    // Guards the loop against passing merely because all lines happened to be short.
    EXPECT_GT(wrapped, 0) << "some lines are longer than the memo is wide";
}

// --- About window ------------------------------------------------------------------------

class AboutWindow : public testing::Test {
protected:
    TAboutBox window;
};

TEST_F(AboutWindow, LinesStandAtTheirPlacesInBoldWhiteOnBlack) {
    ASSERT_TRUE(showAndWait(window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(window.size(), QSize(339, 215));

    struct Case {
        const char* name;
        QLabel* label;
        QPoint position;
        QString text;
    };
    const Case cases[] = {
        {"Label1", window.Label1, {180, 10}, QStringLiteral("Kurvato v0.9 Beta")},
        {"Label5", window.Label5, {180, 40}, fromUtf8(plot::messages::kToolsLine)},
        {"Label2", window.Label2, {10, 160}, fromUtf8(plot::messages::kCreditLine)},
        {"Label4", window.Label4, {10, 190}, fromUtf8(plot::messages::kContactLine)},
    };
    // One picture of the whole window serves all labels, read at the labels' own coordinates. That
    // works because their positions are relative to the window, and only while one widget unit is
    // one pixel in the grabbed image.
    const QImage shown = window.grab().toImage();
    for (const Case& c : cases) {
        const QLabel& label = *c.label;
        EXPECT_EQ(label.pos(), c.position) << c.name;
        EXPECT_EQ(label.text(), c.text) << c.name;
        EXPECT_EQ(label.accessibleName(), c.text) << c.name;
        EXPECT_EQ(label.size(), label.sizeHint()) << c.name << " is sized to its text";
        EXPECT_TRUE(label.font().bold()) << c.name;
        EXPECT_EQ(label.font().pixelSize(), 11) << c.name;
        EXPECT_EQ(label.font().families(), toolkit::programFont().families()) << c.name;
        EXPECT_TRUE(label.autoFillBackground()) << c.name << " is opaque";
        // QRect::right() is the last column inside the label, so the limit is 339 - 1 = 338.
        EXPECT_LE(label.geometry().right(), window.width() - 1) << c.name << " fits the window";

        // What is seen: white text on black, nothing coloured.
        int white = 0;
        for (int y = label.y(); y <= label.geometry().bottom(); ++y) {
            for (int x = label.x(); x <= label.geometry().right(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                // Equal channels allow the greys of smoothed letter edges but not the coloured
                // fringes of subpixel rendering. The ASSERT stops at the first coloured pixel
                // instead of reporting hundreds.
                ASSERT_TRUE(colour.red() == colour.green() && colour.green() == colour.blue())
                    << c.name << " at " << x << "," << y;
                if (colour.red() == 255) ++white;
            }
        }
        // At least one fully white pixel, since an all-black label would pass the check for grey
        // above.
        EXPECT_GT(white, 0) << c.name;
        EXPECT_EQ(shown.pixelColor(label.x(), label.y()), QColor(Qt::black)) << c.name;
    }
}

TEST_F(AboutWindow, BackgroundIsBlackAndThereIsNoButton) {
    ASSERT_TRUE(showAndWait(window));
    const QImage shown = window.grab().toImage();
    // The last column and row of a window of 339 x 215 pixels are 338 and 214.
    for (const QPoint corner : {QPoint(0, 0), QPoint(338, 0), QPoint(0, 214), QPoint(338, 214)}) {
        EXPECT_EQ(shown.pixelColor(corner), QColor(Qt::black));
    }
    EXPECT_TRUE(window.findChildren<QAbstractButton*>().isEmpty());
}

// The bitmap as stored: a 24-bit Windows bitmap of 150 x 132 pixels.
TEST(AboutPicture, IsA24BitBitmapOf150By132) {
    QFile file(QStringLiteral(":/kurvato/about.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the picture is compiled into the program";
    const QByteArray bytes = file.readAll();
    // A Windows bitmap begins with a file header of 14 bytes and an info header of 40, together
    // 54. Fatal, because the fields read below lie inside them.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Width and height follow the info header's 4-byte size field, at 14 + 4 = 18 and 14 + 8 = 22.
    // The numbers are stored little-endian, so they are converted and not read in the machine's
    // own order.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 18), 150);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 22), 132);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
}

TEST_F(AboutWindow, PictureIsShownUnscaledFromItsTopLeftAndCutAtRightAndBottom) {
    // Both images are brought to the same format, so that pixel() returns values that can be
    // compared directly.
    const QImage bitmap =
        QImage(QStringLiteral(":/kurvato/about.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bitmap.size(), QSize(150, 132));
    // The cut-off strips hold picture, so showing them would be seen.
    const auto strip_is_black = [&](QRect strip) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                if (bitmap.pixelColor(x, y) != QColor(Qt::black)) return false;
            }
        }
        return true;
    };
    // The control is 143 x 127 and the bitmap 150 x 132, which leaves 7 columns from x = 143 and 5
    // rows from y = 127.
    ASSERT_FALSE(strip_is_black(QRect(143, 0, 7, 132)));
    ASSERT_FALSE(strip_is_black(QRect(0, 127, 150, 5)));

    ASSERT_TRUE(showAndWait(window));
    EXPECT_EQ(window.Image1->geometry(), QRect(10, 10, 143, 127));
    EXPECT_EQ(window.Image1->accessibleName(), QStringLiteral("Programmbild"));

    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < 127; ++y) {
        for (int x = 0; x < 143; ++x) {
            // The control stands at (10, 10), so bitmap pixel (0, 0) must appear at window pixel
            // (10, 10). Any scaling or centring would shift the picture and be counted.
            if (shown.pixel(10 + x, 10 + y) != bitmap.pixel(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "the control shows the top-left 143 x 127 pixels as they are";

    int shownBeyond = 0;
    for (int y = 10; y < 10 + 132; ++y) {
        for (int x = 10; x < 10 + 150; ++x) {
            // Skips the control itself, which ends before 10 + 143 = 153 and 10 + 127 = 137. What
            // remains is where the rest of an uncut bitmap would show; the nearest labels start at
            // x = 180 and y = 160, so it has to be black.
            if (x < 153 && y < 137) continue;
            if (shown.pixelColor(x, y) != QColor(Qt::black)) ++shownBeyond;
        }
    }
    EXPECT_EQ(shownBeyond, 0) << "the right 7 columns and bottom 5 rows are not shown";
}

// --- Both windows ------------------------------------------------------------------------

TEST(InformationWindows, HaveADialogFrameWithTheCloseButtonOnly) {
    TAboutBox about;
    THilfe help;
    // The casts give both pointers the one type that the braced list needs.
    for (const QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&help)}) {
        const Qt::WindowFlags flags = window->windowFlags();
        // The mask separates the window type from the hint bits that share the same flags value;
        // comparing the flags as a whole would fail because of the hints.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << window->windowTitle().toStdString();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes leave the user nothing to drag.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    }
}

TEST(InformationWindows, CloseOnlyThroughTheTitleBar) {
    TAboutBox about;
    THilfe help;
    for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&help)}) {
        const std::string name = window->windowTitle().toStdString();
        ASSERT_TRUE(showAndWait(*window)) << name;
        // The key goes where a user's would: to the focused control if there is one, otherwise to
        // the window itself.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        // A QDialog closes on Escape by default, so a change of base class or key handling would
        // show here.
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << name << ": Escape leaves it open";
        // close() sends the same close event as the title bar's button and returns false if the
        // window refuses it.
        EXPECT_TRUE(window->close()) << name;
        EXPECT_FALSE(window->isVisible()) << name << ": the close box hides it";
    }
}

}  // namespace
