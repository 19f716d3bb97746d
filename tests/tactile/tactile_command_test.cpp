// SPDX-License-Identifier: GPL-3.0-or-later
// "Tastbild (PDF) speichern …" on the real windows: the PDF rendered back by
// pdftoppm shows only black and white (the grey print line apart) and its
// braille dots at the standard cell's pitch; the SVG; a list of curves over
// pages; the worksheet's curves; and each bad case with its German word and no
// file left behind.
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/exportfixture.h"
#include "graphexport/exporttexts.h"
#include "plot/functions.h"
#include "tactile/sheettactile.h"
#include "tactile/tactilecommand.h"
#include "tactile/tactiletexts.h"
#include "worksheet/sheetwindow.h"

namespace {

using exporttest::ExportTest;
using exporttest::MessageWatch;
namespace tt = plot::tactile;

QString text(std::string_view utf8) {
    return toolkit::fromUtf8(utf8);
}

// The page rendered at 10 pixels a millimetre, without smoothing, in grey levels.
struct Rendered {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> grey;
    int at(int x, int y) const {
        return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
};

constexpr int kPixelsPerMm = 10;

std::optional<Rendered> rendered(const QString& pdf, int page) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(254), QStringLiteral("-gray"),
                   QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                   QStringLiteral("no"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
    const QByteArray pgm = process.readAllStandardOutput();
    // "P5\n<w> <h>\n255\n" then the pixels.
    const QList<QByteArray> head = pgm.left(64).split('\n');
    if (head.size() < 4 || head[0] != "P5") return std::nullopt;
    const QList<QByteArray> size = head[1].split(' ');
    Rendered r{size[0].toInt(), size[1].toInt(), {}};
    const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
    r.grey.assign(pgm.begin() + start, pgm.end());
    if (r.grey.size() != static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height))
        return std::nullopt;
    return r;
}

struct Blob {
    double x = 0, y = 0;  // centre, in millimetres
    int width = 0, height = 0;
};

// The black blobs inside the rows [top, bottom) of the page, by flood fill.
std::vector<Blob> blobs(const Rendered& r, int top, int bottom) {
    std::vector<char> seen(r.grey.size(), 0);
    std::vector<Blob> found;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) +
                               static_cast<std::size_t>(x);
            if (seen[index] || r.at(x, y) != 0) continue;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[index] = 1;
            int minX = x, maxX = x, minY = y, maxY = y;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                minX = std::min(minX, px), maxX = std::max(maxX, px);
                minY = std::min(minY, py), maxY = std::max(maxY, py);
                for (const auto& [nx, ny] :
                     {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
                    if (nx < 0 || ny < top || nx >= r.width || ny >= bottom) continue;
                    const auto n =
                        static_cast<std::size_t>(ny) * static_cast<std::size_t>(r.width) +
                        static_cast<std::size_t>(nx);
                    if (seen[n] || r.at(nx, ny) != 0) continue;
                    seen[n] = 1;
                    stack.push_back({nx, ny});
                }
            }
            found.push_back({(minX + maxX + 1) / 2.0 / kPixelsPerMm,
                             (minY + maxY + 1) / 2.0 / kPixelsPerMm, maxX - minX + 1,
                             maxY - minY + 1});
        }
    }
    return found;
}

int pagesOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(30000)) return -1;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

class TactileTest : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        command = w->findChild<tactile::TactileCommand*>(QStringLiteral("TactileCommand"));
        ASSERT_NE(command, nullptr);
        action = w->findChild<QAction*>(QStringLiteral("TastbildSpeichern"));
        ASSERT_NE(action, nullptr);
    }

    void answerWith(const QString& path) {
        asked = 0;
        command->saver().setFileChoice([=, this](QWidget&, const QString&) {
            ++asked;
            return std::optional<QString>(path);
        });
    }

    QString atHome(const char* name) const {
        return QDir(home.path()).filePath(QString::fromLatin1(name));
    }

    tactile::TactileCommand* command = nullptr;
    QAction* action = nullptr;
    int asked = 0;
};

TEST_F(TactileTest, TheMenuNamesTheCommandWithAFreeMnemonic) {
    EXPECT_EQ(action->text(), QStringLiteral("&Tastbild (PDF) speichern …"));
    QStringList mnemonics;
    for (QAction* a : commands->contextMenu().actions()) {
        const qsizetype amp = a->text().indexOf(u'&');
        if (amp >= 0) mnemonics.append(a->text().mid(amp + 1, 1).toLower());
    }
    EXPECT_EQ(mnemonics.count(QStringLiteral("t")), 1) << mnemonics.join(u' ').toStdString();
}

TEST_F(TactileTest, TheDrawnParabolaBecomesABlackAndWhitePageWithDotsAtTheCellsPitch) {
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    const QString pdf = atHome("parabel.pdf");
    answerWith(pdf);
    MessageWatch messages;
    action->trigger();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    ASSERT_EQ(asked, 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_EQ(filesAtHome(), QStringList{QStringLiteral("parabel.pdf")});

    const std::optional<Rendered> page = rendered(pdf, 1);
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width, 2100, 1);
    EXPECT_NEAR(page->height, 2970, 1);
    // Black and white only, but for the grey print line along the foot.
    const int printTop = static_cast<int>((tt::kPageHeight - 12 - 3) * kPixelsPerMm);
    int black = 0;
    for (int y = 0; y < page->height; ++y) {
        for (int x = 0; x < page->width; ++x) {
            const int g = page->at(x, y);
            if (g == 0) ++black;
            if (y < printTop) {
                ASSERT_TRUE(g == 0 || g == 255) << x << "," << y << ": " << g;
            } else {
                ASSERT_TRUE(g == 255 || g == tt::kPrintGrey) << x << "," << y << ": " << g;
            }
        }
    }
    EXPECT_GT(black, 10000);
    // The key's line below the picture: dots 1.5 mm wide, on the columns of the
    // cell (2.5 mm within a cell, cells 6 mm apart) and its rows (2.5 mm apart).
    const std::vector<Blob> found = blobs(*page, 1850, printTop);
    std::vector<Blob> dots;
    for (const Blob& b : found)
        if (b.width <= 17 && b.height <= 17) dots.push_back(b);
    ASSERT_GT(dots.size(), 20u);
    const double left =
        std::min_element(dots.begin(), dots.end(), [](const Blob& a, const Blob& b) {
            return a.x < b.x;
        })->x;
    const double top = std::min_element(dots.begin(), dots.end(), [](const Blob& a, const Blob& b) {
                           return a.y < b.y;
                       })->y;
    for (const Blob& d : dots) {
        EXPECT_NEAR(d.width, 15, 1);
        EXPECT_NEAR(d.height, 15, 1);
        const double column = std::fmod(d.x - left, tt::kCellPitch);
        EXPECT_TRUE(std::abs(column) < 0.15 || std::abs(column - tt::kDotDistance) < 0.15 ||
                    std::abs(column - tt::kCellPitch) < 0.15)
            << d.x;
        const double row = std::fmod(d.y - top, tt::kLinePitch);
        EXPECT_TRUE(std::abs(row) < 0.15 || std::abs(row - 2.5) < 0.15 ||
                    std::abs(row - 5) < 0.15 || std::abs(row - tt::kLinePitch) < 0.15)
            << d.y;
    }
}

// The file's ending decides, as the type chosen in the dialog gives it one.
TEST_F(TactileTest, AnSvgEndingInAnyCaseGivesTheSvgPageInMillimetres) {
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    for (const char* name : {"parabel.svg", "PARABEL.SVG"}) {
        SCOPED_TRACE(name);
        const QString svg = atHome(name);
        answerWith(svg);
        MessageWatch messages;
        action->trigger();
        EXPECT_TRUE(messages.texts.isEmpty());
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        EXPECT_TRUE(contents.startsWith("<?xml"));
        EXPECT_TRUE(contents.contains("width=\"210mm\" height=\"297mm\""));
        EXPECT_TRUE(contents.contains("<circle"));
    }
}

TEST_F(TactileTest, FiveCurvesTakeTwoPagesAndALongNameIsCutAndSaidSo) {
    const plot::Window window{-5, 5, -5, 5};
    std::vector<tt::Curve> curves;
    for (int i = 0; i < 5; ++i)
        curves.push_back({"f" + std::to_string(i), tt::textureOf(static_cast<std::size_t>(i)),
                          tt::sampledPieces(plot::Polynomial5{{0, 0, 0, 0, 1, i}}, window)});
    curves[4].name = std::string(5000, 'x');
    const QString pdf = atHome("blatt.pdf");
    answerWith(pdf);
    MessageWatch messages;
    EXPECT_TRUE(command->saver().save(*w, curves, window));
    EXPECT_EQ(pagesOf(pdf), 2);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(text(tactile::texts::kShortened).section(u':', 0, 0)))
        << messages.texts[0].toStdString();
}

TEST_F(TactileTest, EachBadCaseIsSaidInGermanAndLeavesNoFile) {
    const QString pipe = atHome("Rohr");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const struct Case {
        const char* name;
        std::function<void()> prepare;
        QString target;
        QString reason;
        bool asksForFile;
    } cases[] = {
        {"nothing drawn", [] {}, atHome("a.pdf"), text(tactile::texts::kNoCurve), false},
        {"library missing",
         [&] {
             QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
             command->saver().setOpener(
                 [] { return tactile::Louis::open("liblouis-nicht-da.so.20"); });
         },
         atHome("b.pdf"), text(tactile::texts::kNoLibrary), false},
        {"table missing",
         [&] {
             command->saver().setOpener([] {
                 return tactile::Louis::open(tactile::louis::kLibrary,
                                             "unicode.dis,xx-nicht-da.utb");
             });
         },
         atHome("c.pdf"), text(tactile::texts::kNoTable), false},
        {"onto a pipe", [&] { command->saver().setOpener([] { return tactile::Louis::open(); }); },
         pipe, text(graphexport::texts::kNotRegular), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        answerWith(c.target);
        MessageWatch messages;
        action->trigger();
        EXPECT_EQ(asked, c.asksForFile ? 1 : 0);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(text(tactile::texts::kNotSaved)));
        EXPECT_TRUE(messages.texts[0].contains(c.reason)) << messages.texts[0].toStdString();
    }
    // Qt's listing leaves the pipe out.
    EXPECT_TRUE(filesAtHome().isEmpty()) << filesAtHome().join(u' ').toStdString();
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(TactileTest, AFullDiskLeavesNoFileAndACurveOutsideThePictureIsSaid) {
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    const QString pdf = atHome("voll.pdf");
    answerWith(pdf);
    {
        MessageWatch messages;
        exporttest::FileSizeLimit full(64);
        action->trigger();
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(text(tactile::texts::kNotSaved)));
    }
    EXPECT_TRUE(filesAtHome().isEmpty()) << filesAtHome().join(u' ').toStdString();

    const plot::Window window{-5, 5, -5, 5};
    const std::vector<tt::Curve> above{
        {"f", tt::Texture::Solid,
         tt::sampledPieces(plot::Polynomial5{{0, 0, 0, 0, 0, 100}}, window)},
        {"g", tt::Texture::Solid, {}}};
    MessageWatch messages;
    EXPECT_FALSE(command->saver().save(*w, above, window));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(text(tactile::texts::kNothingVisible)));
    EXPECT_TRUE(filesAtHome().isEmpty());
}

// Pixels other than black and white above the grey print line.
int greyPixels(const Rendered& page) {
    const int printTop = static_cast<int>((tt::kPageHeight - 12 - 3) * kPixelsPerMm);
    int grey = 0;
    for (int y = 0; y < printTop; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y) != 0 && page.at(x, y) != 255) ++grey;
    return grey;
}

class SheetTactileTest : public TactileTest {
protected:
    void SetUp() override {
        TactileTest::SetUp();
        sheet = worksheet::worksheetOf(*w);
        ASSERT_NE(sheet, nullptr);
        button = sheet->findChild<QPushButton*>(QStringLiteral("TastbildSpeichern"));
        ASSERT_NE(button, nullptr);
        auto* tactilePage =
            sheet->findChild<tactile::SheetTactile*>(QStringLiteral("BlattTastbild"));
        ASSERT_NE(tactilePage, nullptr);
        saver = &tactilePage->saver();
    }

    void answerWith(const QString& path) {
        asked = 0;
        saver->setFileChoice([=, this](QWidget&, const QString&) {
            ++asked;
            return std::optional<QString>(path);
        });
    }

    worksheet::SheetWindow* sheet = nullptr;
    QPushButton* button = nullptr;
    tactile::TactileSaver* saver = nullptr;
};

TEST_F(SheetTactileTest, TheButtonOnAnEmptySheetSaysWhyAndAsksForNoFile) {
    EXPECT_EQ(button->text(), QStringLiteral("Tastbild (PDF) speichern …"));
    answerWith(atHome("leer.pdf"));
    MessageWatch messages;
    button->click();
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(text(tactile::texts::kNotSaved)));
    EXPECT_TRUE(messages.texts[0].contains(text(tactile::texts::kSheetEmpty)))
        << messages.texts[0].toStdString();
    EXPECT_TRUE(filesAtHome().isEmpty());
}

TEST_F(SheetTactileTest, FourCurvesOfTheSheetTakeTwoBlackAndWhitePages) {
    plot::TPlotState state;
    state.xmin = -5, state.xmax = 5, state.ymin = -5, state.ymax = 5;
    const plot::CurveFunction functions[] = {plot::Polynomial5{{0, 0, 0, 1, 0, -4}},
                                             plot::Sine{2, 1}, plot::Root{2},
                                             plot::Polynomial5{{0, 0, 0, 0, 1, 0}}};
    for (const plot::CurveFunction& f : functions) {
        const plot::DrawnCurve curve{f, state};
        sheet->addShown(&curve);
    }
    ASSERT_EQ(sheet->sheet().curves.size(), 4u);
    const QString pdf = atHome("blatt.pdf");
    answerWith(pdf);
    MessageWatch messages;
    button->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(filesAtHome(), QStringList{QStringLiteral("blatt.pdf")});
    ASSERT_EQ(pagesOf(pdf), 2);
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        const std::optional<Rendered> page = rendered(pdf, number);
        ASSERT_TRUE(page);
        EXPECT_EQ(greyPixels(*page), 0);
        EXPECT_GT(std::count(page->grey.begin(), page->grey.end(), 0), 10000);
    }
}

}  // namespace
