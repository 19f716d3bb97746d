// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's window on the program's windows: its two commands and keys,
// adding what the drawing shows, removing, moving and renaming curves, a sheet
// that follows nothing by itself, the question before closing with a sheet not
// saved, the file saved and opened again, and the page as PDF and SVG, read
// back by poppler and librsvg.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "Unit1.h"
#include "export/exportfixture.h"
#include "graphexport/graphprint.h"
#include "plot/sheetlayout.h"
#include "plot/showncurve.h"
#include "toolkit/text.h"
#include "worksheet/sheetfile.h"
#include "worksheet/sheetpainter.h"
#include "worksheet/sheetwindow.h"

namespace {

using exporttest::ExportTest;
using exporttest::MessageWatch;
using Answer = worksheet::SheetWindow::CloseAnswer;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

class WorksheetTest : public ExportTest {
protected:
    static worksheet::SheetWindow* shownSheet() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("Arbeitsblatt"))
                return qobject_cast<worksheet::SheetWindow*>(window);
        }
        return nullptr;
    }

    // Ctrl+Shift+B in the main window: the drawing's curve onto the sheet.
    void addByKey() {
        ASSERT_TRUE(windowtest::showActive(*w));
        QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        sheet = shownSheet();
        ASSERT_NE(sheet, nullptr);
    }

    QStringList entries() const {
        QStringList found;
        auto* list = sheet->findChild<QListWidget*>(QStringLiteral("Kurven"));
        for (int i = 0; i < list->count(); ++i) found.append(list->item(i)->text());
        return found;
    }

    void press(const char* button) {
        auto* b = sheet->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    QListWidget& list() { return *sheet->findChild<QListWidget*>(QStringLiteral("Kurven")); }

    // The lesson's three curves on -5 … 5, added as the drawing would have shown them.
    void addLesson() {
        plot::TPlotState state;
        state.xmin = -5, state.xmax = 5, state.ymin = -5, state.ymax = 5;
        const plot::CurveFunction lesson[] = {plot::Polynomial5{{0, 0, 0, 1, 0, -4}},
                                              plot::Sine{2, 1}, plot::Root{2}};
        worksheet::SheetWindow& window = *worksheet::worksheetOf(*w);
        sheet = &window;
        for (const plot::CurveFunction& f : lesson) {
            const plot::DrawnCurve curve{f, state};
            window.addShown(&curve);
        }
    }

    // Every further file question answered with `path`.
    void answerFiles(const QString& path) {
        sheet->setFileChoice(
            [path](QWidget&, const QString&) { return std::optional<QString>(path); });
    }

    QString atHome(const char* name) const {
        return QDir(home.path()).filePath(QString::fromLatin1(name));
    }

    worksheet::SheetWindow* sheet = nullptr;
};

TEST_F(WorksheetTest, TwoCommandsWithKeysInTheDrawingsMenu) {
    EXPECT_EQ(shownSheet(), nullptr) << "made before it was asked for";
    struct Command {
        const char* name;
        const char* caption;
        const char* key;
    };
    const Command commandsExpected[] = {
        {"Arbeitsblatt", "&Arbeitsblatt …", "Ctrl+B"},
        {"ZumArbeitsblatt", "&Zum Arbeitsblatt hinzufügen", "Ctrl+Shift+B"},
    };
    for (const Command& c : commandsExpected) {
        auto* action = w->findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), utf8(c.caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.key)));
        EXPECT_TRUE(commands->contextMenu().actions().contains(action));
    }
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    EXPECT_EQ(sheet->windowModality(), Qt::NonModal);
    EXPECT_EQ(sheet->windowHandle()->transientParent(), w->windowHandle());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Arbeitsblatt"));
    EXPECT_TRUE(sheet->statusText().startsWith(utf8("Das Blatt hat noch keine Kurve.")));
    // Every control has a name a screen reader says (a spin box's own edit is the spin box).
    for (QWidget* control : sheet->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractSpinBox*>(control->parentWidget())) continue;
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QListWidget*>(control) ||
            control->objectName() == QStringLiteral("Vorschau")) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
}

TEST_F(WorksheetTest, TabGoesDownTheSideThenAlongTheCommands) {
    sheet = worksheet::worksheetOf(*w);
    const char* expected[] = {"Vorschau",
                              "Kurven",
                              "Entfernen",
                              "NachOben",
                              "NachUnten",
                              "Name",
                              "Linie",
                              "Umbenennen",
                              "xmin",
                              "xmax",
                              "ymin",
                              "ymax",
                              "TeilungX",
                              "TeilungY",
                              "Titel",
                              "Papier",
                              "Laengeneinheit",
                              "TabelleX",
                              "Nachkommastellen",
                              "Gitter",
                              "TabelleLeer",
                              "Uebernehmen",
                              "Oeffnen",
                              "Speichern",
                              "AlsPdf",
                              "AlsSvg",
                              "Drucken",
                              "AlsBildKopieren"};
    QWidget* at = sheet->findChild<QWidget*>(QStringLiteral("Vorschau"));
    for (const char* name : expected) {
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->objectName(), QString::fromLatin1(name));
        // A spin box's own edit comes between it and the next control.
        do {
            at = at->nextInFocusChain();
        } while (at->focusPolicy() == Qt::NoFocus ||
                 qobject_cast<QAbstractSpinBox*>(at->parentWidget()));
    }
}

TEST_F(WorksheetTest, AddsWhatTheDrawingShowsAndSaysWhyNot) {
    ASSERT_NO_FATAL_FAILURE(addByKey());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(sheet->statusText(), utf8("Die Zeichnung zeigt gerade keine Kurve, die auf das Blatt "
                                        "kommen könnte. Zeichnen Sie zuerst eine Funktion."));
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    QTest::keyClick(w->spa->editor(), Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(addByKey());
    EXPECT_EQ(entries(), QStringList{utf8("f(x) = x² − 1 (durchgezogen)")});
    EXPECT_EQ(sheet->sheet().window, (plot::SheetWindow{-10, 10, -10, 10}));
    EXPECT_TRUE(sheet->isModified());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Arbeitsblatt *"));
    for (int i = 0; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(addByKey());
    EXPECT_EQ(entries().size(), 8);
    EXPECT_EQ(entries().last(), utf8("s(x) = x² − 1 (strichpunktiert)"));
    ASSERT_NO_FATAL_FAILURE(addByKey());
    EXPECT_EQ(entries().size(), 8);
    EXPECT_EQ(
        sheet->statusText(),
        utf8("Das Blatt hat schon 8 Kurven, mehr passen nicht darauf. Entfernen Sie zuerst eine."));
}

TEST_F(WorksheetTest, SaysWhenAnAddedCurveCannotBeSeen) {
    plot::TPlotState state;
    state.xmin = -10, state.xmax = 10, state.ymin = -10, state.ymax = 10;
    sheet = worksheet::worksheetOf(*w);
    const char* unseen =
        " steht jetzt auf dem Blatt, aber im Fenster des Blatts ist von der "
        "Kurve nichts zu sehen: sie liegt ganz außerhalb oder ist dort nirgends "
        "definiert.";
    struct Case {
        plot::CurveFunction function;
        QString status;
    };
    const Case cases[] = {
        {plot::Polynomial5{{0, 0, 0, 1, 0, 0}}, utf8("f(x) = x² steht jetzt auf dem Blatt.")},
        {plot::Polynomial5{{0, 0, 0, 0, 0, 100}}, utf8("g(x) = 100") + utf8(unseen)},
        {plot::Root{-2}, utf8("h(x) = √(−2x)") + utf8(unseen)},
    };
    for (const Case& c : cases) {
        const plot::DrawnCurve curve{c.function, state};
        sheet->addShown(&curve);
        EXPECT_EQ(sheet->statusText(), c.status);
    }
    EXPECT_EQ(sheet->sheet().curves.size(), 3u);
}

TEST_F(WorksheetTest, FollowsNothingByItself) {
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    ASSERT_NO_FATAL_FAILURE(addByKey());
    const QByteArray before = worksheet::sheetJson(sheet->sheet());
    // A step of the spin edit draws another parabola, new bounds another window.
    ASSERT_TRUE(windowtest::showActive(*w));
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    w->edxmin->setText(QStringLiteral("-3"));
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QTest::qWait(20);
    ASSERT_NE(w->shownCurve(), nullptr);
    EXPECT_EQ(worksheet::sheetJson(sheet->sheet()), before);
    EXPECT_EQ(entries(), QStringList{utf8("f(x) = x² (durchgezogen)")});
}

TEST_F(WorksheetTest, RemovesMovesAndRenames) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    const QString f = utf8("f(x) = x² − 4 (durchgezogen)");
    const QString g = utf8("g(x) = 2·sin(x) (gestrichelt)");
    const QString h = utf8("h(x) = √(2x) (gepunktet)");
    ASSERT_EQ(entries(), (QStringList{f, g, h}));
    struct Step {
        const char* name;
        std::function<void()> run;
        QStringList expected;
        const char* status;
    };
    auto select = [this](int row) { list().setCurrentRow(row); };
    auto rename = [this](const char* name) {
        sheet->findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QString::fromLatin1(name));
        press("Umbenennen");
    };
    const Step steps[] = {
        {"first up stays",
         [&] {
             select(0);
             press("NachOben");
         },
         {f, g, h},
         nullptr},
        {"first down",
         [&] {
             select(0);
             press("NachUnten");
         },
         {g, f, h},
         nullptr},
        {"last down stays",
         [&] {
             select(2);
             press("NachUnten");
         },
         {g, f, h},
         nullptr},
        {"last up", [&] { press("NachOben"); }, {g, h, f}, nullptr},
        {"rename to a taken name",
         [&] {
             select(0);
             rename("h");
         },
         {g, h, f},
         "Name nicht übernommen: Eine andere Kurve des Blatts hat schon diesen Namen."},
        {"rename to a bad name",
         [&] { rename("2g"); },
         {g, h, f},
         "Name nicht übernommen: Ein Name beginnt mit einem Buchstaben (a bis z, A bis Z) und hat "
         "danach höchstens sieben Buchstaben, Ziffern oder Striche (')."},
        {"rename", [&] { rename("s1"); }, {utf8("s1(x) = 2·sin(x) (gestrichelt)"), h, f}, nullptr},
        {"remove the middle",
         [&] {
             select(1);
             press("Entfernen");
         },
         {utf8("s1(x) = 2·sin(x) (gestrichelt)"), f},
         nullptr},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(entries(), step.expected) << step.name;
        if (step.status) {
            EXPECT_EQ(sheet->statusText(), utf8(step.status)) << step.name;
        }
    }
    // The legend of the page follows the list.
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet->sheet(), ","));
    std::vector<std::string> legend;
    for (const plot::PageText& t : page.texts) {
        if (t.text.find("(x) = ") != std::string::npos) legend.push_back(t.text);
    }
    EXPECT_EQ(legend, (std::vector<std::string>{"s1(x) = 2·sin(x)", "f(x) = x² − 4"}));
}

TEST_F(WorksheetTest, TakesTheSettingsAllOrNone) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    auto field = [this](const char* name) {
        return sheet->findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    const QString separator = toolkit::fromUtf8(toolkit::decimalSeparator());
    field("xmin")->setText(QStringLiteral("-2") + separator + QStringLiteral("5"));
    field("Titel")->setText(utf8("Parabel und Sinus"));
    field("xmax")->setText(QStringLiteral("-3"));
    press("Uebernehmen");
    EXPECT_EQ(sheet->statusText(), utf8("xmax nicht übernommen: Die untere Grenze jeder Achse muss "
                                        "kleiner sein als die obere."));
    EXPECT_EQ(sheet->sheet().window, (plot::SheetWindow{-5, 5, -5, 5}));
    EXPECT_EQ(sheet->sheet().title, "");
    // A screen reader hears the reason with the field the focus goes to.
    EXPECT_EQ(field("xmax")->accessibleDescription(),
              utf8("Die untere Grenze jeder Achse muss kleiner sein als die obere."));
    field("xmax")->setText(QStringLiteral("3"));
    field("Laengeneinheit")->setText(QStringLiteral("4"));
    press("Uebernehmen");
    EXPECT_TRUE(sheet->statusText().startsWith(
        utf8("Längeneinheit (cm) nicht übernommen: Bei dieser Längeneinheit wäre der Graph 22")))
        << sheet->statusText().toStdString();
    field("Laengeneinheit")->setText(QStringLiteral("1"));
    press("Uebernehmen");
    EXPECT_EQ(sheet->statusText(), QString());
    EXPECT_EQ(field("xmax")->accessibleDescription(), QString());
    EXPECT_EQ(sheet->sheet().window, (plot::SheetWindow{-2.5L, 3, -5, 5}));
    EXPECT_EQ(sheet->findChild<QWidget*>(QStringLiteral("Vorschau"))->accessibleDescription(),
              utf8("x von −2") + separator +
                  utf8("5 bis 3, y von −5 bis 5. f(x) = x² − 4; "
                       "g(x) = 2·sin(x); h(x) = √(2x)"));
    EXPECT_EQ(sheet->sheet().unitCm, 1.0L);
    EXPECT_EQ(sheet->sheet().title, "Parabel und Sinus");
}

TEST_F(WorksheetTest, ATableUnderTheGraphByItsFields) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    auto* xs = sheet->findChild<QLineEdit*>(QStringLiteral("TabelleX"));
    ASSERT_NE(xs, nullptr);
    EXPECT_EQ(xs->accessibleName(), utf8("Wertetabelle x"));
    struct Step {
        const char* text;
        std::vector<long double> expected;
        const char* status;
    };
    const Step steps[] = {
        {"-2 bis 2", {-2, -1, 0, 1, 2}, ""},
        {"0 bis 20",
         {-2, -1, 0, 1, 2},
         "Wertetabelle x nicht übernommen: Die Tabelle hätte mehr als 12 x-Werte; so viele passen "
         "nicht nebeneinander auf das Blatt."},
        {"1; 4", {1, 4}, ""},
        {"", {}, ""},
    };
    for (const Step& step : steps) {
        xs->setText(QString::fromUtf8(step.text));
        press("Uebernehmen");
        EXPECT_EQ(sheet->statusText(), utf8(step.status)) << step.text;
        if (step.expected.empty()) {
            EXPECT_FALSE(sheet->sheet().table) << step.text;
        } else {
            ASSERT_TRUE(sheet->sheet().table) << step.text;
            EXPECT_EQ(sheet->sheet().table->xs, step.expected) << step.text;
        }
    }
    xs->setText(QStringLiteral("1; 4"));
    sheet->findChild<QCheckBox*>(QStringLiteral("TabelleLeer"))->setChecked(true);
    press("Uebernehmen");
    ASSERT_TRUE(sheet->sheet().table);
    EXPECT_TRUE(sheet->sheet().table->blank);
}

TEST_F(WorksheetTest, AsksOnceBeforeClosingWithASheetNotSaved) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    int asked = 0;
    Answer answer = Answer::Cancel;
    sheet->setCloseQuestion([&](QWidget&) {
        ++asked;
        return answer;
    });
    ASSERT_TRUE(windowtest::showActive(*w));
    w->close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w->isVisible()) << "closed though cancelled";
    // Saving asks for the file; cancelled there, the program stays.
    answer = Answer::Save;
    sheet->setFileChoice([](QWidget&, const QString&) { return std::optional<QString>(); });
    w->close();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(w->isVisible());
    const QString path = atHome("stunde.kurvato");
    answerFiles(path);
    w->close();
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(sheet->isModified());
    // Saved, it asks no more.
    ASSERT_TRUE(windowtest::showActive(*w));
    w->close();
    EXPECT_EQ(asked, 3);
    // Discarded, it closes without a file.
    ASSERT_TRUE(windowtest::showActive(*w));
    ASSERT_NO_FATAL_FAILURE(addByKey());
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    ASSERT_NO_FATAL_FAILURE(addByKey());
    answer = Answer::Discard;
    w->close();
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(WorksheetTest, SavedAndOpenedAgainTheSameSheet) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    const QString path = atHome("stunde.kurvato");
    answerFiles(path);
    ASSERT_TRUE(sheet->saveSheet());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Arbeitsblatt – stunde.kurvato"));
    const QByteArray saved = worksheet::sheetJson(sheet->sheet());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    // A bad file changes nothing that is open, and says what is wrong with which file.
    const QString bad = atHome("kaputt.kurvato");
    ASSERT_TRUE(writeAtHome(QStringLiteral("kaputt.kurvato"),
                            "{\"format\": \"kurvato-arbeitsblatt\", \"version\": 9}"));
    {
        MessageWatch watch;
        EXPECT_FALSE(sheet->openSheetFile(bad));
        ASSERT_EQ(watch.texts.size(), 1);
        EXPECT_TRUE(watch.texts.first().startsWith(utf8("Das Arbeitsblatt wurde nicht geöffnet.")));
        EXPECT_TRUE(watch.texts.first().contains(bad));
        EXPECT_TRUE(watch.texts.first().contains(utf8("neueren Version von Kurvato (Format 9)")));
    }
    EXPECT_EQ(worksheet::sheetJson(sheet->sheet()), saved);
    // The file vanishes while open: saving writes it anew.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(sheet->saveSheet());
    EXPECT_TRUE(QFile::exists(path));
    // Opened in a program that has started afresh.
    destroyWindows();
    createWindows();
    w = MainProgram;
    sheet = worksheet::worksheetOf(*w);
    ASSERT_TRUE(sheet->openSheetFile(path));
    EXPECT_EQ(worksheet::sheetJson(sheet->sheet()), saved);
    EXPECT_FALSE(sheet->isModified());
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(WorksheetTest, WithoutCurvesNothingIsWritten) {
    sheet = worksheet::worksheetOf(*w);
    answerFiles(atHome("leer.pdf"));
    const QStringList before = filesAtHome();
    sheet->savePdf();
    sheet->saveSvg();
    sheet->copyPicture();
    EXPECT_EQ(filesAtHome(), before);
    EXPECT_EQ(sheet->statusText(), utf8("Das Blatt hat noch keine Kurve; es gibt nichts zu "
                                        "speichern, zu drucken oder zu kopieren."));
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("failed");
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// pdftotext -bbox: every word with its box, in points from the page's top-left corner.
std::vector<Word> wordsOf(const QString& pdf) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

constexpr double kPointsPerMm = 72.0 / 25.4;

TEST_F(WorksheetTest, ThePdfIsVectorA4WithNumbersAndNamesInPlace) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    const QString pdf = atHome("stunde.pdf");
    answerFiles(pdf);
    sheet->savePdf();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    // pdfimages lists a header of two lines and then one line per image: none.
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_EQ(images.trimmed().split(u'\n').size(), 2) << images.toStdString();
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans"))) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral(" no +no "))))
        << "a font not embedded: " << fonts.toStdString();

    const auto page =
        std::get<plot::PageLayout>(plot::layoutSheet(sheet->sheet(), toolkit::decimalSeparator()));
    const std::vector<Word> words = wordsOf(pdf);
    ASSERT_FALSE(words.empty());
    auto find = [&](const QString& text, double nearX) -> const Word* {
        const Word* best = nullptr;
        for (const Word& word : words) {
            if (word.text != text) continue;
            if (!best || std::fabs((word.xMin + word.xMax) / 2 - nearX) <
                             std::fabs((best->xMin + best->xMax) / 2 - nearX))
                best = &word;
        }
        return best;
    };
    // The x axis's numbers centred under their ticks, below the axis; the y axis's
    // ending left of it, at their heights.
    const double unit = page.scale.xMmPerUnit * kPointsPerMm;
    const double originX = (page.graph.left + 5 * page.scale.xMmPerUnit) * kPointsPerMm;
    const double originY = (page.graph.bottom - 5 * page.scale.yMmPerUnit) * kPointsPerMm;
    for (const int x : {-4, -2, 2, 4}) {
        const QString label = (x < 0 ? utf8("−") : QString()) + QString::number(std::abs(x));
        const Word* word = find(label, originX + x * unit);
        ASSERT_NE(word, nullptr) << label.toStdString();
        EXPECT_NEAR((word->xMin + word->xMax) / 2, originX + x * unit, 1.0) << label.toStdString();
        EXPECT_GT(word->yMin, originY) << label.toStdString();
        EXPECT_LT(word->yMin, originY + 4 * kPointsPerMm) << label.toStdString();
    }
    const Word* three = find(QStringLiteral("3"), originX - 2);
    ASSERT_NE(three, nullptr);
    EXPECT_LT(three->xMax, originX);
    EXPECT_NEAR((three->yMin + three->yMax) / 2, originY - 3 * page.scale.yMmPerUnit * kPointsPerMm,
                1.5);
    // The names in the legend, under the graph, in their order.
    double lastY = page.graph.bottom * kPointsPerMm;
    for (const char* start : {"f(x)", "g(x)", "h(x)"}) {
        const Word* name = find(QString::fromLatin1(start), 0);
        ASSERT_NE(name, nullptr) << start;
        EXPECT_GT(name->yMin, lastY) << start;
        lastY = name->yMin;
    }
    EXPECT_NE(find(utf8("2·sin(x)"), 0), nullptr);
    EXPECT_NE(find(utf8("√(2x)"), 0), nullptr);
}

TEST_F(WorksheetTest, TheSvgDrawsTheCurvesAtTheirPlaces) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    const QString svg = atHome("stunde.svg");
    answerFiles(svg);
    sheet->saveSvg();
    ASSERT_TRUE(QFile::exists(svg));
    const QString png = atHome("stunde.png");
    // 10 dots per millimetre.
    ASSERT_NE(run(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("--width=2100"), QStringLiteral("-o"), png, svg}),
              QStringLiteral("failed"));
    const QImage image(png);
    ASSERT_EQ(image.width(), 2100);
    ASSERT_EQ(image.height(), 2970);
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet->sheet(), ","));
    auto dark = [&](long double x, long double y) {
        const double px =
            (page.graph.left + static_cast<double>(x + 5) * page.scale.xMmPerUnit) * 10;
        const double py =
            (page.graph.bottom - static_cast<double>(y + 5) * page.scale.yMmPerUnit) * 10;
        // Within 0.2 mm of the exact point, something is drawn dark.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (qGray(image.pixel(static_cast<int>(std::lround(px)) + dx,
                                      static_cast<int>(std::lround(py)) + dy)) < 100)
                    return true;
            }
        }
        return false;
    };
    // Points of the solid parabola (the dashed and dotted curves have gaps).
    for (const long double x : {-2.5L, -1.0L, 0.5L, 1.5L, 2.9L})
        EXPECT_TRUE(dark(x, x * x - 4)) << static_cast<double>(x);
    // A place no curve, axis or number comes near stays white.
    EXPECT_FALSE(dark(-4, 4));
}

TEST_F(WorksheetTest, PrintsThroughThePreviewAndThePrintersPdf) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    // The command opens Qt's print preview, modal over the sheet.
    windowtest::ModalWatch watch(
        [](QWidget& modal) { EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&modal), nullptr); });
    sheet->print();
    EXPECT_EQ(watch.seen(), 1);
    // What the preview's print button does: the page onto the printer, here its PDF file.
    const QString pdf = atHome("gedruckt.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const auto page =
        std::get<plot::PageLayout>(plot::layoutSheet(sheet->sheet(), toolkit::decimalSeparator()));
    EXPECT_EQ(
        graphexport::printPage(
            printer, [&](QPagedPaintDevice& device) { return worksheet::paintPage(device, page); }),
        std::nullopt);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(utf8("f(x) = x² − 4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(utf8("h(x) = √(2x)"))) << text.toStdString();
}

// The preview's "Als PDF speichern …" is the window's own PDF save: the sheet's
// vector page into the file chosen, and the preview closes.
TEST_F(WorksheetTest, ThePreviewSavesTheSheetsPdfAndCloses) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    const QString pdf = atHome("aus-der-vorschau.pdf");
    answerFiles(pdf);
    bool closed = false;
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
        ASSERT_NE(preview, nullptr);
        auto* save = preview->findChild<QAction*>(QStringLiteral("AlsPdfSpeichern"));
        ASSERT_NE(save, nullptr);
        save->trigger();
        closed = !preview->isVisible() && preview->result() == QDialog::Accepted;
    });
    sheet->print();
    EXPECT_EQ(watch.seen(), 1);
    EXPECT_TRUE(closed);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(utf8("f(x) = x² − 4"))) << text.toStdString();
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
}

// Every question for a file starts where the last file of the sheet went; once the
// sheet has a file, each save suggests its name there, in the type of that save.
TEST_F(WorksheetTest, EachFileQuestionSuggestsTheSheetsNameAndLastFolder) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Mathe/Analysis")));
    QStringList suggested;
    QString answer;
    sheet->setFileChoice([&](QWidget&, const QString& suggestion) {
        suggested.append(QDir(home.path()).relativeFilePath(suggestion));
        return answer.isEmpty() ? std::optional<QString>() : std::optional<QString>(answer);
    });
    struct Step {
        const char* name;
        const char* button;
        const char* answer;
        const char* suggested;
    };
    const Step steps[] = {
        {"the first PDF", "AlsPdf", "Mathe/blatt.pdf", "Arbeitsblatt.pdf"},
        {"the SVG after it", "AlsSvg", "", "Mathe/Arbeitsblatt.svg"},
        {"the sheet, named", "Speichern", "Mathe/Analysis/stunde.kurvato",
         "Mathe/Arbeitsblatt.kurvato"},
        {"a PDF of the named sheet", "AlsPdf", "", "Mathe/Analysis/stunde.pdf"},
        {"an SVG of it", "AlsSvg", "Mathe/bild.svg", "Mathe/Analysis/stunde.svg"},
        {"the sheet again", "Speichern", "", "Mathe/Analysis/stunde.kurvato"},
        {"opening", "Oeffnen", "", "Mathe/Analysis/stunde.kurvato"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        suggested.clear();
        answer = step.answer[0] ? atHome(step.answer) : QString();
        press(step.button);
        EXPECT_EQ(suggested, QStringList{QString::fromLatin1(step.suggested)});
    }
}

TEST_F(WorksheetTest, CopiesThePageAsAPicture) {
    ASSERT_NO_FATAL_FAILURE(addLesson());
    sheet->copyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet->sheet(), ","));
    EXPECT_EQ(copied.width(),
              static_cast<int>(std::ceil((page.content.right - page.content.left) * 300 / 25.4)));
    EXPECT_GT(copied.height(), copied.width() / 2);
}

}  // namespace
