// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture for the copy, save and print commands: the window set with the main
// window shown and active, a home folder of its own (so that whatever the
// program or Qt would write shows), and helpers to compare pictures and to
// answer the message boxes the commands open.
#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <functional>

#include "Unit1.h"
#include "graphexport/graphcommands.h"
#include "plot/surface.h"
#include "windows/windowset.h"

namespace exporttest {

/// Whether `picture` is the surface with each pixel a `factor` x `factor` block.
inline testing::AssertionResult showsSurface(const QImage& picture, const plot::Surface& surface,
                                             int factor = 1) {
    const int side = plot::Surface::kSize * factor;
    if (picture.width() != side || picture.height() != side) {
        return testing::AssertionFailure()
               << picture.width() << " x " << picture.height() << " instead of " << side;
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const plot::Colour expected = surface.pixel(x / factor, y / factor);
            const QRgb actual = picture.pixel(x, y);
            if (actual != (0xFF000000u | expected)) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is 0x" << std::hex << actual
                       << " instead of 0x" << expected;
            }
        }
    }
    return testing::AssertionSuccess();
}

/// While it lives, answers every message box that opens (also inside another
/// modal window's event loop) and keeps its text.
class MessageWatch {
public:
    MessageWatch() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible()) continue;
                texts.append(box->text());
                box->close();
            }
        });
        poll_.start();
    }
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    QStringList texts;

private:
    QTimer poll_;
};

// Names, sizes and contents of everything below a folder.
inline QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> found;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.isDir()) {
            found.insert(entry.fileName() + u'/', {});
            continue;
        }
        QFile file(entry.filePath());
        found.insert(entry.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return found;
}

/// Binds a Unix socket at `path` and leaves it there; false where that failed.
inline bool makeSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// Lets no file grow beyond `bytes` while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

/// Ctrl+S in `window`; `answer` gets the save dialog it opens, which it may fill
/// in and then save (`pressSave`) or cancel.
inline void answerSaveDialog(QWidget& window, const std::function<void(QFileDialog&)>& answer) {
    windowtest::ModalWatch watch([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
    // A closed modal window leaves no window active on this platform, where a
    // desktop would activate its parent again.
    EXPECT_TRUE(windowtest::showActive(window));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(watch.seen(), 1);
}

/// The save dialog's own "Speichern" button.
inline void pressSave(QFileDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Save)
        ->click();
}

class ExportTest : public windowtest::WindowSetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
        QDir(home.path()).mkdir(QStringLiteral("Pictures"));
        WindowSetTest::SetUp();
        w = MainProgram;
        commands = w->findChild<graphexport::GraphCommands*>(QStringLiteral("GraphCommands"));
        ASSERT_NE(commands, nullptr);
        ASSERT_TRUE(windowtest::showActive(*w));
    }

    void TearDown() override {
        WindowSetTest::TearDown();
        qputenv("HOME", oldHome);
        if (oldConfigHome.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
        }
    }

    /// The parabola y = x² by the up arrow of `spx2`, then the helper points,
    /// one of which lies at pixel (0, 0).
    void drawParabolaWithHelperPoints() {
        QTest::keyClick(w->spx2->editor(), Qt::Key_Up);
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        ASSERT_EQ(w->surface().pixel(0, 0), plot::kBlue);
    }

    /// Writes `content` into a new file `name` of the home folder; false where that failed.
    bool writeAtHome(const QString& name, const QByteArray& content = {}) {
        QFile file(QDir(home.path()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    /// Every file below the home folder but the pictures folder itself.
    QStringList filesAtHome() const {
        QStringList found;
        const QDir root(home.path());
        std::function<void(const QString&)> walk = [&](const QString& folder) {
            const QDir dir(folder);
            const auto entries =
                dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QFileInfo& entry : entries) {
                found.append(root.relativeFilePath(entry.filePath()));
                if (entry.isDir()) walk(entry.filePath());
            }
        };
        walk(home.path());
        found.removeAll(QStringLiteral("Pictures"));
        return found;
    }

    QTemporaryDir home;
    QByteArray oldHome;
    QByteArray oldConfigHome;
    TMainProgram* w = nullptr;
    graphexport::GraphCommands* commands = nullptr;
};

}  // namespace exporttest
