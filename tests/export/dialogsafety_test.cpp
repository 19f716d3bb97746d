// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialogs change no file of the user's: F2 (the main window's key for
// "Andere Funktionen plotten", pressed there by habit) and Delete in the file
// list, each answered as a hurried user would, leave every entry as it was;
// and a name too long for its folder is said in words below the name.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <functional>
#include <string>

#include "export/exportfixture.h"
#include "graphexport/exporttexts.h"
#include "worksheet/sheetwindow.h"

namespace {

using exporttest::ExportTest;
using exporttest::snapshot;

// The dialog's two views of its folder: a list, and the details beside each name.
struct View {
    QFileDialog::ViewMode mode;
    const char* name;
};
constexpr View kViews[] = {{QFileDialog::List, "listView"}, {QFileDialog::Detail, "treeView"}};

// The folder each attack in each view aims at.
QString targetOf(const char* attack, const View& view) {
    return QString::fromUtf8(attack) + u'-' + QString::fromLatin1(view.name);
}

// Until `view` of the dialog shows `name` of its folder; that entry made current there.
QAbstractItemView* viewWithCurrent(QFileDialog& dialog, const View& view, const QString& name) {
    dialog.setViewMode(view.mode);
    auto* list = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(view.name));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!list || !model) return nullptr;
    const QString path = dialog.directory().filePath(name);
    for (int wait = 0; wait < 200 && !model->index(path).isValid(); ++wait) QTest::qWait(10);
    const QModelIndex entry = model->index(path);
    if (!entry.isValid()) return nullptr;
    // This platform leaves the main window active under a modal one; keys go to the active one.
    dialog.windowHandle()->requestActivate();
    QApplication::setActiveWindow(&dialog);
    list->setFocus();
    list->setCurrentIndex(entry);
    return list;
}

// Answers every question box with its most destructive button, as a key storm would.
void answerYesToEverything() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || !box->isVisible()) continue;
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (yes) {
            yes->click();
        } else {
            box->close();
        }
    }
}

struct Attack {
    const char* name;
    // The folder of the home folder that is current in the list.
    const char* target;
    // What the user does in the list.
    std::function<void(QAbstractItemView&)> keys;
};

const Attack kAttacks[] = {
    {"F2, then a new name and Enter", "Mathe",
     [](QAbstractItemView& list) {
         QTest::keyClick(&list, Qt::Key_F2);
         QWidget* editor = QApplication::focusWidget();
         // A 9 after the old name, so that each rename would make a name of its own.
         QTest::keyClick(editor, Qt::Key_End);
         QTest::keyClicks(editor, QStringLiteral("9"));
         QTest::keyClick(editor, Qt::Key_Return);
     }},
    {"Delete, answered with yes", "Physik",
     [](QAbstractItemView& list) {
         QTimer answer;
         QObject::connect(&answer, &QTimer::timeout, &answerYesToEverything);
         answer.start(5);
         QTest::keyClick(&list, Qt::Key_Delete);
         QTest::qWait(30);
     }},
};

// Each attack in a dialog that `open` brings up; the home folder compared before and after.
void attackEveryWay(const QString& home, const std::function<void(QFileDialog&)>& inDialog,
                    const std::function<void(const std::function<void(QFileDialog&)>&)>& open) {
    for (const View& view : kViews) {
        for (const Attack& attack : kAttacks) {
            SCOPED_TRACE(std::string(attack.name) + " in the " + view.name);
            const QMap<QString, QByteArray> before = snapshot(home);
            bool attacked = false;
            open([&](QFileDialog& dialog) {
                inDialog(dialog);
                QAbstractItemView* list =
                    viewWithCurrent(dialog, view, targetOf(attack.target, view));
                ASSERT_NE(list, nullptr);
                attack.keys(*list);
                QTest::qWait(30);
                attacked = true;
                dialog.reject();
            });
            EXPECT_TRUE(attacked);
            EXPECT_EQ(snapshot(home), before);
        }
    }
}

// Runs `command`, which opens one file dialog, and hands that dialog to `answer`.
void answerFileDialogOf(const std::function<void()>& command,
                        const std::function<void(QFileDialog&)>& answer) {
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
    command();
    EXPECT_EQ(watch.seen(), 1);
}

class DialogSafety : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        for (const View& view : kViews) {
            for (const Attack& attack : kAttacks)
                ASSERT_TRUE(QDir(home.path()).mkdir(targetOf(attack.target, view)));
        }
        ASSERT_TRUE(writeAtHome(QStringLiteral("Mathe.png"), "a picture of the user's"));
    }
    // The dialog starts in the pictures folder; the attacks happen at home.
    void goHome(QFileDialog& dialog) const { dialog.setDirectory(home.path()); }
};

TEST_F(DialogSafety, NoKeyInTheGraphsSaveDialogRenamesOrDeletesAFile) {
    attackEveryWay(
        home.path(), [&](QFileDialog& dialog) { goHome(dialog); },
        [&](const std::function<void(QFileDialog&)>& answer) {
            exporttest::answerSaveDialog(*w, answer);
        });
}

// The printed page goes into a file through the plain save dialog that the
// value table and the sound share.
TEST_F(DialogSafety, NoKeyInThePagesSaveDialogRenamesOrDeletesAFile) {
    attackEveryWay(
        home.path(), [&](QFileDialog& dialog) { goHome(dialog); },
        [&](const std::function<void(QFileDialog&)>& answer) {
            int dialogs = 0;
            windowtest::ModalWatch watch([&](QWidget& modal) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
                ASSERT_NE(preview, nullptr);
                auto* save = preview->findChild<QAction*>(QStringLiteral("AlsPdfSpeichern"));
                ASSERT_NE(save, nullptr);
                // A timer does not fire again inside its own slot: the dialog
                // over the preview has a watch of its own.
                windowtest::ModalWatch fileDialog([&](QWidget& inner) {
                    auto* dialog = qobject_cast<QFileDialog*>(&inner);
                    ASSERT_NE(dialog, nullptr);
                    ++dialogs;
                    answer(*dialog);
                });
                save->trigger();
                preview->reject();
            });
            ASSERT_TRUE(windowtest::showActive(*w));
            QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
            EXPECT_EQ(dialogs, 1);
        });
}

// The value table's, the sound's and the tactile page's saves, opened as a user
// opens them, each with a curve to save.
TEST_F(DialogSafety, NoKeyInTheTablesTheSoundsOrTheTactileSaveDialogRenamesOrDeletesAFile) {
    drawParabolaWithHelperPoints();
    const auto valueTable = [&]() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("Wertetabelle")) return window;
        return nullptr;
    };
    struct Save {
        const char* name;
        std::function<void()> command;
    };
    const Save saves[] = {
        {"the value table's CSV",
         [&] {
             if (!valueTable()) w->findChild<QAction*>(QStringLiteral("Wertetabelle"))->trigger();
             ASSERT_NE(valueTable(), nullptr);
             valueTable()->findChild<QPushButton*>(QStringLiteral("CsvSpeichern"))->click();
         }},
        {"the sound's WAV",
         [&] { w->findChild<QAction*>(QStringLiteral("TonSpeichern"))->trigger(); }},
        {"the tactile page",
         [&] { w->findChild<QAction*>(QStringLiteral("TastbildSpeichern"))->trigger(); }},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        attackEveryWay(
            home.path(), [&](QFileDialog& dialog) { goHome(dialog); },
            [&](const std::function<void(QFileDialog&)>& answer) {
                answerFileDialogOf(save.command, answer);
            });
    }
}

// The worksheet's three saves and its opening, each from its button in the
// worksheet window, the sheet with a curve to save.
TEST_F(DialogSafety, NoKeyInTheWorksheetsSaveOrOpenDialogsRenamesOrDeletesAFile) {
    drawParabolaWithHelperPoints();
    worksheet::SheetWindow& sheet = *worksheet::worksheetOf(*w);
    sheet.addShown(w->shownCurve());
    ASSERT_FALSE(sheet.sheet().curves.empty());
    sheet.open();
    for (const char* button : {"Speichern", "AlsPdf", "AlsSvg", "Oeffnen"}) {
        SCOPED_TRACE(button);
        auto* command = sheet.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(command, nullptr);
        attackEveryWay(
            home.path(), [&](QFileDialog& dialog) { goHome(dialog); },
            [&](const std::function<void(QFileDialog&)>& answer) {
                answerFileDialogOf([command] { command->click(); }, answer);
            });
    }
}

// Qt greys out "Speichern" for such a name; the line below the name says why,
// and goes again once the name fits.
TEST_F(DialogSafety, ANameTooLongForItsFolderIsSaidBelowTheName) {
    struct Case {
        const char* name;
        QString typed;
        QString said;
    };
    const Case cases[] = {
        {"256 letters", QString(256, u'n'),
         QString::fromUtf8(graphexport::texts::kNameTooLong).arg(255).arg(256)},
        {"128 umlauts, 256 bytes", QString(128, u'ü'),
         QString::fromUtf8(graphexport::texts::kNameTooLong).arg(255).arg(256)},
        {"255 letters", QString(255, u'n'), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exporttest::answerSaveDialog(*w, [&](QFileDialog& dialog) {
            goHome(dialog);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* warning = dialog.findChild<QLabel*>(QStringLiteral("NameZuLang"));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(warning, nullptr);
            name->setText(c.typed);
            EXPECT_EQ(warning->text(), c.said);
            EXPECT_EQ(warning->isVisible(), !c.said.isEmpty());
            EXPECT_EQ(name->accessibleDescription(), c.said);
            dialog.reject();
        });
    }
}

}  // namespace
