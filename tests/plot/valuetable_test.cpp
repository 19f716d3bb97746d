// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/valuetable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "plot/numbertext.h"

namespace plot {
namespace {

// Only the x bounds vary between tests. The y bounds stay at -10 and 10, so a curve can leave the
// picture, as the sine of amplitude 50 does, and its table must still show the full values.
TPlotState bounds(std::int32_t xmin, std::int32_t xmax) {
    TPlotState state;
    state.xmin = xmin;
    state.xmax = xmax;
    state.ymin = -10;
    state.ymax = 10;
    state.bereit = kBereit;
    return state;
}

DrawnCurve curveOn(const CurveFunction& function, std::int32_t xmin, std::int32_t xmax) {
    return {function, bounds(xmin, xmax)};
}

// Coefficients run from the highest power down, x^5 first, so the 1 at index 3 makes this x^2. The
// straight line further down has its 1 at index 4.
const DrawnCurve kParabola = curveOn(Polynomial5{{0, 0, 0, 1, 0, 0}}, -10, 10);

// Reads with a decimal comma. A refused text is recorded as a failure, but the helper still
// returns 1, so the calling test goes on instead of ending in an exception from std::get.
Ext step(const char* text) {
    const auto read = readStep(text, ",");
    EXPECT_TRUE(std::holds_alternative<Ext>(read)) << text;
    return std::holds_alternative<Ext>(read) ? std::get<Ext>(read) : Ext(1);
}

// As with the step, a refusal is recorded here and an empty table is returned. Callers must
// therefore assert the row count before they use back() or index into the rows.
std::vector<TableRow> rowsOf(const DrawnCurve& curve, const char* stepText) {
    auto rows = tableRows(curve, step(stepText));
    EXPECT_TRUE(std::holds_alternative<std::vector<TableRow>>(rows)) << stepText;
    return std::holds_alternative<std::vector<TableRow>>(rows)
               ? std::get<std::vector<TableRow>>(rows)
               : std::vector<TableRow>{};
}

// An x87 extended value fills 10 bytes, while a long double occupies 12 or 16. The rest is padding
// with no defined content, so comparing sizeof bytes could fail for equal values. Unlike ==, this
// also tells -0 from 0.
bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// The decimal xmin + i * units * 10^-places written out by integer arithmetic.
std::string decimalText(std::int64_t xmin, std::int64_t i, std::int64_t units, int places) {
    // Everything is scaled to whole units of the last place, so no rounding enters. With xmin -10,
    // i 3, units 3 and places 1 the value is -100 + 9 = -91, which is written as "-9.1".
    std::int64_t power = 1;
    for (int p = 0; p < places; ++p) power *= 10;
    const std::int64_t value = xmin * power + i * units;
    const std::int64_t magnitude = value < 0 ? -value : value;
    // Adding power before the conversion and dropping the first digit keeps leading zeros: 1 at
    // three places becomes 1001, then "001". At zero places the rest is empty and the return
    // leaves out the point.
    std::string fraction = std::to_string(magnitude % power + power).substr(1);
    return (value < 0 ? "-" : "") + std::to_string(magnitude / power) +
           (places > 0 ? "." + fraction : "");
}

// A step such as 0,1 has no exact binary value, so adding it up or multiplying the rounded step
// could miss the nearest value to the decimal x. Each x is therefore compared bit for bit with the
// exactly written decimal, read once.
TEST(ValueTable, EachXIsItsDecimalRoundedOnceAndTheRowsEndAtXmaxWhenTheStepsReachIt) {
    struct Case {
        std::int32_t xmin, xmax;
        const char* step;
        std::int64_t units;  // the step in units of 10^-places
        int places;
        std::size_t rows;
    };
    // The row count is the number of whole steps that fit, plus one for xmin. From -10 to 10 by
    // 0,3 there are 66 steps, so 67 rows ending at 9,8. A step of 5 on -1 to 1 leaves xmin alone.
    const Case cases[] = {
        {-10, 10, "1", 1, 0, 21},
        {-10, 10, "0,1", 1, 1, 201},
        {-10, 10, "0,3", 3, 1, 67},
        {0, 1, "0,001", 1, 3, 1001},
        {-3, 3, "1,5", 15, 1, 5},
        {-5, 5, "0,0025", 25, 4, 4001},
        {-1, 1, "5", 5, 0, 1},
        {-7, 4, "0,7", 7, 1, 16},
        {-2, 2, "1e-1", 1, 1, 41},
        {-1000, 1000, "0,2", 2, 1, 10001},
        {0, 3, "0,123456789", 123456789, 9, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::vector<TableRow> rows =
            rowsOf(curveOn(Polynomial5{{0, 0, 0, 1, 0, 0}}, c.xmin, c.xmax), c.step);
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string decimal =
                decimalText(c.xmin, static_cast<std::int64_t>(i), c.units, c.places);
            // The separator is a point here because decimalText writes one, although the steps are
            // read with a comma.
            const std::optional<long double> expected = readFloat(decimal, ".");
            ASSERT_TRUE(expected.has_value()) << decimal;
            ASSERT_TRUE(sameBits(rows[i].x.value(), *expected))
                << "row " << i << ": " << writeFloat(rows[i].x.value(), ".") << " for " << decimal;
        }
        EXPECT_LE(rows.back().x, Ext(c.xmax));
    }
}

TEST(ValueTable, AStepOfMorePlacesThanDecimalsHoldStaysWithinTheBounds) {
    // 25 significant digits: no decimal of 18 places is this step's value.
    const Ext odd = step("0,3333333333333333333333337");
    const std::vector<TableRow> rows = std::get<std::vector<TableRow>>(tableRows(kParabola, odd));
    ASSERT_EQ(rows.size(), 61u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // For such a step the expected x is the rounded product plus xmin, in this order, since
        // the bits are compared. Sixty steps exceed 20 by less than half the spacing of extended
        // values there, so row 61 lands on 10 and still counts.
        const Ext expected = Ext(-10) + Ext(static_cast<std::int64_t>(i)) * odd;
        EXPECT_TRUE(sameBits(rows[i].x.value(), expected.value())) << i;
    }
    EXPECT_LE(rows.back().x, Ext(10));
}

TEST(ValueTable, YIsTheCurveFunctionsValueAndAFailureIsNoNumber) {
    struct Case {
        const char* name;
        CurveFunction function;
        const char* step;
        std::vector<const char*> y;  // the expected texts with a decimal comma
    };
    Polynomial7 steep;
    // The factor is chosen so that x = 1 still fits, while x = 2 gives 128 times as much, about
    // 1.28E4932, just above the largest extended value of about 1.19E4932.
    steep.c[0] = Ext::fromRaw(1e4930L);
    const Case cases[] = {
        {"parabola",
         Polynomial5{{0, 0, 0, 1, 0, 0}},
         "0,5",
         {"4", "2,25", "1", "0,25", "0", "0,25", "1", "2,25", "4"}},
        {"root of -x: undefined right of 0",
         Root{Ext(-1)},
         "1",
         {"0", "0", "0", "nicht definiert", "nicht definiert"}},
        {"x^7 beyond the range",
         steep,
         "1",
         {"nicht definiert", "nicht definiert", "-1E4930", "0", "1E4930", "nicht definiert",
          "nicht definiert"}},
        {"sine, outside the picture as it is",
         Sine{Ext(50), Ext(1)},
         "1",
         {"-45,4648713412841", "-42,0735492403948", "0", "42,0735492403948", "45,4648713412841"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At step 1 the number of expected texts sets the range: seven texts give -3 to 3, so the
        // count must be odd. The parabola has nine texts at step 0,5 and gets -2 to 2 instead.
        const std::int32_t half = static_cast<std::int32_t>(c.y.size() / 2);
        const DrawnCurve curve =
            curveOn(c.function, std::holds_alternative<Polynomial5>(c.function) ? -2 : -half,
                    std::holds_alternative<Polynomial5>(c.function) ? 2 : half);
        const std::vector<TableRow> rows = rowsOf(curve, c.step);
        ASSERT_EQ(rows.size(), c.y.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(yText(rows[i], ","), c.y[i]) << "x = " << xText(rows[i], ",");
            if (rows[i].y) {
                // The texts carry fewer digits than the values, so equal texts don't prove equal
                // values. Calling the function directly checks the remaining bits.
                const Ext direct =
                    std::visit([&](const auto& f) { return f(rows[i].x); }, c.function);
                EXPECT_TRUE(sameBits(rows[i].y->value(), direct.value()));
            }
        }
    }
}

TEST(ValueTable, AStepIsRefusedWhenUnreadableNotPositiveOutOfRangeOrTooSmallForTheRows) {
    struct Case {
        const char* text;
        const char* separator;
        std::optional<StepRefusal> read;
        std::optional<StepRefusal> rows;  // on -10 … 10, for a readable step
    };
    const Case cases[] = {
        {"1", ",", std::nullopt, std::nullopt},
        {"0,002", ",", std::nullopt, std::nullopt},
        {"0.002", ".", std::nullopt, std::nullopt},
        {"0,0019999", ",", std::nullopt, std::nullopt},
        {"0,0019998", ",", std::nullopt, StepRefusal::TooManyRows},
        {"1E-19", ",", std::nullopt, StepRefusal::TooManyRows},
        {"1E-4000", ",", std::nullopt, StepRefusal::TooManyRows},
        {"0", ",", StepRefusal::NotPositive, std::nullopt},
        {"-1", ",", StepRefusal::NotPositive, std::nullopt},
        {"-0", ",", StepRefusal::NotPositive, std::nullopt},
        {"", ",", StepRefusal::Unreadable, std::nullopt},
        {"eins", ",", StepRefusal::Unreadable, std::nullopt},
        {"0.5", ",", StepRefusal::Unreadable, std::nullopt},
        {"0,5", ".", StepRefusal::Unreadable, std::nullopt},
        {"1E5000", ",", StepRefusal::BeyondRange, std::nullopt},
        {"1e99999", ",", StepRefusal::BeyondRange, std::nullopt},
        {"-1E99999", ",", StepRefusal::NotPositive, std::nullopt},
        {"1E-99999", ",", StepRefusal::BelowRange, std::nullopt},
        {"0,5E-4951", ",", StepRefusal::BelowRange, std::nullopt},
        {"-1E-99999", ",", StepRefusal::NotPositive, std::nullopt},
        {"0E-99999", ",", StepRefusal::NotPositive, std::nullopt},
        {"0E99999", ",", StepRefusal::NotPositive, std::nullopt},
        {"4E-4951", ",", std::nullopt, StepRefusal::TooManyRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = readStep(c.text, c.separator);
        if (c.read) {
            ASSERT_TRUE(std::holds_alternative<StepRefusal>(read));
            EXPECT_EQ(std::get<StepRefusal>(read), *c.read);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Ext>(read));
        const auto rows = tableRows(kParabola, std::get<Ext>(read));
        if (c.rows) {
            ASSERT_TRUE(std::holds_alternative<StepRefusal>(rows));
            EXPECT_EQ(std::get<StepRefusal>(rows), *c.rows);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::vector<TableRow>>(rows));
            EXPECT_LE(std::get<std::vector<TableRow>>(rows).size(), kMaxTableRows);
        }
    }
}

TEST(ValueTable, TheStepNamedInTheRefusalGivesTheLargestTableFromXminToXmax) {
    // The widest range spans 4294967294, which doesn't fit in 32 bits, so a width computed in the
    // type of the bounds would overflow.
    const std::pair<std::int32_t, std::int32_t> ranges[] = {
        {-10, 10}, {-7, 4}, {0, 1}, {-2147483647, 2147483647}, {-3, 100}};
    for (const auto& [xmin, xmax] : ranges) {
        SCOPED_TRACE(xmax);
        const DrawnCurve curve = curveOn(Polynomial5{{0, 0, 0, 0, 1, 0}}, xmin, xmax);
        // The step goes through its text and back, as it would when a user types in the step named
        // to them. Rounding in the text must not cost the last row.
        const std::string named = writeFloat(smallestStep(curve.state).value(), ",");
        const auto rows = tableRows(curve, step(named.c_str()));
        ASSERT_TRUE(std::holds_alternative<std::vector<TableRow>>(rows)) << named;
        const auto& table = std::get<std::vector<TableRow>>(rows);
        EXPECT_EQ(table.size(), kMaxTableRows) << named;
        EXPECT_EQ(xText(table.back(), ","), writeInteger(xmax)) << named;
        // Below a step of a 10001st of the range there would be a row more.
        const long double width = static_cast<long double>(xmax) - xmin;
        // The factor just below 1 outweighs the rounding of the division, so 10001 steps surely
        // end before xmax and would make 10002 rows.
        const auto refused = tableRows(curve, Ext::fromRaw(width / 10001 * (1 - 0x1p-50L)));
        ASSERT_TRUE(std::holds_alternative<StepRefusal>(refused)) << named;
        EXPECT_EQ(std::get<StepRefusal>(refused), StepRefusal::TooManyRows);
    }
}

TEST(ValueTable, TextsForTheClipboardAndTheSpreadsheetFileByteForByte) {
    // Built by hand, so the writers are checked apart from tableRows. The rows cover a missing y
    // and both number styles: 0,001 is written out, while 1E-5 and 1E20 take an exponent.
    const std::vector<TableRow> rows = {
        {Ext::fromRaw(-0.5L), Ext::fromRaw(0.25L)}, {Ext(0), std::nullopt},
        {Ext::fromRaw(1.5L), Ext::fromRaw(-2.25L)}, {Ext(2), Ext::fromRaw(1e-5L)},
        {Ext::fromRaw(1e-3L), Ext::fromRaw(1e20L)},
    };
    struct Case {
        const char* separator;
        std::string tab, tabX, tabY, csv;
    };
    // The semicolon and the CR LF line ends of the spreadsheet text stay the same for both decimal
    // separators; with a comma between columns, decimal commas would be ambiguous.
    const Case cases[] = {
        {",", "x\ty\n-0,5\t0,25\n0\tnicht definiert\n1,5\t-2,25\n2\t1E-5\n0,001\t1E20\n",
         "-0,5\n0\n1,5\n2\n0,001\n", "0,25\nnicht definiert\n-2,25\n1E-5\n1E20\n",
         "x;y\r\n-0,5;0,25\r\n0;nicht definiert\r\n1,5;-2,25\r\n2;1E-5\r\n0,001;1E20\r\n"},
        {".", "x\ty\n-0.5\t0.25\n0\tnicht definiert\n1.5\t-2.25\n2\t1E-5\n0.001\t1E20\n",
         "-0.5\n0\n1.5\n2\n0.001\n", "0.25\nnicht definiert\n-2.25\n1E-5\n1E20\n",
         "x;y\r\n-0.5;0.25\r\n0;nicht definiert\r\n1.5;-2.25\r\n2;1E-5\r\n0.001;1E20\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        EXPECT_EQ(tabText(rows, c.separator), c.tab);
        // The call that names columns leaves out the header line, so the expected text starts
        // after the first line break.
        EXPECT_EQ(tabText(rows, TableColumns::Both, c.separator),
                  c.tab.substr(c.tab.find('\n') + 1));
        EXPECT_EQ(tabText(rows, TableColumns::X, c.separator), c.tabX);
        EXPECT_EQ(tabText(rows, TableColumns::Y, c.separator), c.tabY);
        EXPECT_EQ(csvText(rows, c.separator), c.csv);
    }
    // An empty table still yields its header line.
    EXPECT_EQ(tabText(std::vector<TableRow>{}, ","), "x\ty\n");
    EXPECT_EQ(csvText(std::vector<TableRow>{}, ","), "x;y\r\n");
}

}  // namespace
}  // namespace plot
