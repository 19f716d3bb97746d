// SPDX-License-Identifier: GPL-3.0-or-later
// German braille through the real liblouis: numbers (negative, decimal comma,
// zero, large) and words as German braille writes them, a text far longer
// than the first buffer, and the German words when the library or its table
// is missing.
#include "tactile/louis.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tactile/tactiletexts.h"

namespace tactile {
namespace {

Louis german() {
    std::variant<Louis, std::string> opened = Louis::open();
    if (auto* failure = std::get_if<std::string>(&opened)) ADD_FAILURE() << *failure;
    return std::get<Louis>(std::move(opened));
}

TEST(Braille, NumbersAndWordsAsGermanBrailleWritesThem) {
    const Louis louis = german();
    const struct {
        const char* text;
        const char32_t* cells;
    } rows[] = {
        // The number sign (dots 3-4-5-6) before the digits a … j; the minus as dots 3-6.
        {"0", U"⠼⠚"},
        {"7", U"⠼⠛"},
        {"-10", U"⠤⠼⠁⠚"},
        {"3,75", U"⠼⠉⠂⠛⠑"},
        {"-2,5", U"⠤⠼⠃⠂⠑"},
        {"1000000", U"⠼⠁⠚⠚⠚⠚⠚⠚"},
        {"-2147483648", U"⠤⠼⠃⠁⠙⠛⠙⠓⠉⠋⠙⠓"},
        // Letters and words; Basisschrift marks no capitals.
        {"x", U"⠭"},
        {"y", U"⠽"},
        {"Kurve", U"⠅⠥⠗⠧⠑"},
        {"Wurzel aus 2*x", U"⠺⠥⠗⠵⠑⠇⠀⠁⠥⠎⠀⠼⠃⠠⠔⠭"},
        {"ä", U"⠜"},
        {"...", U"⠄⠄⠄"},
        {"", U""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(louis.translate(row.text), std::u32string(row.cells)) << row.text;
}

TEST(Braille, AFunctionTextOfFiveThousandCharactersIsTranslatedWhole) {
    const Louis louis = german();
    std::string text = "Kurve";
    std::u32string expected = U"⠅⠥⠗⠧⠑";
    while (text.size() < 5000) {
        text += " Kurve";
        expected += U"⠀⠅⠥⠗⠧⠑";
    }
    EXPECT_EQ(louis.translate(text), expected);
}

TEST(Braille, AMissingLibraryOrTableIsSaidInGerman) {
    const struct {
        const char* library;
        const char* table;
        std::string_view reason;
    } rows[] = {
        {"liblouis-nicht-da.so.20", louis::kGermanTable, texts::kNoLibrary},
        // A library without the translation's functions.
        {"libz.so.1", louis::kGermanTable, texts::kNoLibrary},
        {louis::kLibrary, "unicode.dis,xx-nicht-da.utb", texts::kNoTable},
    };
    for (const auto& row : rows) {
        const std::variant<Louis, std::string> opened = Louis::open(row.library, row.table);
        ASSERT_TRUE(std::holds_alternative<std::string>(opened)) << row.library << " " << row.table;
        EXPECT_EQ(std::get<std::string>(opened), row.reason);
    }
}

}  // namespace
}  // namespace tactile
