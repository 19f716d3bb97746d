// SPDX-License-Identifier: GPL-3.0-or-later
// The save flow's own dialog, as every save with more than one type meets it:
// a name typed without an ending gets the ending of the type chosen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "export/exportfixture.h"
#include "graphexport/saveflow.h"
#include "windows/windowset.h"

namespace {

TEST(SaveFlow, ABareNameGetsTheEndingOfTheTypeChosen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const graphexport::SaveRequest request{
        QStringLiteral("Blatt speichern"),
        {{QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")},
         {QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("svg")}},
        QStringLiteral("blatt.pdf"),
        QStringLiteral("Das Blatt wurde nicht gespeichert.")};
    struct Case {
        int type;  // the filter chosen, by its place
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {0, "ohne-endung", "ohne-endung.pdf"},
        {1, "ohne-endung", "ohne-endung.svg"},
        {1, "mit.pdf", "mit.pdf"},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        windowtest::ModalWatch watch([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), request.title);
            // Chosen by key, as a user chooses it: a set index alone tells the dialog nothing.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            for (int down = 0; down < c.type; ++down) QTest::keyClick(types, Qt::Key_Down);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QDir(folder.path()).filePath(QString::fromUtf8(c.typed)));
            exporttest::pressSave(*dialog);
        });
        const std::optional<QString> path = graphexport::askFileToSave(
            parent, request, QDir(folder.path()).filePath(request.suggestedName));
        EXPECT_EQ(watch.seen(), 1);
        EXPECT_EQ(path, QDir(folder.path()).filePath(QString::fromUtf8(c.chosen)));
    }
}

}  // namespace
