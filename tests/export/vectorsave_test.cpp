// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the graph as SVG and with its bounds: the file type and the bounds
// chosen in Qt's dialog, the SVG rendered back by librsvg at its own size and
// held against the surface's pixels, the bounds outside an unchanged picture,
// the bounds on the printed page, and SVG saves that fail and leave all as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <optional>

#include "export/exportfixture.h"
#include "graphexport/savedialog.h"
#include "plot/vectorpicture.h"

namespace {

using exporttest::ExportTest;
using exporttest::FileSizeLimit;
using exporttest::MessageWatch;
using exporttest::showsSurface;
using exporttest::snapshot;

struct Offered {
    QString fileName;
    bool sizesEnabled = true;
    bool bounds = true;
};

// Ctrl+S; in the dialog, picks the file type by the keyboard (SVG is the
// second), sets the bounds box and saves under `path`.
Offered saveAs(QWidget& window, bool svg, bool bounds, const QString& path) {
    Offered offered;
    exporttest::answerSaveDialog(window, [&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* sizes = dialog.findChild<QComboBox*>(QStringLiteral("sizes"));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("bounds"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(types && sizes && box && name);
        EXPECT_TRUE(box->isVisible());
        offered.bounds = box->isChecked();
        QTest::keyClick(types, svg ? Qt::Key_End : Qt::Key_Home);
        offered.fileName = name->text();
        offered.sizesEnabled = sizes->isEnabled();
        box->setChecked(bounds);
        name->setText(path);
        exporttest::pressSave(dialog);
    });
    return offered;
}

// The SVG rendered by librsvg at one user unit per pixel.
QImage rendered(const QString& svg) {
    const QString png = svg + QStringLiteral(".png");
    QProcess process;
    process.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), png, svg});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "rsvg-convert failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    QImage image(png);
    QFile::remove(png);
    return image.convertToFormat(QImage::Format_RGB32);
}

bool dark(QRgb c) {
    return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96;
}

// Where the surface is exact in a vector drawing: its axes are dark on their
// row and column, every helper point is a pure blue square, and a white pixel
// two pixels away from anything drawn stays white.
testing::AssertionResult rendersSurface(const QImage& image, QPoint at,
                                        const plot::Surface& surface, int axisRow, int axisColumn) {
    const auto pixel = [&](int x, int y) { return image.pixel(at.x() + x, at.y() + y); };
    for (int i = 1; i < 300; ++i) {
        if (!dark(pixel(i, axisRow)) && surface.pixel(i, axisRow) == plot::kBlack)
            return testing::AssertionFailure() << "x axis at column " << i;
        if (!dark(pixel(axisColumn, i)) && surface.pixel(axisColumn, i) == plot::kBlack)
            return testing::AssertionFailure() << "y axis at row " << i;
    }
    const int side = plot::Surface::kSize;
    const auto nearDrawn = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int u = x + dx;
                const int v = y + dy;
                if (u >= 0 && v >= 0 && u < side && v < side && surface.pixel(u, v) != plot::kWhite)
                    return true;
            }
        return false;
    };
    int blue = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const plot::Colour colour = surface.pixel(x, y);
            if (colour == plot::kBlue) {
                ++blue;
                if (pixel(x, y) != 0xFF0000FFu)
                    return testing::AssertionFailure() << "helper point " << x << "," << y;
            } else if (colour == plot::kWhite && !nearDrawn(x, y) && pixel(x, y) != 0xFFFFFFFFu) {
                return testing::AssertionFailure() << "not white at " << x << "," << y;
            }
        }
    }
    if (blue == 0) return testing::AssertionFailure() << "no helper points to compare";
    return testing::AssertionSuccess();
}

// Dark pixels of the region, e.g. a margin where the bounds are written.
int darkPixels(const QImage& image, const QRect& region) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (dark(image.pixel(x, y))) ++count;
    return count;
}

TEST_F(ExportTest, SavedSvgRendersAsTheSurfaceWithOrWithoutItsBounds) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        << "librsvg2-bin is one of the test packages";
    drawParabolaWithHelperPoints();
    const QDir pictures(QDir(home.path()).filePath(QStringLiteral("Pictures")));
    struct Case {
        const char* file;
        bool bounds;
    };
    const Case cases[] = {
        {"Parabel.svg", false}, {"Parabel mit Skala.svg", true}, {"Noch einmal.svg", true}};
    bool before = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = pictures.filePath(QString::fromUtf8(c.file));
        MessageWatch messages;
        const Offered offered = saveAs(*w, true, c.bounds, path);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
        EXPECT_EQ(offered.fileName, QStringLiteral("Kurvato-Grafik.svg"));
        EXPECT_EQ(offered.bounds, before)
            << "off until asked for, then as chosen the last time in this run";
        before = c.bounds;
        EXPECT_FALSE(offered.sizesEnabled);
        const QImage image = rendered(path);
        const plot::BoundFrame frame = plot::boundFrame({-10, 10, -10, 10});
        const QSize size = c.bounds ? QSize(frame.width, frame.height) : QSize(301, 301);
        ASSERT_EQ(image.size(), size);
        const QPoint at = c.bounds ? QPoint(frame.left, frame.top) : QPoint(0, 0);
        EXPECT_TRUE(rendersSurface(image, at, w->surface(), 150, 150));
        const QRect left(0, 0, frame.left - 1, frame.height);
        const QRect below(0, frame.top + 302, frame.width, frame.height - frame.top - 302);
        if (c.bounds) {
            EXPECT_GT(darkPixels(image, left), 0) << "the bounds of y";
            EXPECT_GT(darkPixels(image, below), 0) << "the bounds of x";
        }
    }
}

// At one user unit per pixel the axes end on the surface's own pixels: their first
// pixels pure black, the tips as the surface has them (a segment leaves its end pixel
// to whatever comes next), for the axes through the middle and along two edges.
TEST_F(ExportTest, SavedSvgRendersTheEndsOfTheAxesAsTheSurfacesPixels) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        << "librsvg2-bin is one of the test packages";
    struct Case {
        const char* name;
        const char* bounds[4];  // xmin, xmax, ymin, ymax
        int axisRow;
        int axisColumn;
    };
    const Case cases[] = {
        {"through the middle", {"-10", "10", "-10", "10"}, 150, 150},
        {"along the top and the left edge", {"0", "3", "-6", "0"}, 0, 0},
    };
    const QDir pictures(QDir(home.path()).filePath(QStringLiteral("Pictures")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edits[] = {w->edxmin, w->edxmax, w->edymin, w->edymax};
        for (int i = 0; i < 4; ++i) edits[i]->setText(QString::fromLatin1(c.bounds[i]));
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        const plot::Surface& surface = w->surface();
        ASSERT_EQ(surface.pixel(0, c.axisRow), plot::kBlack);
        const QString path = pictures.filePath(QString::fromUtf8(c.name) + QStringLiteral(".svg"));
        saveAs(*w, true, false, path);
        const QImage image = rendered(path);
        ASSERT_EQ(image.size(), QSize(301, 301));
        const auto expectAsSurface = [&](int x, int y) {
            EXPECT_EQ(image.pixel(x, y), 0xFF000000u | surface.pixel(x, y))
                << "at " << x << "," << y << ", where the surface is " << std::hex
                << surface.pixel(x, y);
        };
        for (int i = 0; i < 5; ++i) {
            expectAsSurface(i, c.axisRow);
            expectAsSurface(300 - i, c.axisRow);
            expectAsSurface(c.axisColumn, i);
            expectAsSurface(c.axisColumn, 300 - i);
        }
    }
}

// A PNG with its bounds holds the enlarged surface unchanged inside the frame;
// the bounds are dark pixels in the margin beside and below it, the longest
// ones too, with a blank edge around them, so that none is cut off.
TEST_F(ExportTest, SavedPngWithBoundsKeepsTheSurfaceExactInsideItsMargin) {
    struct Case {
        plot::Window window;
        int factor;
    };
    const Case cases[] = {
        {{-10, 10, -10, 10}, 1},
        {{-10, 10, -10, 10}, 3},
        {{-2147483647, -1, -2147483647, -1}, 1},
        {{-2147483647, -1, -2147483647, -1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.xmin);
        SCOPED_TRACE(c.factor);
        w->edxmin->setText(QString::number(c.window.xmin));
        w->edxmax->setText(QString::number(c.window.xmax));
        w->edymin->setText(QString::number(c.window.ymin));
        w->edymax->setText(QString::number(c.window.ymax));
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        const QString path = QDir(home.path()).filePath(QStringLiteral("Pictures/Skala.png"));
        commands->setFileChoice([&](QWidget&, const graphexport::SaveChoice&) {
            return graphexport::SaveChoice{path, c.factor, graphexport::GraphFormat::Png, true};
        });
        MessageWatch messages;
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
        QImage saved;
        ASSERT_TRUE(saved.load(path, "PNG"));
        saved = saved.convertToFormat(QImage::Format_RGB32);
        const plot::BoundFrame frame = plot::boundFrame(c.window);
        const int f = c.factor;
        ASSERT_EQ(saved.size(), QSize(frame.width, frame.height) * f);
        const int side = plot::Surface::kSize * f;
        EXPECT_TRUE(
            showsSurface(saved.copy(frame.left * f, frame.top * f, side, side), w->surface(), f));
        EXPECT_GT(darkPixels(saved, QRect(0, 0, frame.left * f - 1, saved.height())), 0);
        const int belowTop = (frame.top + plot::Surface::kSize) * f;
        EXPECT_GT(darkPixels(saved, QRect(0, belowTop, saved.width(), saved.height() - belowTop)),
                  0);
        EXPECT_EQ(darkPixels(saved, QRect(0, 0, 2 * f, saved.height())), 0) << "left edge";
        EXPECT_EQ(darkPixels(saved, QRect(0, saved.height() - 2 * f, saved.width(), 2 * f)), 0)
            << "bottom edge";
    }
}

struct Word {
    QString text;
    double left, top, right, bottom;
};

// The words of the PDF's page with their boxes, in points.
QList<Word> wordsOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The preview prints the bounds beside the graph unless they are switched
// off in its tool bar: the x bounds under the graph's left and right edges,
// the y bounds left of its top and bottom edges, all outside the graph.
TEST_F(ExportTest, PrintedGraphHasItsBoundsBesideItUnlessSwitchedOff) {
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    w->edxmin->setText(QStringLiteral("-3"));
    w->edxmax->setText(QStringLiteral("7"));
    w->edymin->setText(QStringLiteral("-2"));
    w->edymax->setText(QStringLiteral("5"));
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        const QString pdf = QDir(home.path()).filePath(QStringLiteral("Blatt%1.pdf").arg(on));
        windowtest::ModalWatch watch([&](QWidget& modal) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
            ASSERT_NE(preview, nullptr);
            auto* toggle = preview->findChild<QAction*>(QStringLiteral("Achsengrenzen"));
            ASSERT_NE(toggle, nullptr);
            EXPECT_TRUE(toggle->isChecked());
            toggle->setChecked(on);
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            preview->findChild<QPrintPreviewWidget*>()->print();
            toggle->setChecked(true);
        });
        EXPECT_TRUE(windowtest::showActive(*w));
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(watch.seen(), 1);
        const QList<Word> words = wordsOf(pdf);
        // The graph: 301 hundredths of an inch, centred across, at the top.
        const auto first = std::find_if(words.begin(), words.end(), [](const Word& word) {
            return word.text.startsWith(QStringLiteral("Koordinatensystem"));
        });
        ASSERT_NE(first, words.end());
        const double graphLeft = first->left;
        const double side = 301 * 0.72;
        QMap<QString, Word> bounds;
        for (auto it = words.begin(); it != first; ++it) bounds.insert(it->text, *it);
        if (!on) {
            EXPECT_TRUE(bounds.isEmpty()) << bounds.firstKey().toStdString();
            continue;
        }
        ASSERT_EQ(bounds.size(), 4);
        // Words of one font share their box's height: the boxes' bottoms are
        // as far apart as the baselines of the frame.
        const plot::BoundFrame frame = plot::boundFrame({-3, 7, -2, 5});
        const char* names[] = {"-3", "7", "-2", "5"};
        for (int i = 1; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_NEAR(
                bounds[QString::fromUtf8(names[i])].bottom - bounds[QStringLiteral("-3")].bottom,
                (frame.texts[i].baseline - frame.texts[0].baseline) * 0.72, 1.0);
        }
        EXPECT_NEAR(bounds[QStringLiteral("-3")].left, graphLeft, 1.0);
        EXPECT_NEAR(bounds[QStringLiteral("7")].right, graphLeft + side, 1.0);
        EXPECT_LT(bounds[QStringLiteral("-2")].right, graphLeft);
        EXPECT_LT(bounds[QStringLiteral("5")].right, graphLeft);
        EXPECT_LT(bounds[QStringLiteral("-3")].bottom, first->top) << "above the caption";
    }
}

}  // namespace
