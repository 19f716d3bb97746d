// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's windows are German: the context menus of its edits,
// with German key names beside the entries.
#include "qttranslations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <memory>

#include "Unit1.h"
#include "Unit3.h"
#include "windowset.h"

namespace {

// Installs Qt's German texts once for the suite, then compares the standard context menus of two
// line edits and a read-only memo with the expected entries. entriesOf splits each menu into entry
// texts and key names, which the test checks separately.
class QtTranslationsTest : public windowtest::WindowSetTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(qttranslations::installGerman(*qApp)); }
};

struct Entries {
    QStringList texts;
    QStringList keys;
};

// Takes the menu over and deletes it with the call; the strings returned are copies.
Entries entriesOf(std::unique_ptr<QMenu> menu) {
    Entries entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        // Qt writes the key after a tab: "&Kopieren\tStrg+C" yields the text "&Kopieren" and the
        // key "Strg+C", while an entry without a tab yields one part and no key.
        const QStringList parts = action->text().split(u'\t');
        entries.texts << parts.constFirst();
        if (parts.size() > 1) entries.keys << parts.constLast();
    }
    return entries;
}

TEST_F(QtTranslationsTest, EditsShowQtsContextMenuInGerman) {
    MainProgram->edxmin->setText(QStringLiteral("-10"));
    MainProgram->spx5->editor()->setText(QStringLiteral("0"));
    const QStringList editEntries = {
        QStringLiteral("&Rückgängig"),    QStringLiteral("Wieder&herstellen"),
        QStringLiteral("&Ausschneiden"),  QStringLiteral("&Kopieren"),
        QStringLiteral("Einf&ügen"),      QStringLiteral("Löschen"),
        QStringLiteral("Alles auswählen")};
    struct Case {
        const char* what;
        std::unique_ptr<QMenu> menu;
        QStringList texts;
    };
    Case cases[] = {
        {"the bound edit edxmin",
         std::unique_ptr<QMenu>(MainProgram->edxmin->createStandardContextMenu()), editEntries},
        {"the spin edit spx5",
         std::unique_ptr<QMenu>(MainProgram->spx5->editor()->createStandardContextMenu()),
         editEntries},
        {"the read-only help memo",
         std::unique_ptr<QMenu>(Hilfe->Memo1->createStandardContextMenu()),
         {QStringLiteral("&Kopieren"), QStringLiteral("Alles auswählen")}},
    };
    // Not const, because each menu is moved out of its case.
    for (Case& c : cases) {
        const Entries entries = entriesOf(std::move(c.menu));
        // Joined, the lists are compared in order and number too, and a failure prints both whole.
        EXPECT_EQ(entries.texts.join(u'|').toStdString(), c.texts.join(u'|').toStdString())
            << c.what;
        // Without a key the loop below would check nothing and still pass.
        EXPECT_FALSE(entries.keys.isEmpty()) << c.what;
        for (const QString& key : entries.keys) {
            EXPECT_FALSE(key.contains(QStringLiteral("Ctrl"))) << c.what << ": " << qPrintable(key);
        }
    }
}

}  // namespace
