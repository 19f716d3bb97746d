// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the graph: through Qt's file dialog at each size, the folders it
// starts in, a cancel, and saves that fail and must leave everything as it was.
// The failing saves name their file directly instead of through the dialog;
// they fail for root too, who may write anything the permissions forbid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "export/exportfixture.h"
#include "graphexport/savedialog.h"

namespace {

using exporttest::ExportTest;
using exporttest::FileSizeLimit;
using exporttest::MessageWatch;
using exporttest::showsSurface;
using exporttest::snapshot;

// Two tests answer the real save dialog, and a third swaps it for a callback that returns a ready
// choice. In the first two, the struct collects what the dialog offers before anything in it is
// changed, so the test can compare that with its expectations and then hold the written PNG
// against the window's surface. The third needs no dialog: it compares the folder's contents
// before and after each save and reads the message shown. Loop rounds share one window, so what
// one round chooses shapes what the next is offered.
struct DialogSeen {
    QString folder;
    QString fileName;
    QStringList sizes;
    int size = -1;
};

// Ctrl+S; in the dialog, notes what it offers, then picks `factor` and saves
// under `path` (or cancels where there is none).
DialogSeen saveThroughTheDialog(QWidget& window, int factor, const std::optional<QString>& path) {
    DialogSeen seen;
    exporttest::answerSaveDialog(window, [&](QFileDialog& dialog) {
        auto* sizes = dialog.findChild<QComboBox*>(QStringLiteral("sizes"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A failed ASSERT leaves only this lambda, not the calling test; `size` then stays -1,
        // which matches no factor the callers expect.
        ASSERT_NE(sizes, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(sizes->isVisible());
        seen.folder = dialog.directory().absolutePath();
        seen.fileName = name->text();
        for (int i = 0; i < sizes->count(); ++i) seen.sizes.append(sizes->itemText(i));
        seen.size = sizes->currentData().toInt();
        // The offer is noted above before this branch, so a cancelled dialog still reports its
        // default name.
        if (!path) {
            dialog.reject();
            return;
        }
        // Rows are found by the factor stored as their data, not by position or label.
        sizes->setCurrentIndex(sizes->findData(factor));
        // The full path goes into the name field, so the dialog need not be moved to the target
        // folder first.
        name->setText(*path);
        exporttest::pressSave(dialog);
    });
    return seen;
}

TEST_F(ExportTest, SavedPngIsTheSurfaceWithEachPixelAnExactBlock) {
    drawParabolaWithHelperPoints();
    const QString pictures = QDir(home.path()).filePath(QStringLiteral("Pictures"));
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Arbeitsblatt"));
    // The folder has to exist beforehand, because a save into a missing one is refused, as the
    // failing cases below show.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The rounds must run in ascending order, since each one's expected folder and size come from
    // the round before.
    for (int factor = 1; factor <= graphexport::kLargestFactor; ++factor) {
        const QString path = QDir(folder).filePath(QStringLiteral("graph%1.png").arg(factor));
        MessageWatch messages;
        const DialogSeen seen = saveThroughTheDialog(*w, factor, path);
        // The pictures folder at first, after that the folder last used; the
        // default name; the size last chosen.
        EXPECT_EQ(seen.folder, factor == 1 ? pictures : folder);
        EXPECT_EQ(seen.fileName, QStringLiteral("Kurvato-Grafik.png"));
        // The size is read before the new one is picked: factors 1 and 2 both find 1 selected,
        // factor 3 finds 2, factor 4 finds 3.
        EXPECT_EQ(seen.size, factor == 1 ? 1 : factor - 1);
        // Each label multiplies the 301 pixel side by its factor, e.g. 4 × 301 = 1204.
        EXPECT_EQ(seen.sizes, (QStringList{QString::fromUtf8("1× (301 × 301 Pixel)"),
                                           QString::fromUtf8("2× (602 × 602 Pixel)"),
                                           QString::fromUtf8("3× (903 × 903 Pixel)"),
                                           QString::fromUtf8("4× (1204 × 1204 Pixel)")}));
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
        QImage saved;
        ASSERT_TRUE(saved.load(path, "PNG")) << factor;
        EXPECT_TRUE(showsSurface(saved, w->surface(), factor)) << factor;
    }
    // The chosen files and nothing else: no settings, no temporary file.
    QStringList expected{QStringLiteral("Arbeitsblatt")};
    // Built in sorted order already: the folder's name precedes the paths that begin with it, and
    // the single-digit factors sort as numbers do. Only the list found on disk needs sorting.
    for (int factor = 1; factor <= graphexport::kLargestFactor; ++factor)
        expected.append(QStringLiteral("Arbeitsblatt/graph%1.png").arg(factor));
    QStringList files = filesAtHome();
    files.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(ExportTest, ANameWithoutSuffixGetsPngAndACancelWritesNothing) {
    MessageWatch messages;
    // The cancel comes first, while no save has written anything, so an empty list proves that it
    // left no file.
    const DialogSeen cancelled = saveThroughTheDialog(*w, 1, std::nullopt);
    EXPECT_EQ(cancelled.fileName, QStringLiteral("Kurvato-Grafik.png"));
    EXPECT_TRUE(filesAtHome().isEmpty()) << filesAtHome().join(u' ').toStdString();
    const QString path = QDir(home.path()).filePath(QStringLiteral("Pictures/Parabel ä"));
    saveThroughTheDialog(*w, 2, path);
    QImage saved;
    // The suffix is added to the name as typed, so "Parabel ä" becomes "Parabel ä.png", with the
    // space and the umlaut kept.
    ASSERT_TRUE(saved.load(path + QStringLiteral(".png"), "PNG"));
    EXPECT_TRUE(showsSurface(saved, w->surface(), 2));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u' ').toStdString();
}

TEST_F(ExportTest, AFailedSaveLeavesEverythingAsItWasAndSaysWhy) {
    drawParabolaWithHelperPoints();
    const QDir folder(home.path());
    ASSERT_TRUE(writeAtHome(QStringLiteral("alt.png"), "the earlier picture"));
    ASSERT_TRUE(writeAtHome(QStringLiteral("gesperrt.png"), "a picture marked read-only"));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(QStringLiteral("gesperrt.png")),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // A plain file used as a parent folder in "Notizen/graph.png"; it gets the same message as
    // "fehlt", which does not exist at all.
    ASSERT_TRUE(writeAtHome(QStringLiteral("Notizen")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Ordner.png")));
    ASSERT_TRUE(writeAtHome(QStringLiteral("alt.svg"), "<svg>the earlier drawing</svg>"));
    ASSERT_TRUE(writeAtHome(QStringLiteral("gesperrt.svg"), "<svg>read-only</svg>"));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(QStringLiteral("gesperrt.svg")),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Ordner.svg")));

    using graphexport::GraphFormat;
    struct Case {
        const char* name;
        GraphFormat format;
        int factor;
        // In bytes; nothing means the save runs without a limit. At 64 bytes the write starts but
        // cannot finish, which tests that the earlier file survives a partial write.
        std::optional<rlim_t> sizeLimit;
        // Only the start of the explanation; the message may continue after it.
        const char* reason;
    };
    // The vector drawing goes out with the bounds in its margin, the most it writes.
    const Case cases[] = {
        {"Ordner.png", GraphFormat::Png, 1, std::nullopt,
         "Unter diesem Namen gibt es schon einen Ordner."},
        {"gesperrt.png", GraphFormat::Png, 1, std::nullopt,
         "Die vorhandene Datei ist schreibgeschützt."},
        {"Notizen/graph.png", GraphFormat::Png, 1, std::nullopt,
         "Den Ordner für diese Datei gibt es nicht."},
        {"fehlt/graph.png", GraphFormat::Png, 1, std::nullopt,
         "Den Ordner für diese Datei gibt es nicht."},
        {"alt.png", GraphFormat::Png, 4, rlim_t{64},
         "Die Datei ließ sich nicht vollständig schreiben."},
        {"Ordner.svg", GraphFormat::Svg, 1, std::nullopt,
         "Unter diesem Namen gibt es schon einen Ordner."},
        {"gesperrt.svg", GraphFormat::Svg, 1, std::nullopt,
         "Die vorhandene Datei ist schreibgeschützt."},
        {"fehlt/graph.svg", GraphFormat::Svg, 1, std::nullopt,
         "Den Ordner für diese Datei gibt es nicht."},
        {"alt.svg", GraphFormat::Svg, 1, rlim_t{64},
         "Die Datei ließ sich nicht vollständig schreiben."},
    };
    // All cases share one folder, which works because each must leave it unchanged for the next.
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        // The lambda holds `path` and `c` by reference, so it is valid only within this round and
        // is replaced in the next.
        commands->setFileChoice([&](QWidget&, const graphexport::SaveChoice&) {
            return graphexport::SaveChoice{path, c.factor, c.format, c.format == GraphFormat::Svg};
        });
        const QMap<QString, QByteArray> before = snapshot(folder.path());
        MessageWatch messages;
        {
            // Declared outside the `if` so that it lives until the block closes, past the key
            // press but not into the snapshot and checks that follow.
            std::optional<FileSizeLimit> limit;
            ASSERT_TRUE(windowtest::showActive(*w));
            // Set only once the window is active, so that little besides the save itself runs
            // under the limit.
            if (c.sizeLimit) limit.emplace(*c.sizeLimit);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        }
        // Lets pending events run, so that a late second message or a delayed change to the folder
        // is still caught below.
        QTest::qWait(20);
        EXPECT_EQ(snapshot(folder.path()), before) << c.name;
        // Exactly one message is required, and the ASSERT also keeps first() from being called on
        // an empty list.
        ASSERT_EQ(messages.texts.size(), 1) << c.name;
        const QString text = messages.texts.first();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8("Die Grafik wurde nicht gespeichert.\n\n"
                                                      "Datei: ") +
                                    path + u'\n' + QString::fromUtf8(c.reason)))
            << text.toStdString();
    }
    // The window must still be open after all the failed saves.
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
