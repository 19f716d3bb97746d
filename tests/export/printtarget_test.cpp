// SPDX-License-Identifier: GPL-3.0-or-later
// Printing into a pipe or a socket by every way the print preview offers: the
// program opens neither (an open of a pipe blocks until someone reads it, so
// the program would hang), and says in German why nothing was written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "export/exportfixture.h"
#include "worksheet/sheetwindow.h"

namespace {

using exporttest::ExportTest;

// A print preview of the program, opened as the user opens it, with what its
// boxes say first when a file or the printing fails.
struct Preview {
    const char* name;
    std::function<void(TMainProgram&)> open;
    const char* notSaved;
    const char* notPrinted;
};

const Preview kPreviews[] = {
    {"the graph's",
     [](TMainProgram& w) {
         ASSERT_TRUE(windowtest::showActive(w));
         QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
     },
     "Die Druckseite wurde nicht gespeichert.", "Die Grafik wurde nicht gedruckt."},
    {"the worksheet's",
     [](TMainProgram& w) {
         worksheet::SheetWindow& sheet = *worksheet::worksheetOf(w);
         if (sheet.sheet().curves.empty()) sheet.addShown(w.shownCurve());
         ASSERT_FALSE(sheet.sheet().curves.empty());
         sheet.print();
     },
     "Das Arbeitsblatt wurde nicht gespeichert.", "Das Arbeitsblatt wurde nicht gedruckt."},
};

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A reader waiting at the pipe while it lives: whoever opens the pipe to write
// gets through at once instead of hanging, and is noticed.
class PipeReader {
public:
    explicit PipeReader(std::string path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            if (!releasing_) openedByAWriter_ = true;
            if (fd >= 0) close(fd);
        });
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    ~PipeReader() { release(); }

    /// Whether anyone but this reader opened the pipe; ends the wait.
    bool openedByAWriter() {
        release();
        return openedByAWriter_;
    }

private:
    void release() {
        if (!thread_.joinable()) return;
        releasing_ = true;
        // Fails with ENXIO until the reader waits in its open.
        for (;;) {
            const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                close(fd);
                break;
            }
            if (errno != ENXIO) break;
            std::this_thread::yield();
        }
        thread_.join();
    }

    std::string path_;
    std::thread thread_;
    std::atomic<bool> releasing_ = false;
    std::atomic<bool> openedByAWriter_ = false;
};

// While it lives, answers the windows the preview opens, from its own timer,
// so that one opened while another is being answered is seen too: a question
// whether to replace a file with yes, any other box with OK (keeping its
// text), a file or print dialog by the test's own hand.
class Answers {
public:
    Answers() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start();
    }
    QStringList told;
    std::function<void(QFileDialog&)> fileDialog;
    std::function<void(QPrintDialog&)> printDialog;
    int fileDialogs = 0;
    int printDialogs = 0;

private:
    void look() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window == handled_) continue;
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    told.append(box->text());
                    box->close();
                }
            } else if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && fileDialog) {
                handled_ = dialog;
                ++fileDialogs;
                // Answered once this slot has returned, so that a box it opens is seen.
                QTimer::singleShot(0, dialog, [this, dialog] { fileDialog(*dialog); });
            } else if (auto* print = qobject_cast<QPrintDialog*>(window); print && printDialog) {
                handled_ = print;
                ++printDialogs;
                QTimer::singleShot(0, print, [this, print] { printDialog(*print); });
            }
        }
    }

    QTimer poll_;
    QPointer<QWidget> handled_;
};

TEST_F(ExportTest, ThePrintedPageIntoAPipeOrASocketOpensNeitherAndSaysWhyInGerman) {
    drawParabolaWithHelperPoints();
    // Named as a PDF file, so that the dialog adds no ending of its own.
    const QString pipe = QDir(home.path()).filePath(QStringLiteral("Rohr.pdf"));
    const QString socketPath = QDir(home.path()).filePath(QStringLiteral("Buchse.pdf"));
    ASSERT_EQ(mkfifo(local(pipe).c_str(), 0666), 0);
    ASSERT_TRUE(exporttest::makeSocket(socketPath));
    const QString notRegular = QString::fromUtf8(
        "Das Ziel ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; es "
        "bleibt, wie es ist.");
    for (const Preview& preview : kPreviews) {
        for (const QString& target : {pipe, socketPath}) {
            SCOPED_TRACE(std::string(preview.name) + " preview into " + target.toStdString());
            PipeReader reader(local(pipe));
            Answers answers;
            answers.fileDialog = [&](QFileDialog& dialog) {
                dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
                exporttest::pressSave(dialog);
            };
            windowtest::ModalWatch watch([&](QWidget& modal) {
                auto* shown = qobject_cast<QPrintPreviewDialog*>(&modal);
                ASSERT_NE(shown, nullptr);
                auto* save = shown->findChild<QAction*>(QStringLiteral("AlsPdfSpeichern"));
                ASSERT_NE(save, nullptr);
                save->trigger();
            });
            preview.open(*w);
            EXPECT_EQ(watch.seen(), 1);
            EXPECT_EQ(answers.fileDialogs, 1);
            EXPECT_FALSE(reader.openedByAWriter());
            EXPECT_EQ(answers.told,
                      QStringList{QString::fromUtf8(preview.notSaved) +
                                  QStringLiteral("\n\nDatei: ") + target + u'\n' + notRegular});
        }
    }
}

// The print dialog Qt's preview would open checks a file by opening it. The
// preview's print button offers printers only: where there is none it says so
// and how to save the page; where there are, no printer of its dialog takes a
// file name.
TEST_F(ExportTest, ThePrintButtonOffersPrintersOnlyAndSaysWhenThereIsNone) {
    drawParabolaWithHelperPoints();
    for (const Preview& preview : kPreviews) {
        SCOPED_TRACE(std::string(preview.name) + " preview");
        Answers answers;
        answers.printDialog = [](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            EXPECT_NE(printers, nullptr);
            for (int i = 0; printers && i < printers->count(); ++i) {
                printers->setCurrentIndex(i);
                EXPECT_FALSE(fileName && fileName->isEnabled()) << i;
            }
            dialog.reject();
        };
        windowtest::ModalWatch watch([&](QWidget& modal) {
            auto* shown = qobject_cast<QPrintPreviewDialog*>(&modal);
            ASSERT_NE(shown, nullptr);
            const QList<QAction*> tools = shown->findChild<QToolBar*>()->actions();
            ASSERT_FALSE(tools.isEmpty());
            tools.last()->trigger();
        });
        preview.open(*w);
        EXPECT_EQ(watch.seen(), 1);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            EXPECT_EQ(answers.printDialogs, 0);
            EXPECT_EQ(answers.told,
                      QStringList{QString::fromUtf8(preview.notPrinted) +
                                  QString::fromUtf8(
                                      "\n\nAuf diesem Rechner ist kein Drucker "
                                      "eingerichtet.\nDie Seite lässt sich mit „Als PDF speichern "
                                      "…“ als Datei sichern und später drucken.")});
        } else {
            EXPECT_EQ(answers.printDialogs, 1);
            EXPECT_TRUE(answers.told.isEmpty()) << answers.told.join(u'|').toStdString();
        }
    }
}

}  // namespace
