// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a parameter from an edit, and the small builders of dialog controls.
#include "toolkit/readnumber.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/text.h"

namespace {

// Lets the rows be written with a comma whatever the user's separator is: "0,1" becomes "0.1"
// where that is a point. It replaces every comma, so a row cannot use one for anything else.
QString local(const char* withComma) {
    QString text = QString::fromUtf8(withComma);
    return text.replace(u',', toolkit::fromUtf8(toolkit::decimalSeparator()));
}

TEST(ReadNumber, ReadsWhatTheFloatReaderReadsAndFailsOnTheRest) {
    struct Row {
        const char* text;  // with a comma for the user's separator
        std::optional<long double> value;
    };
    // Spaces around the number are accepted and a lone separator reads as 0, but an empty text, a
    // lone sign or trailing letters fail, as does 1E5000, which is too large.
    const Row rows[] = {
        {"1", 1.0L},          {"  -2,5  ", -2.5L},      {",", 0.0L},         {"1E20", 1e20L},
        {"0,1", 0.1L},        {"", std::nullopt},       {"-", std::nullopt}, {"abc", std::nullopt},
        {"1x", std::nullopt}, {"1E5000", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const QLineEdit edit(local(row.text));
        if (row.value) {
            // An exact comparison: the reader must give the very long double that the compiler
            // makes of the literal.
            EXPECT_EQ(toolkit::readNumber(edit).value(), *row.value);
        } else {
            EXPECT_THROW(toolkit::readNumber(edit), toolkit::UnreadableNumber);
        }
    }
}

TEST(ReadNumber, TheOtherSeparatorIsNoNumber) {
    const QString other =
        toolkit::decimalSeparator() == "," ? QStringLiteral("1.5") : QStringLiteral("1,5");
    const QLineEdit edit(other);
    try {
        toolkit::readNumber(edit);
        // Reached only if nothing was thrown.
        ADD_FAILURE() << "read " << other.toStdString();
    } catch (const toolkit::UnreadableNumber& failure) {
        // The message has to quote the refused text, so the user can see which entry was meant.
        EXPECT_NE(std::string(failure.what()).find(other.toStdString()), std::string::npos);
    }
}

TEST(Controls, AccessibleNamesDropTheAccessKeyMarks) {
    struct Row {
        const char* caption;
        const char* plain;
    };
    // A doubled mark stands for a real ampersand and becomes one; a single mark at the very end
    // has no character to mark and stays.
    const Row rows[] = {
        {"&Sinus", "Sinus"}, {"Andere &Polynome", "Andere Polynome"},
        {"A&&B", "A&B"},     {"ohne", "ohne"},
        {"Ende&", "Ende&"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(toolkit::withoutAccessKeys(QString::fromUtf8(row.caption)),
                  QString::fromUtf8(row.plain))
            << row.caption;
    }
}

// A dialog whose buttons are all built here has no default button: Return in its
// edit clicks none of them.
TEST(Controls, ButtonsAreNeverTheDialogsDefault) {
    // In a QDialog a push button is an automatic default unless told otherwise, and Return in an
    // edit would click it. Two buttons and an edit set up just that situation.
    QDialog dialog;
    QPushButton* first =
        toolkit::newButton(&dialog, "First", QStringLiteral("&Eins"), {10, 10, 75, 25});
    toolkit::newButton(&dialog, "Second", QStringLiteral("&Zwei"), {10, 40, 75, 25});
    QLineEdit* edit = toolkit::newEdit(&dialog, "Edit", QStringLiteral("1"), {10, 70, 50, 21},
                                       QStringLiteral("Zahl"));
    int clicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&clicks] { ++clicks; });
    dialog.show();
    // The focus and the key need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(first->accessibleName(), QStringLiteral("Eins"));
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Zahl"));
    EXPECT_EQ(first->objectName(), QStringLiteral("First"));
    EXPECT_EQ(edit->geometry(), QRect(10, 70, 50, 21));
}

}  // namespace
