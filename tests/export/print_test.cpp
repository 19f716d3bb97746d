// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the graph: Ctrl+P opens the preview; printing from it into a PDF
// file gives one page with the graph as exact blocks of a hundredth of an inch
// and its caption, rendered back with poppler's pdftoppm and pdftotext. A PDF
// file that cannot be written gives a message and leaves the program going.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "Unit4.h"
#include "export/exportfixture.h"

namespace {

using exporttest::ExportTest;
using exporttest::FileSizeLimit;
using exporttest::MessageWatch;
using exporttest::snapshot;

// The page is rendered back at this resolution and compared block by block, so it has to be a
// multiple of 100 to give whole blocks. At 300 dpi a hundredth of an inch is 300 / 100 = 3
// rendered pixels, and the 301 pixel wide graph covers 903.
constexpr int kRenderDpi = 300;
constexpr int kBlock = kRenderDpi / 100;  // a hundredth of an inch per pixel

// Returns the program's standard output. A program that does not start, runs over 60 seconds or
// ends with a non-zero code adds a non-fatal failure and gives an empty string, so the test goes
// on and its later checks see no text.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Ctrl+P; in the preview, prints into the PDF file `pdf`.
void printThroughThePreview(QWidget& window, const QString& pdf) {
    // The watch has to exist before the key click, because the preview opens and is dealt with
    // during that click.
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
        ASSERT_NE(preview, nullptr);
        // Format and file name are set on the preview's own printer before `print()`, which prints
        // straight to it without asking for a printer or a file.
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        preview->findChild<QPrintPreviewWidget*>()->print();
    });
    EXPECT_TRUE(windowtest::showActive(window));
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(watch.seen(), 1);
}

// The first pixel in reading order with exactly this colour.
std::optional<QPoint> firstPixel(const QImage& page, QRgb colour) {
    // The comparison includes the alpha byte, so the colour must be given as 0xFFrrggbb and the
    // page must be opaque.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) == colour) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

TEST_F(ExportTest, PrintedPageShowsTheGraphSharpAtAHundredthOfAnInchPerPixel) {
    drawParabolaWithHelperPoints();
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("Blatt.pdf"));
    // Records a message box and closes it, so that an unexpected one shows up as a failure instead
    // of blocking the test.
    MessageWatch messages;
    printThroughThePreview(*w, pdf);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));

    // pdfinfo prints one field per line; with the multiline option the anchors hold for that line
    // alone, so "Pages: 10" does not match.
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +1$"),
                                                 QRegularExpression::MultilineOption)));
    // The "-" sends the text to standard output, where `run` collects it.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(
        QStringLiteral("Koordinatensystem: xmin = -10, xmax = 10, ymin = -10, ymax = 10")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Funktion: 0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + 0*a")))
        << text.toStdString();
    for (const QString& line : commands->caption())
        EXPECT_TRUE(text.contains(line)) << line.toStdString();

    const QString rendered = QDir(home.path()).filePath(QStringLiteral("Blatt"));
    // Anti-aliasing is off for text and vectors because blended edge pixels would break the exact
    // colour comparison. With `-singlefile` no page number is added to the name, so the result is
    // "Blatt.png".
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-aa"),
         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, rendered});
    QImage page;
    ASSERT_TRUE(page.load(rendered + QStringLiteral(".png")));
    // This format gives every pixel the alpha 0xFF that `firstPixel` and `showsSurface` compare
    // with.
    page = page.convertToFormat(QImage::Format_RGB32);
    // The helper point at pixel (0, 0) is the page's first blue.
    const std::optional<QPoint> corner = firstPixel(page, 0xFF0000FFu);
    ASSERT_TRUE(corner.has_value());
    // `QImage::copy` fills whatever lies outside the page with blank pixels, so a graph cut off at
    // the edge is caught here first.
    ASSERT_LE(corner->x() + plot::Surface::kSize * kBlock, page.width());
    ASSERT_LE(corner->y() + plot::Surface::kSize * kBlock, page.height());
    const QImage graph = page.copy(
        QRect(*corner, QSize(plot::Surface::kSize * kBlock, plot::Surface::kSize * kBlock)));
    // Rendered pixel (x, y) is compared with surface pixel (x / 3, y / 3): columns 0 to 2 show
    // surface column 0, and column 902 shows column 300.
    EXPECT_TRUE(exporttest::showsSurface(graph, w->surface(), kBlock));
}

// The function dialogs draw without touching `Lafunktion`: after a sine drawn
// over the polynomial, the sheet names the window and no function.
TEST_F(ExportTest, APrintedSheetNamesNoFunctionItDoesNotShow) {
    // The polynomial comes first so that `Lafunktion` holds a function text that a careless
    // caption could pick up.
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    ASSERT_TRUE(windowtest::showActive(*anderefunktionen));
    QTest::mouseClick(anderefunktionen->Button1, Qt::LeftButton);
    anderefunktionen->close();
    // Without this precondition the missing function line below would prove nothing.
    ASSERT_TRUE(windowtest::lafunktion().startsWith(QStringLiteral("0*x^5")));
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("Sinus.pdf"));
    printThroughThePreview(*w, pdf);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Checked before the absence of "Funktion", which an empty text from a failed pdftotext would
    // also satisfy.
    EXPECT_TRUE(text.contains(
        QStringLiteral("Koordinatensystem: xmin = -10, xmax = 10, ymin = -10, ymax = 10")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Funktion"))) << text.toStdString();
}

TEST_F(ExportTest, APrintThatCannotBeWrittenSaysWhyAndLeavesAnEarlierFileWhole) {
    drawParabolaWithHelperPoints();
    const QDir folder(home.path());
    ASSERT_TRUE(writeAtHome(QStringLiteral("Blatt.pdf"), "the earlier sheet"));
    // An empty file, not a folder, so the first case's path "Notizen/Blatt.pdf" has no folder to
    // go into.
    ASSERT_TRUE(writeAtHome(QStringLiteral("Notizen")));

    struct Case {
        // `name` is relative to the home folder, and `sizeLimit` is empty where the path itself
        // makes the print fail.
        const char* name;
        std::optional<rlim_t> sizeLimit;
        const char* reason;
    };
    // The earlier sheet has 17 bytes and fits the 64 byte limit, while a whole PDF page does not.
    // The second case therefore fails during writing, with a file already at the target.
    const Case cases[] = {
        {"Notizen/Blatt.pdf", std::nullopt, "Den Ordner für diese Datei gibt es nicht."},
        {"Blatt.pdf", rlim_t{64}, "Die Datei ließ sich nicht vollständig schreiben."},
    };
    for (const Case& c : cases) {
        const QString pdf = folder.filePath(QString::fromUtf8(c.name));
        const QMap<QString, QByteArray> before = snapshot(folder.path());
        MessageWatch messages;
        {
            // The limit holds for the whole process, so it starts right before `print()` and ends
            // right after it, and the snapshot and the messages are handled without it.
            std::optional<FileSizeLimit> limit;
            windowtest::ModalWatch watch([&](QWidget& modal) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
                ASSERT_NE(preview, nullptr);
                preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                preview->printer()->setOutputFileName(pdf);
                if (c.sizeLimit) limit.emplace(*c.sizeLimit);
                preview->findChild<QPrintPreviewWidget*>()->print();
                limit.reset();
            });
            ASSERT_TRUE(windowtest::showActive(*w));
            QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
            EXPECT_EQ(watch.seen(), 1);
        }
        // Equal snapshots mean that the earlier sheet kept its bytes and that no partial or
        // temporary file was left in the home folder.
        EXPECT_EQ(snapshot(folder.path()), before) << c.name;
        ASSERT_EQ(messages.texts.size(), 1) << c.name;
        // `startsWith` leaves room for further details after the reason.
        EXPECT_TRUE(messages.texts.first().startsWith(
            QString::fromUtf8("Die Grafik wurde nicht gedruckt.\n\nDatei: ") + pdf + u'\n' +
            QString::fromUtf8(c.reason)))
            << messages.texts.first().toStdString();
    }
    // From here on the test shows that the program still works after both failures: no modal
    // window is left and the copy command answers.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(windowtest::showActive(*w));
    // Emptied first, so that an image found afterwards can only come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

}  // namespace
