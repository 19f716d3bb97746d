// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the sweep as WAV: the file it writes, the folders it suggests, Qt's
// dialog with its filter, and saves that fail and must leave everything as it was.
#include "soundout/wavsave.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "plot/handexploration.h"
#include "plot/sound.h"
#include "soundout/soundtexts.h"

namespace soundout {
namespace {

// Saves a WAV through WavSaver and compares files, suggestions and messages with what is expected.
// Each test runs with HOME in a temporary folder, so suggested folders and written files stay
// inside it. Most tests replace the file dialog with setFileChoice(); the last one operates Qt's
// real dialog. Because save() blocks while a modal window is open, a Modals object must exist
// before the call: its timer runs in the window's event loop, hands the window to the test and
// then closes it.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A file that cannot be opened yields a marker text, so it is not mistaken for an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Deals with every modal window the program opens while it lives.
class Modals {
public:
    explicit Modals(std::function<void(QWidget&)> handle) : handle_(std::move(handle)) {
        poll_.setInterval(5);
        // The connection ends with the timer, which is a member, so the captured pointer stays
        // valid for as long as the timer can fire.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            handle_(*modal);
            // The handler may already have ended the window, for example by a click on its button.
            // Otherwise it is closed here so that the blocked save() can return.
            if (modal->isVisible()) modal->close();
        });
        poll_.start();
    }

private:
    // Declared before the timer and so destroyed after it: no tick can reach a handler that is
    // gone.
    std::function<void(QWidget&)> handle_;
    QTimer poll_;
};

class WavSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        // Home and configuration folder both resolve inside the temporary folder from here on, so
        // the user's own settings do not influence the suggestion.
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        parent.show();
    }
    void TearDown() override { qputenv("HOME", oldHome); }

    QTemporaryDir home;
    QByteArray oldHome;
    QWidget parent;
    const std::vector<std::uint8_t> wav = plot::sound::wavFile(plot::sound::stepTone(
        plot::testing::handExploration(plot::testing::kTens, [](long double x) { return x; }),
        120));
    // A copy of the bytes in the type that contents() returns. It must stay below wav, because
    // members are initialised in the order of their declaration.
    const QByteArray wavBytes{reinterpret_cast<const char*>(wav.data()),
                              static_cast<qsizetype>(wav.size())};
};

TEST_F(WavSave, WritesTheFileChosenAndSuggestsTheFolderOfTheLastSave) {
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Music")));
    const QString music = QDir(home.path()).filePath(QStringLiteral("Music"));
    const QString lesson = QDir(home.path()).filePath(QStringLiteral("Mathe"));
    ASSERT_TRUE(QDir().mkpath(lesson));
    const QString replaced = QDir(lesson).filePath(QStringLiteral("alt.wav"));
    {
        QFile old(replaced);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file than the new one, which it replaces entirely");
    }
    // One saver serves both steps, since it has to remember the folder of the first save for the
    // second suggestion.
    WavSaver saver;
    QStringList suggested;
    struct Step {
        QString path;
        QString expectedSuggestion;
    };
    // The order matters: the first step expects the music folder, the second the folder that the
    // first one saved into.
    const Step steps[] = {
        {QDir(lesson).filePath(QStringLiteral("parabel.wav")),
         QDir(music).filePath(text(texts::kDefaultFileName))},
        {replaced, QDir(lesson).filePath(text(texts::kDefaultFileName))},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path.toStdString());
        // Set again in each pass, because the function refers to the current step.
        saver.setFileChoice([&](QWidget& where, const QString& suggestion) {
            EXPECT_EQ(&where, &parent);
            EXPECT_EQ(suggestion, step.expectedSuggestion);
            return std::optional<QString>(step.path);
        });
        QStringList boxes;
        // Collects message boxes and lets them close, so an unexpected one fails the check below
        // instead of blocking the test.
        Modals modals([&](QWidget& m) {
            if (auto* box = qobject_cast<QMessageBox*>(&m)) boxes.append(box->text());
        });
        EXPECT_TRUE(saver.save(parent, wav));
        EXPECT_EQ(contents(step.path), wavBytes);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
    // The two files are parabel.wav and the replaced alt.wav.
    EXPECT_EQ(QDir(lesson).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

// The fresh home has no music folder, so the suggestion falls back to home itself. An empty
// optional stands for a cancelled choice, and save() then returns false.
TEST_F(WavSave, WithoutAMusicFolderSuggestsHomeAndACancelWritesNothing) {
    WavSaver saver;
    QString seen;
    saver.setFileChoice([&](QWidget&, const QString& suggestion) {
        seen = suggestion;
        return std::optional<QString>();
    });
    EXPECT_FALSE(saver.save(parent, wav));
    EXPECT_EQ(seen, QDir(home.path()).filePath(text(texts::kDefaultFileName)));
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WavSave, AFailedSaveSaysWhyInTheBoxOfThePictureAndLeavesEverythingAsItWas) {
    const QString folder = home.path();
    const QString locked = QDir(folder).filePath(QStringLiteral("gesperrt.wav"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // Only read permission is left, which leads to the first reason below.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // A folder that bears the name of a WAV file, for the second reason.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("ordner.wav")));
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {locked, QStringLiteral("Die vorhandene Datei ist schreibgeschützt.")},
        {QDir(folder).filePath(QStringLiteral("ordner.wav")),
         QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.")},
        {QDir(folder).filePath(QStringLiteral("fehlt/ton.wav")),
         QStringLiteral("Den Ordner für diese Datei gibt es nicht.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        WavSaver saver;
        saver.setFileChoice(
            [&](QWidget&, const QString&) { return std::optional<QString>(c.path); });
        QStringList boxes;
        Modals modals([&](QWidget& m) {
            if (auto* box = qobject_cast<QMessageBox*>(&m)) boxes.append(box->text());
        });
        EXPECT_FALSE(saver.save(parent, wav));
        // Exactly one box per failure; it shows the full path and the reason on lines of their
        // own.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.first(), QStringLiteral("Der Ton wurde nicht gespeichert.\n\nDatei: ") +
                                     QDir::toNativeSeparators(c.path) + u'\n' + c.reason);
    }
    EXPECT_EQ(contents(locked), QByteArray("kept"));
    // Hidden entries are listed too, so a leftover temporary file would be noticed, and so would a
    // newly created folder fehlt. The expected names are in the default order by name.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("gesperrt.wav"), QStringLiteral("ordner.wav")}));
}

// Sets no file choice, so save() opens the real dialog and the handler fills it in as a user
// would.
TEST_F(WavSave, QtsDialogOffersWavFilesAndAddsTheEnding) {
    struct Case {
        QString typed;
        QString written;
    };
    const Case cases[] = {
        {QStringLiteral("ohne-endung"), QStringLiteral("ohne-endung.wav")},
        {QStringLiteral("mit.wav"), QStringLiteral("mit.wav")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        WavSaver saver;
        QStringList filters;
        QString title;
        Modals modals([&](QWidget& m) {
            auto* dialog = qobject_cast<QFileDialog*>(&m);
            // A failed assertion leaves only the handler. Modals then closes the window, and the
            // test goes on to its own checks.
            ASSERT_NE(dialog, nullptr);
            // Copied while the dialog is open, to be compared after save() has returned.
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            // The line edit and the button box are found by the object names that Qt's own dialog
            // gives them.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QDir(home.path()).filePath(c.typed));
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Save)
                ->click();
        });
        EXPECT_TRUE(saver.save(parent, wav));
        EXPECT_EQ(filters, QStringList{text(texts::kWavFilter)});
        EXPECT_EQ(title, text(texts::kSaveTitle));
        // The ending is added to ohne-endung but not doubled for mit.wav.
        EXPECT_EQ(contents(QDir(home.path()).filePath(c.written)), wavBytes);
    }
}

}  // namespace
}  // namespace soundout
