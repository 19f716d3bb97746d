// SPDX-License-Identifier: GPL-3.0-or-later
// The value table's window on the program's windows: opened by its key, it
// follows every drawing, copies what is selected or all of it, and saves CSV
// files as the graph's files are saved, failures leaving everything as it was.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <string>

#include "Unit1.h"
#include "Unit4.h"
#include "Unit6.h"
#include "export/exportfixture.h"
#include "plot/numbertext.h"
#include "plot/showncurve.h"
#include "toolkit/text.h"
#include "valuetable/tablemodel.h"
#include "valuetable/valuetablewindow.h"

namespace {

using exporttest::ExportTest;
using exporttest::FileSizeLimit;
using exporttest::MessageWatch;
using exporttest::snapshot;

// The user's separator, as the table writes its numbers.
QString local(const char* text) {
    // Each full stop in the text is taken for a decimal point, so "-1.5\t2.25" becomes
    // "-1,5\t2,25" where the separator is a comma. Tabs, semicolons and line ends pass unchanged,
    // which lets whole expected tables go through here in one call.
    return QString::fromLatin1(text).replace(u'.', toolkit::fromUtf8(toolkit::decimalSeparator()));
}

// Fixture for tests that open the table by its key and then read it through its model and its
// named controls. The table pointer stays null until openTable() has run, and step(), status(),
// view(), cell() and rows() all go through it, so none of them may be called earlier.
class ValueTableTest : public ExportTest {
protected:
    void SetUp() override {
        // The base class has to build the program's windows first. The lookup after it records
        // whether a table already exists at the start, which the first test expects not to be so.
        ExportTest::SetUp();
        table = shownTable();
    }

    // The table's window; nothing before it was first opened.
    static valuetable::ValueTableWindow* shownTable() {
        // Top-level widgets include hidden ones, so a table that was closed but not destroyed is
        // still found. A window of that name but of another class gives null through the cast.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("Wertetabelle"))
                return qobject_cast<valuetable::ValueTableWindow*>(window);
        }
        return nullptr;
    }

    // Ctrl+T in the main window; the table window in front.
    void openTable() {
        // A failed ASSERT in here leaves just this helper, not the test. Callers therefore wrap
        // the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null table.
        ASSERT_TRUE(windowtest::showActive(*w));
        QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
        // The key press may have created the window, so the pointer taken in SetUp() is out of
        // date and is looked up again.
        table = shownTable();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    }

    // Lets the paint box announce the drawing, as the event loop does after a handler.
    static void settle() { QTest::qWait(20); }

    QLineEdit& step() { return *table->findChild<QLineEdit*>(QStringLiteral("Schrittweite")); }
    QString status() const {
        return table->findChild<QLabel*>(QStringLiteral("Tabellenstand"))->text();
    }
    QTableView& view() { return *table->findChild<QTableView*>(QStringLiteral("Tabelle")); }
    // Reads the display text from the model and not from the view, so a row counts whether or not
    // it is scrolled into sight. Column 0 is x and column 1 is y.
    QString cell(int row, int column) const {
        const valuetable::TableModel& model = table->model();
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }
    int rows() const { return table->model().rowCount(); }

    // x² on -2 … 2 by the spin edit and the bound fields.
    void drawParabolaOnTwo() {
        // The bounds come first because changing their text draws nothing; the step of the spin
        // edit then draws with them. That step takes the coefficient of x² from 0 to 1. With a
        // table step of 1 this gives five rows, from -2 to 2.
        w->edxmin->setText(QStringLiteral("-2"));
        w->edxmax->setText(QStringLiteral("2"));
        QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
        settle();
    }

    // Not owned by the fixture; it is only a shortcut to the window that shownTable() finds.
    valuetable::ValueTableWindow* table = nullptr;
};

TEST_F(ValueTableTest, OpensByItsKeyBesideTheMainWindowAndModeless) {
    EXPECT_EQ(table, nullptr) << "made before it was asked for";
    auto* command = w->findChild<QAction*>(QStringLiteral("Wertetabelle"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QString::fromUtf8("&Wertetabelle …"));
    EXPECT_EQ(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_TRUE(commands->contextMenu().actions().contains(command));
    ASSERT_NO_FATAL_FAILURE(openTable());
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Wertetabelle"));
    EXPECT_TRUE(table->isWindow());
    ASSERT_NE(table->windowHandle(), nullptr);
    // The transient parent ties the table to the main window for the window system, while the
    // missing modality keeps the main window usable beside it.
    EXPECT_EQ(table->windowHandle()->transientParent(), w->windowHandle());
    EXPECT_EQ(table->windowModality(), Qt::NonModal);
    EXPECT_EQ(status(), QString::fromUtf8("Es ist keine Kurve gezeichnet."));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(step().text(), QStringLiteral("1"));
    // The main window takes its keys as before, with the table open.
    ASSERT_TRUE(windowtest::showActive(*w));
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    settle();
    // The drawing runs from -10 to 10 and the table step is 1, so there are 20 / 1 + 1 = 21 rows,
    // both ends included.
    EXPECT_EQ(rows(), 21);
    // Closed here so that a visible table further down can only come from a new key press.
    table->close();
    // Not under a modal window.
    windowtest::ModalWatch watch([this](QWidget& modal) {
        // The key goes to the modal window itself, as it would from a user, and the short wait
        // gives a table time to appear before the check that it did not.
        QTest::keyClick(&modal, Qt::Key_T, Qt::ControlModifier);
        QTest::qWait(20);
        EXPECT_FALSE(table->isVisible()) << "opened under a modal window";
    });
    w->Info1Click();
    // Without this count the test would also pass if no modal window had come up and the check
    // inside the handler had never run.
    EXPECT_EQ(watch.seen(), 1);
    EXPECT_FALSE(table->isVisible());
    // From a function dialog as well.
    ASSERT_TRUE(windowtest::showActive(*anderefunktionen));
    QTest::keyClick(anderefunktionen, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table));
}

TEST_F(ValueTableTest, FollowsEveryDrawingWhileOpen) {
    ASSERT_NO_FATAL_FAILURE(openTable());
    struct Step {
        const char* name;
        std::function<void()> run;
        int rows;
        int row;  // a row to compare with the drawn curve
    };
    // The steps build on one another and must keep their order. On -10 … 10 a step of 1 gives 21
    // rows and a step of 0.5 gives 41; once the upper bound 3 is drawn, -10 … 3 gives 14. The row
    // to compare is always within the count of its own step.
    const Step steps[] = {
        {"spin-edit step", [] { QTest::mouseClick(MainProgram->spx2->upButton(), Qt::LeftButton); },
         21, 13},
        {"second spin-edit step",
         [] { QTest::mouseClick(MainProgram->spx->upButton(), Qt::LeftButton); }, 21, 7},
        {"bar step",
         [] { anderepolynome->ScrollBar1->triggerAction(QScrollBar::SliderSingleStepAdd); }, 21,
         20},
        {"sine", [] { anderefunktionen->Button1->click(); }, 21, 11},
        {"finer step", [this] { step().setText(local("0.5")); }, 41, 3},
        {"bounds edited, nothing drawn: still the drawn curve's",
         [this] {
             // If the table read the bound fields instead of the drawn curve, it would now end at
             // 3 and have 14 rows. It must keep 21, with row 20 at x = 10.
             MainProgram->edxmax->setText(QStringLiteral("3"));
             step().setText(QStringLiteral("1"));
         },
         21, 20},
        {"drawn with the new bounds", [] { anderefunktionen->Button2->click(); }, 14, 13},
        {"failed set-up",
         [] {
             // An upper bound of -20 lies below the lower bound of -10, so the set-up fails and no
             // curve is left. The row of -1 marks this case for the loop.
             MainProgram->edxmax->setText(QStringLiteral("-20"));
             MainProgram->Button1->click();
         },
         0, -1},
    };
    QString before;
    // Inside this loop the name step means the table entry and hides the fixture's step(). The
    // lambdas above were written outside it and still reach the edit.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        settle();
        ASSERT_EQ(rows(), step.rows) << status().toStdString();
        const plot::DrawnCurve* curve = w->shownCurve();
        if (step.row < 0) {
            EXPECT_EQ(curve, nullptr);
            EXPECT_EQ(status(), QString::fromUtf8("Es ist keine Kurve gezeichnet."));
            continue;
        }
        ASSERT_NE(curve, nullptr);
        const std::string separator = toolkit::decimalSeparator();
        // The expected y is worked out from the x that the cell shows, read back from its text,
        // and is then written by the same number writer. Row 3 at a step of 0.5 shows -8.5, for
        // example, and its y must be the curve's value there, character for character.
        const std::optional<long double> x =
            plot::readFloat(toolkit::toUtf8(cell(step.row, 0)), separator);
        ASSERT_TRUE(x.has_value());
        EXPECT_EQ(cell(step.row, 1),
                  toolkit::fromUtf8(plot::writeFloat(
                      plot::valueAt(curve->function, plot::Ext::fromRaw(*x)).value(), separator)));
        // QString::number() writes a full stop whatever the user's separator is. The comparison
        // holds because all bounds used here are whole numbers.
        EXPECT_EQ(cell(0, 0), QString::number(curve->state.xmin));
        EXPECT_EQ(cell(rows() - 1, 0), QString::number(curve->state.xmax));
        EXPECT_TRUE(
            status().contains(toolkit::fromUtf8(plot::curveText(curve->function, separator))));
        // The y values of the compared row and of both ends are joined, so a new drawing is
        // noticed even if it happens to agree with the old one at one of these points.
        const QString now = cell(step.row, 1) + cell(0, 1) + cell(rows() - 1, 1);
        EXPECT_NE(now, before) << "the table did not change";
        before = now;
    }
}

TEST_F(ValueTableTest, ARefusedStepSaysWhyAndShowsNoRows) {
    ASSERT_NO_FATAL_FAILURE(openTable());
    QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
    settle();
    struct Case {
        QString text;
        QString says;
    };
    const Case cases[] = {
        {QStringLiteral("0"), QString::fromUtf8("Die Schrittweite muss größer als 0 sein.")},
        {QStringLiteral("-1"), QString::fromUtf8("Die Schrittweite muss größer als 0 sein.")},
        {QStringLiteral("zwei"),
         QString::fromUtf8("Die Schrittweite ist keine Zahl. Bitte eine Zahl größer als 0 "
                           "eingeben.")},
        {local("0.0001"),
         QString::fromUtf8("Bei dieser Schrittweite hätte die Tabelle mehr als 10001 Zeilen. "
                           "Bitte eine Schrittweite von mindestens ") +
             local("0.002") + QString::fromUtf8(" wählen.")},
        {QStringLiteral("1E99999"),
         QString::fromUtf8("Die Schrittweite ist größer als die größte Zahl, mit der Kurvato "
                           "rechnet (etwa ") +
             local("1.18973149535723E4932") +
             QString::fromUtf8("). Bitte eine kleinere Zahl eingeben.")},
        {QStringLiteral("1E-99999"),
         QString::fromUtf8("Die Schrittweite ist kleiner als die kleinste Zahl, mit der Kurvato "
                           "rechnet (etwa ") +
             local("3.64519953188247E-4951") +
             QString::fromUtf8("). Bitte eine größere Zahl eingeben.")},
    };
    for (const Case& c : cases) {
        step().setText(c.text);
        EXPECT_EQ(status(), c.says) << c.text.toStdString();
        EXPECT_EQ(rows(), 0);
        EXPECT_FALSE(table->findChild<QPushButton*>(QStringLiteral("Kopieren"))->isEnabled());
    }
    step().setText(local("0.002"));
    EXPECT_EQ(rows(), 10001);
}

// With a refused step the buttons are disabled: their letters, pressed with Alt in the
// step field, press nothing and type nothing.
TEST_F(ValueTableTest, TheLettersOfDisabledButtonsTypeNothingIntoTheStep) {
    ASSERT_NO_FATAL_FAILURE(openTable());
    step().setText(QStringLiteral("0"));
    ASSERT_FALSE(table->findChild<QPushButton*>(QStringLiteral("Kopieren"))->isEnabled());
    ASSERT_FALSE(table->findChild<QPushButton*>(QStringLiteral("CsvSpeichern"))->isEnabled());
    step().setFocus();
    step().end(false);
    QTest::keyClick(&step(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(&step(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(step().text(), QStringLiteral("0"));
}

TEST_F(ValueTableTest, CopyGivesTheSelectionOrTheWholeTableAsTabSeparatedText) {
    drawParabolaOnTwo();
    ASSERT_NO_FATAL_FAILURE(openTable());
    step().setText(local("0.5"));
    struct Case {
        const char* name;
        std::function<void()> select;
        const char* text;
    };
    // The first case relies on nothing being selected yet. The other two replace the selection, so
    // they do not add up. Row r stands at x = -2 + r * 0.5: rows 1 and 2 are -1.5 and -1, rows 7
    // and 8 are 1.5 and 2. The header line goes along only when the whole table is copied.
    const Case cases[] = {
        {"nothing selected: all, with the header", [] {},
         "x\ty\n-2\t4\n-1.5\t2.25\n-1\t1\n-0.5\t0.25\n0\t0\n0.5\t0.25\n1\t1\n1.5\t2.25\n2\t4\n"},
        {"two cells of y",
         [this] {
             auto& model = table->model();
             view().selectionModel()->select(QItemSelection(model.index(1, 1), model.index(2, 1)),
                                             QItemSelectionModel::ClearAndSelect);
         },
         "2.25\n1\n"},
        {"rows 7 and 8",
         [this] {
             auto& model = table->model();
             view().selectionModel()->select(QItemSelection(model.index(7, 0), model.index(8, 1)),
                                             QItemSelectionModel::ClearAndSelect);
         },
         "1.5\t2.25\n2\t4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        for (const bool byKey : {false, true}) {
            // Emptied before each way of copying, so that a button or key that does nothing cannot
            // pass on the text of the copy before it.
            QGuiApplication::clipboard()->clear();
            if (byKey) {
                // The key is tried with the focus in the view, where a selection is made.
                view().setFocus();
                QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
            } else {
                table->findChild<QPushButton*>(QStringLiteral("Kopieren"))->click();
            }
            EXPECT_EQ(QGuiApplication::clipboard()->text(), local(c.text)) << byKey;
        }
    }
    // A table of 10001 rows goes onto the clipboard whole.
    w->edxmin->setText(QStringLiteral("-1000"));
    // The range is now 2000 wide, and the step of 0.2 set below makes 2000 / 0.2 + 1 = 10001 rows,
    // the largest table allowed.
    w->edxmax->setText(QStringLiteral("1000"));
    w->Button1->click();
    settle();
    step().setText(local("0.2"));
    ASSERT_EQ(rows(), 10001);
    // The cells picked in the last case might still be selected, and then the copy would hold just
    // those.
    view().clearSelection();
    table->copy();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // One header line, 10001 rows and the empty piece that split() leaves after the last line
    // break make 10003.
    ASSERT_EQ(lines.size(), 10003);
    EXPECT_EQ(lines[1], QStringLiteral("-1000\t1000000"));
    EXPECT_EQ(lines[5001], QStringLiteral("0\t0"));
    EXPECT_EQ(lines[10001], QStringLiteral("1000\t1000000"));
}

TEST_F(ValueTableTest, CellsTellAssistiveTechnologyTheirColumnAndValue) {
    drawParabolaOnTwo();
    ASSERT_NO_FATAL_FAILURE(openTable());
    // Asks for the same interface that a screen reader gets, so the checks below cover what is
    // announced and not what is painted.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Werte der Kurve"));
    EXPECT_EQ(
        accessible->text(QAccessible::Description),
        QString::fromUtf8("f(x) = 0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + 0*a für x von -2 bis 2"));
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    // The step was left at 1, so -2 … 2 makes five rows, fewer than in the copying test.
    EXPECT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(cells->columnCount(), 2);
    const char* expected[][2] = {{"-2", "4"}, {"-1", "1"}, {"0", "0"}, {"1", "1"}, {"2", "4"}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(expected[row][column]));
            const QList<QAccessibleInterface*> headers =
                cell->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(headers.size(), 1);
            EXPECT_EQ(headers[0]->text(QAccessible::Name), column == 0 ? u"x" : u"y");
            // Qt 6.4 makes a header cell afresh for each call and keeps no
            // record of it: the caller owns it, and only the record deletes it.
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(headers[0]));
        }
    }
}

TEST_F(ValueTableTest, SavesTheCsvAndAFailedSaveLeavesEverythingAsItWas) {
    drawParabolaOnTwo();
    ASSERT_NO_FATAL_FAILURE(openTable());
    step().setText(local("0.5"));
    QString asked;
    QString answer;
    table->setFileChoice([&](QWidget&, const QString& suggestion) -> std::optional<QString> {
        asked = suggestion;
        return answer;
    });
    auto* save = table->findChild<QPushButton*>(QStringLiteral("CsvSpeichern"));
    const QByteArray csv =
        local(
            "x;y\r\n-2;4\r\n-1.5;2.25\r\n-1;1\r\n-0.5;0.25\r\n0;0\r\n0.5;0.25\r\n"
            "1;1\r\n1.5;2.25\r\n2;4\r\n")
            .toUtf8();
    const QDir at(home.path());
    answer = at.filePath(QStringLiteral("Tabelle.csv"));
    {
        MessageWatch messages;
        save->click();
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
    }
    EXPECT_EQ(asked, at.filePath(QStringLiteral("Kurvato-Wertetabelle.csv")));
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), csv);

    ASSERT_TRUE(writeAtHome(QStringLiteral("alt.csv"), "alt"));
    ASSERT_TRUE(
        QFile::setPermissions(at.filePath(QStringLiteral("alt.csv")), QFileDevice::ReadOwner));
    struct Case {
        const char* name;
        QString path;
        QString reason;  // the system's words may follow it
        std::optional<rlim_t> sizeLimit = std::nullopt;
    };
    const Case cases[] = {
        {"no such folder", at.filePath(QStringLiteral("fehlt/Tabelle.csv")),
         QString::fromUtf8("Den Ordner für diese Datei gibt es nicht.")},
        {"over a read-only file", at.filePath(QStringLiteral("alt.csv")),
         QString::fromUtf8("Die vorhandene Datei ist schreibgeschützt.")},
        {"a folder of that name", at.filePath(QStringLiteral("Pictures")),
         QString::fromUtf8("Unter diesem Namen gibt es schon einen Ordner.")},
        {"stopped part-way, as on a full disk", at.filePath(QStringLiteral("voll.csv")),
         QString::fromUtf8(
             "Die Datei ließ sich nicht vollständig schreiben.\nGrund: Die Datei wäre zu groß."),
         16},
        {"stopped part-way over an old file", at.filePath(QStringLiteral("Tabelle.csv")),
         QString::fromUtf8(
             "Die Datei ließ sich nicht vollständig schreiben.\nGrund: Die Datei wäre zu groß."),
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot(home.path());
        answer = c.path;
        MessageWatch messages;
        {
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(*c.sizeLimit);
            save->click();
        }
        QTest::qWait(30);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(
            QString::fromUtf8("Die Wertetabelle wurde nicht gespeichert.\n\nDatei: ") +
            QDir::toNativeSeparators(c.path) + u'\n' + c.reason))
            << messages.texts[0].toStdString();
        EXPECT_EQ(snapshot(home.path()), before);
    }
}

TEST_F(ValueTableTest, QtsFileDialogOffersCsvAndAddsItsSuffix) {
    drawParabolaOnTwo();
    ASSERT_NO_FATAL_FAILURE(openTable());
    const QDir at(home.path());
    struct Seen {
        QString title, folder, name;
        QStringList filters;
    } seen;
    // No file choice is set in this test, so the click runs the real dialog. The watch must stand
    // before that click, because its handler fills in and accepts the dialog while the save is
    // still under way.
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Read before the name is changed below, so this holds what the dialog offered by itself.
        seen = {dialog->windowTitle(), dialog->directory().absolutePath(), name->text(),
                dialog->nameFilters()};
        // Typed without a suffix; the saved file is expected as Parabel.csv, so the dialog has to
        // add it.
        name->setText(at.filePath(QStringLiteral("Parabel")));
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Save)
            ->click();
    });
    MessageWatch messages;
    table->findChild<QPushButton*>(QStringLiteral("CsvSpeichern"))->click();
    EXPECT_EQ(watch.seen(), 1);
    EXPECT_EQ(seen.title, QStringLiteral("Wertetabelle als CSV speichern"));
    EXPECT_EQ(seen.folder, home.path());
    EXPECT_EQ(seen.name, QStringLiteral("Kurvato-Wertetabelle.csv"));
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("CSV-Datei (*.csv)")});
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
    // The chosen file and nothing else: no settings, no temporary file.
    EXPECT_EQ(filesAtHome(), QStringList{QStringLiteral("Parabel.csv")});
    QFile saved(at.filePath(QStringLiteral("Parabel.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The step is still 1 here, so the file holds the header and five rows.
    EXPECT_EQ(saved.readAll(), local("x;y\r\n-2;4\r\n-1;1\r\n0;0\r\n1;1\r\n2;4\r\n").toUtf8());
}

}  // namespace
