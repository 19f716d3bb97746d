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
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "export/exportfixture.h"

namespace {

using exporttest::ExportTest;
using exporttest::MessageWatch;

constexpr int kRenderDpi = 300;
constexpr int kBlock = kRenderDpi / 100;  // a hundredth of an inch per pixel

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
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
        ASSERT_NE(preview, nullptr);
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
    MessageWatch messages;
    printThroughThePreview(*w, pdf);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));

    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +1$"),
                                                 QRegularExpression::MultilineOption)));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(
        QStringLiteral("Koordinatensystem: xmin = -10, xmax = 10, ymin = -10, ymax = 10")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Funktion: 0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + 0*a")))
        << text.toStdString();

    const QString rendered = QDir(home.path()).filePath(QStringLiteral("Blatt"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-aa"),
         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, rendered});
    QImage page;
    ASSERT_TRUE(page.load(rendered + QStringLiteral(".png")));
    page = page.convertToFormat(QImage::Format_RGB32);
    // The helper point at pixel (0, 0) is the page's first blue.
    const std::optional<QPoint> corner = firstPixel(page, 0xFF0000FFu);
    ASSERT_TRUE(corner.has_value());
    ASSERT_LE(corner->x() + plot::Surface::kSize * kBlock, page.width());
    ASSERT_LE(corner->y() + plot::Surface::kSize * kBlock, page.height());
    const QImage graph = page.copy(
        QRect(*corner, QSize(plot::Surface::kSize * kBlock, plot::Surface::kSize * kBlock)));
    EXPECT_TRUE(exporttest::showsSurface(graph, w->surface(), kBlock));
}

TEST_F(ExportTest, APrintThatCannotBeWrittenSaysSoAndTheProgramGoesOn) {
    QFile notAFolder(QDir(home.path()).filePath(QStringLiteral("Notizen")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("Notizen/Blatt.pdf"));
    MessageWatch messages;
    printThroughThePreview(*w, pdf);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts.first(),
              QString::fromUtf8("Die Grafik wurde nicht gedruckt.\n\nDatei: ") + pdf +
                  QString::fromUtf8("\nDie Datei ließ sich nicht schreiben."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(windowtest::showActive(*w));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

}  // namespace
