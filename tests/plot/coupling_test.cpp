// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/coupling.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plot {
namespace {

// Checks the two conversions that tie a bar position, an integer in tenths, to the text of a
// number. One direction writes a position with a given decimal separator, without a trailing zero.
// The other multiplies the text's value by ten, rounds it and clamps it to the bar's range, giving
// no position if the text is unreadable or the product cannot be rounded. The last test joins both
// directions.
TEST(BarText, TenthsWrittenByTheFloatWriter) {
    struct Case {
        int position;
        const char* comma;
        const char* point;
    };
    const Case cases[] = {
        {0, "0", "0"},         {1, "0,1", "0.1"},        {-1, "-0,1", "-0.1"}, {3, "0,3", "0.3"},
        {-5, "-0,5", "-0.5"},  {10, "1", "1"},           {-10, "-1", "-1"},    {12, "1,2", "1.2"},
        {123, "12,3", "12.3"}, {-499, "-49,9", "-49.9"}, {500, "50", "50"},    {-500, "-50", "-50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(barText(c.position, ","), c.comma) << c.position;
        EXPECT_EQ(barText(c.position, "."), c.point) << c.position;
    }
}

TEST(BarPosition, TextTimesTenRoundedAndClamped) {
    struct Case {
        const char* text;
        std::optional<int> position;
    };
    // Ties go to the even number: 1,25 gives 12.5 and so 12, while 1,35 gives 13.5 and so 14.
    // Rounding comes before clamping: 1E17 becomes 1e18, fits in 64 bits and is clamped to 500,
    // but 1E18 becomes 1e19 and yields no position.
    const Case cases[] = {
        {"0", 0},
        {",", 0},
        {"-,", 0},
        {"1", 10},
        {"1,2", 12},
        {"1,23", 12},
        {"1,25", 12},
        {"1,35", 14},
        {"-1,25", -12},
        {"0,05", 0},
        {"0,15", 2},
        {"0,0500001", 1},
        {"-0,05", 0},
        {"6", 60},
        {"50", 500},
        {"-50", -500},
        {"50,04", 500},
        {"50,05", 500},
        {"50,06", 500},
        {"60", 500},
        {"-60", -500},
        {"5E3", 500},
        {"1E1", 100},
        {"1E17", 500},
        {"1E18", std::nullopt},
        {"-1E17", -500},
        {"9,2233720368547758E17", 500},
        {"-9,2233720368547758E17", -500},
        {"1E19", std::nullopt},
        {"-1E19", std::nullopt},
        {"9,3E17", std::nullopt},
        {"1E4932", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"1.2", std::nullopt},
        {"1,2 x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(barPositionForText(c.text, ","), c.position) << c.text;
    }
    EXPECT_EQ(barPositionForText("1.2", "."), 12);
    EXPECT_EQ(barPositionForText("1,2", "."), std::nullopt);
}

TEST(BarPosition, TheLimitOfRoundingIsTheLimitOfSixtyFourBits) {
    // Tenfold values just below 2^63 still round; 2^63 itself does not.
    EXPECT_EQ(barPositionForText("922337203685477580,7", ","), 500);
    EXPECT_EQ(barPositionForText("922337203685477580,8", ","), std::nullopt);
    // The negative side reaches one further: tenfold this is exactly -2^63, which 64 bits can
    // hold.
    EXPECT_EQ(barPositionForText("-922337203685477580,8", ","), -500);
    EXPECT_EQ(barPositionForText("-922337203685477580,9", ","), std::nullopt);
}

TEST(BarCoupling, EveryCanonicalTextReadsBackToItsPosition) {
    // The third separator takes more than one byte in UTF-8, so a separator has to be handled as a
    // string, not as a single char.
    for (const char* separator : {",", ".", "٫"}) {
        for (int p = kBarMin; p <= kBarMax; ++p) {
            const std::string text = barText(p, separator);
            EXPECT_EQ(barPositionForText(text, separator), p) << text << " with " << separator;
        }
    }
}

}  // namespace
}  // namespace plot
