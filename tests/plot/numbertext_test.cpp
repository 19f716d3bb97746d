// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/numbertext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace plot {
namespace {

// ---- integer parser ----

TEST(ParseInteger, ReadsDecimalAndHexadecimalForms) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Leading blanks are skipped and leading zeros carry no weight. Decimal takes a sign;
    // hexadecimal is marked by $, x or 0x and takes none. Hexadecimal digits fill the 32 bits as
    // two's complement, so $FFFFFF9C, which is 2^32 - 100, reads as -100.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"007", 7},
        {"-007", -7},
        {"   42", 42},
        {" -100", -100},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"+2147483647", 2147483647},
        {"00000000000000000000002147483647", 2147483647},
        {"$0", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"0x1F", 31},
        {"0XaB", 171},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"0xffffffff", -1},
        {"$FFFFFF9C", -100},
        {"$000000000000FFFFFFFF", -1},
        {"  $10", 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInteger(c.text), std::optional<std::int32_t>(c.value)) << c.text;
    }
}

TEST(ParseInteger, RejectsEverythingElse) {
    // Blanks are accepted in front but not behind, and a tab or newline is no blank. A sign and a
    // hexadecimal prefix exclude each other. Decimal 2147483648 is out of range although $80000000
    // is accepted, because decimal text is held to the signed range and hexadecimal to 32 bits;
    // $100000000 needs a 33rd bit.
    const char* const cases[] = {
        "",
        " ",
        "   ",
        "-",
        "+",
        "--1",
        "+-1",
        "1 ",
        "1x",
        " 1 2",
        "1,0",
        "1.0",
        "1e3",
        "\t1",
        "\n1",
        "2147483648",
        "-2147483649",
        "4294967296",
        "99999999999999999999999999999999",
        "-99999999999999999999999999999999",
        "$",
        "x",
        "0x",
        "0X",
        "$100000000",
        "0x1FFFFFFFF",
        "$G",
        "$ 1",
        "$-1",
        "-$1",
        "+$1",
        "-0x1",
        "0x$1",
        "$$1",
        "$1 ",
        "00x1",
        "h1",
        "1h",
        "٣",
    };
    for (const char* text : cases) {
        EXPECT_EQ(parseInteger(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(ParseInteger, StopsEarlyOnArbitrarilyLongDigitStrings) {
    const std::string decimal(1'000'000, '9');
    // A value that wrapped modulo 2^32 would come out as -1 here, so overflow must be noticed
    // while the digits are being read.
    const std::string hexadecimal = "$" + std::string(1'000'000, 'F');
    const std::string zeros = std::string(1'000'000, '0') + "5";
    // Length alone must not cause a refusal: after a million zeros the eight significant digits
    // still fit into 32 bits.
    const std::string hexZeros = "0x" + std::string(1'000'000, '0') + "FFFFFFFF";
    EXPECT_EQ(parseInteger(decimal), std::nullopt);
    EXPECT_EQ(parseInteger("-" + decimal), std::nullopt);
    EXPECT_EQ(parseInteger(hexadecimal), std::nullopt);
    EXPECT_EQ(parseInteger(zeros), 5);
    EXPECT_EQ(parseInteger(hexZeros), -1);
}

TEST(ParseInteger, EmbeddedNulIsNotAnEnd) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal, so the NUL is a third character and counts as
    // trailing junk. Through a plain const char* the text would end at 12.
    EXPECT_EQ(parseInteger("12\0"sv), std::nullopt);
    // An octal escape takes at most three digits, so this is 1, 2, NUL, 3.
    EXPECT_EQ(parseInteger("12\0003"sv), std::nullopt);
    EXPECT_EQ(parseInteger("12"sv), 12);
}

TEST(ParseInteger, EveryValueNearTheLimitsReadsBackFromItsText) {
    // The loops take a thousand values at either end of the 32-bit range and those from -1000 to
    // 1000, where the sign and the number of digits change. The writer supplies the text, so a
    // failure may lie on either side.
    for (std::int64_t v = INT32_MIN; v < std::int64_t{INT32_MIN} + 1000; ++v) {
        ASSERT_EQ(parseInteger(writeInteger(v)), v) << v;
    }
    for (std::int64_t v = INT32_MAX; v > std::int64_t{INT32_MAX} - 1000; --v) {
        ASSERT_EQ(parseInteger(writeInteger(v)), v) << v;
    }
    for (std::int64_t v = -1000; v <= 1000; ++v) {
        ASSERT_EQ(parseInteger(writeInteger(v)), v) << v;
    }
}

// ---- integer writer ----

TEST(WriteInteger, PlainDecimal) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The writer takes 64 bits, more than the parser returns. INT64_MIN is the delicate value: its
    // magnitude has no positive counterpart in the type, so plain negation would overflow.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {100, "100"},
        {-100, "-100"},
        {1234567, "1234567"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
        {INT64_MAX, "9223372036854775807"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeInteger(c.value), c.text) << c.value;
    }
}

// ---- float reader ----

struct ReadCase {
    const char* text;
    long double value;
};

// The assertion on has_value keeps an empty optional from being dereferenced. It leaves this
// helper, not the calling test, so the remaining cases still run.
void expectReads(const ReadCase& c, const char* separator) {
    const std::optional<long double> read = readFloat(c.text, separator);
    ASSERT_TRUE(read.has_value()) << '"' << c.text << "\" with \"" << separator << '"';
    EXPECT_EQ(*read, c.value) << '"' << c.text << "\" with \"" << separator << '"';
    // -0.0 == 0.0 holds, so the sign of a zero needs a check of its own.
    EXPECT_EQ(std::signbit(*read), std::signbit(c.value))
        << '"' << c.text << "\" with \"" << separator << '"';
}

TEST(ReadFloat, AcceptedFormsWithComma) {
    // Digits may be missing on either side of the separator or on both, so a lone comma reads as
    // zero, and so does ",E5". Blanks may stand at both ends, unlike for integers. The expected
    // values carry the L suffix because 0.1 as a double differs from 0.1L.
    const ReadCase cases[] = {
        {"0", 0.0L},
        {"1", 1.0L},
        {"+1", 1.0L},
        {"-1", -1.0L},
        {"-0", -0.0L},
        {"1,5", 1.5L},
        {"-1,5", -1.5L},
        {",5", 0.5L},
        {"-,5", -0.5L},
        {"5,", 5.0L},
        {",", 0.0L},
        {"-,", -0.0L},
        {"+,", 0.0L},
        {"   2,25   ", 2.25L},
        {"1E3", 1000.0L},
        {"1e3", 1000.0L},
        {"1E+3", 1000.0L},
        {"1E-3", 0.001L},
        {"1,5E2", 150.0L},
        {",5e1", 5.0L},
        {",E5", 0.0L},
        {"5,E1", 50.0L},
        {"-2,5e-1", -0.25L},
        {"0001,2000", 1.2L},
        {"1E0000000000003", 1000.0L},
        {"12345678901234567890", 12345678901234567890.0L},
        {"0,1", 0.1L},
        {"0,3", 0.3L},
    };
    for (const ReadCase& c : cases) expectReads(c, ",");
}

TEST(ReadFloat, AcceptedFormsWithPointAndMultiByteSeparators) {
    expectReads({"1.5", 1.5L}, ".");
    expectReads({".", 0.0L}, ".");
    expectReads({"-.25e1", -2.5L}, ".");
    expectReads({" 7.  ", 7.0L}, ".");
    // The Arabic decimal separator takes two bytes in UTF-8, so the reader has to match the
    // separator as a string and not as a single character.
    expectReads({"1٫5", 1.5L}, "٫");
    expectReads({"٫", 0.0L}, "٫");
    expectReads({"-2٫5E-1", -0.25L}, "٫");
}

TEST(ReadFloat, RejectedForms) {
    // Forms that strtold would take, such as inf, nan, 0x10 or a leading tab, are refused. An
    // exponent needs a digit or separator before it and at least one digit behind it, and there is
    // no grouping mark, hence no "1.000,5".
    const char* const cases[] = {
        "",      " ",    "-",   "+",   " - ", "--1", "+-1",      "- 1", "1 2", "1,2,3", "1.000,5",
        "1.5",   "1,5x", "abc", "1E",  "1E+", "1E-", "1e ",      "E5",  "-E5", "1E5,0", "1EE5",
        "1E5E5", "0x10", "$10", "inf", "INF", "nan", "infinity", "\t1", "1\t", "1\n",   "٫5",
    };
    for (const char* text : cases) {
        EXPECT_EQ(readFloat(text, ","), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(readFloat("1,5", "."), std::nullopt);
    EXPECT_EQ(readFloat("1,5", "٫"), std::nullopt);
    // D9 is just the first byte of the two-byte separator; half a separator at the end of the text
    // must not match.
    EXPECT_EQ(readFloat("1\xD9", "٫"), std::nullopt);
}

TEST(ReadFloat, EmbeddedNulIsNotAnEnd) {
    using namespace std::string_view_literals;
    EXPECT_EQ(readFloat("1,5\0"sv, ","), std::nullopt);
    // Cut off at the NUL this would read as 1, so the text must not pass through a C string
    // unchecked.
    EXPECT_EQ(readFloat("1\0,5"sv, ","), std::nullopt);
}

TEST(ReadFloat, ExponentDigitsStopAtMagnitude500) {
    struct Case {
        const char* text;
        std::optional<long double> value;
    };
    // A further exponent digit is taken while the magnitude so far is below 500. 4999 passes,
    // since 499 still admits a digit; 5000 reaches 500 after three digits, and the last 0 is left
    // over as junk. That is why 1E-4999 underflows to zero while 1E-5000 is refused. Leading zeros
    // do not count towards the magnitude. The range check applies to the finished number:
    // 0,000001E4937 is 1e4931 and fits.
    const Case cases[] = {
        {"1E499", 1e499L},
        {"1E500", 1e500L},
        {"1E-500", 1e-500L},
        {"1E4999", std::nullopt},
        {"1E-4999", 0.0L},
        {"1E5000", std::nullopt},
        {"1E-5000", std::nullopt},
        {"1E50000", std::nullopt},
        {"1E49999", std::nullopt},
        {"1E00499", 1e499L},
        {"1E000000000000000000000000499", 1e499L},
        {"1E0000000000000000000000005000", std::nullopt},
        {"1E4932", 1e4932L},
        {"1E4933", std::nullopt},
        {"-1E4933", std::nullopt},
        {"0E4999", 0.0L},
        {"0,000001E4937", 1e4931L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readFloat(c.text, ","), c.value) << c.text;
    }
}

TEST(ReadFloat, RangeLimitsOfTheExtendedType) {
    constexpr long double kMax = std::numeric_limits<long double>::max();
    constexpr long double kTrueMin = std::numeric_limits<long double>::denorm_min();
    struct Case {
        const char* text;
        std::optional<long double> value;
    };
    // Overflow is a failure, underflow a zero. Text slightly above the maximum still reads as the
    // maximum if it rounds there: the digits ending in 505 do, those ending in 506 do not. At the
    // small end half of kTrueMin is about 1.82E-4951, so 1,9E-4951 rounds up to kTrueMin and
    // 1,8E-4951 down to zero.
    const Case cases[] = {
        {"1,18973149535723176502E4932", kMax},
        {"-1,18973149535723176502E4932", -kMax},
        {"1,18973149535723176505E4932", kMax},
        {"1,18973149535723176506E4932", std::nullopt},
        {"1,1897314953572317651E4932", std::nullopt},
        {"1,19E4932", std::nullopt},
        {"3,64519953188247460253E-4951", kTrueMin},
        {"1,9E-4951", kTrueMin},
        {"-1,9E-4951", -kTrueMin},
        {"1,8E-4951", 0.0L},
        {"1E-4952", 0.0L},
        {"-1E-4952", -0.0L},
        {"1E-4960", 0.0L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readFloat(c.text, ","), c.value) << c.text;
    }
}

TEST(ReadFloat, RoundsCorrectlyToExtended) {
    // 1 + 2^-64 lies halfway between 1 and its successor 1 + 2^-63: ties to even.
    EXPECT_EQ(readFloat("1,0000000000000000000542101086242752217003726400434970855712890625", ","),
              1.0L);
    // One unit more in the last decimal place lifts the value above the tie, so it rounds up to
    // the successor.
    EXPECT_EQ(readFloat("1,0000000000000000000542101086242752217003726400434970855712890626", ","),
              1.0L + 0x1p-63L);
    // This is 1 + 3 * 2^-64, halfway between 1 + 2^-63 and 1 + 2^-62. The lower neighbour has an
    // odd last bit, so the tie goes up.
    EXPECT_EQ(readFloat("1,0000000000000000001626303258728256651011179201304912567138671875", ","),
              1.0L + 0x1p-62L);
    // The deciding digit can lie far behind many zeros.
    const std::string tieThenOne =
        "1,0000000000000000000542101086242752217003726400434970855712890625" +
        std::string(1'000'000, '0') + "1";
    // Dropping the tail beyond some fixed number of digits would leave an exact tie and give 1.
    EXPECT_EQ(readFloat(tieThenOne, ","), 1.0L + 0x1p-63L);
}

TEST(ReadFloat, HandlesAMegabyteOfDigits) {
    const std::string ones(1'000'000, '1');
    EXPECT_EQ(readFloat(ones, ","), std::nullopt);
    // 31 ones already determine the nearest value of the extended type; the rest must neither
    // change it nor break the reader.
    EXPECT_EQ(readFloat("0," + ones, ","), readFloat("0,1111111111111111111111111111111", ","));
    EXPECT_EQ(readFloat(std::string(1'000'000, '0') + "1," + ones, ","),
              readFloat("1,111111111111111111111111111", ","));
    // The number is about 1.1E999999, and an exponent of -499 does not bring it back into range.
    EXPECT_EQ(readFloat(ones + "E-499", ","), std::nullopt);
    EXPECT_EQ(readFloat("0," + std::string(1'000'000, '0') + "1", ","), 0.0L);
    EXPECT_EQ(readFloat(std::string(1'000'000, '0') + "3", ","), 3.0L);
    EXPECT_EQ(readFloat(std::string(1'000'000, ' ') + "3" + std::string(1'000'000, ' '), ","),
              3.0L);
}

// ---- float writer ----

struct WriteCase {
    long double value;
    // The expected text is spelled with a comma; withSeparator derives the variants for other
    // separators from it.
    const char* comma;
};

// Replaces a comma by the separator, which may be several bytes long, so that one table serves
// each separator tried: "0,5" becomes "0.5" for a point.
std::string withSeparator(const char* text, const char* separator) {
    std::string result;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == ',') {
            result += separator;
        } else {
            result += *p;
        }
    }
    return result;
}

void expectWrites(const WriteCase& c) {
    char hex[64];
    // %La shows the exact binary value in the failure message, where a short decimal form could
    // make neighbouring values look alike.
    std::snprintf(hex, sizeof hex, "%La", c.value);
    for (const char* separator : {",", ".", "٫"}) {
        EXPECT_EQ(writeFloat(c.value, separator), withSeparator(c.comma, separator))
            << hex << " with \"" << separator << '"';
    }
}

TEST(WriteFloat, OrdinaryValues) {
    // The writer rounds to 15 significant digits and drops trailing zeros, so 0.1L + 0.2L reads
    // 0,3 and two thirds end in a 7. Negative zero loses its sign.
    const WriteCase cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-1.0L, "-1"},
        {0.5L, "0,5"},
        {-0.5L, "-0,5"},
        {1.2L, "1,2"},
        {50.0L, "50"},
        {100.0L, "100"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {-2.0L / 3.0L, "-0,666666666666667"},
        {123.456L, "123,456"},
        {3.14159265358979323846L, "3,14159265358979"},
        {0.1L, "0,1"},
        {0.3L, "0,3"},
        {1234567.0L, "1234567"},
        {0.1L + 0.2L, "0,3"},
    };
    for (const WriteCase& c : cases) expectWrites(c);
}

TEST(WriteFloat, SwitchPointsBetweenFixedAndScientific) {
    // Fixed notation covers magnitudes from 1e-4 up to but not including 1e15, and the choice
    // falls after rounding to 15 digits: 999999999999999.5 rounds up to 1E15, and sixteen nines
    // behind 0.0000 round up to 0,0001. The exponent is written without a plus sign or padding.
    const WriteCase cases[] = {
        {0.0001L, "0,0001"},
        {-0.0001L, "-0,0001"},
        {0.00012345L, "0,00012345"},
        {0.000099999999999999L, "9,9999999999999E-5"},
        {0.0000999999999999999L, "9,99999999999999E-5"},
        {0.00009999999999999999L, "0,0001"},
        {0.00009999999999999949L, "9,99999999999995E-5"},
        {0.00001L, "1E-5"},
        {-0.00001L, "-1E-5"},
        {0.000012L, "1,2E-5"},
        {1e-300L, "1E-300"},
        {1.5e-10L, "1,5E-10"},
        {1e14L, "100000000000000"},
        {999999999999999.0L, "999999999999999"},
        {-999999999999999.0L, "-999999999999999"},
        {999999999999999.4L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {999999999999999.9L, "1E15"},
        {1e15L, "1E15"},
        {-1e15L, "-1E15"},
        {1e15L + 1, "1E15"},
        {1e15L + 10, "1,00000000000001E15"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {123456789012345.6L, "123456789012346"},
        {12345678901234.56L, "12345678901234,6"},
        {1e100L, "1E100"},
        {-2.5e300L, "-2,5E300"},
        {1e4000L, "1E4000"},
        {1e-4000L, "1E-4000"},
    };
    for (const WriteCase& c : cases) expectWrites(c);
}

TEST(WriteFloat, TiesAtTheFifteenthDigitGoToEven) {
    // A 5 in the sixteenth significant place, exact in binary, is a true tie.
    const WriteCase cases[] = {
        {100000000000000.5L, "100000000000000"},
        {100000000000001.5L, "100000000000002"},
        {-100000000000002.5L, "-100000000000002"},
        {1000000000000005.0L, "1E15"},
        {1000000000000015.0L, "1,00000000000002E15"},
        {-1000000000000025.0L, "-1,00000000000002E15"},
        {1000000000000025.0e3L, "1,00000000000002E18"},
    };
    for (const WriteCase& c : cases) expectWrites(c);
}

TEST(WriteFloat, ExtremesOfTheExtendedRange) {
    // min() is the smallest normal value and denorm_min() the smallest above zero. The text for
    // max() is rounded down, from ...723176 to ...723, so it stays within the range.
    const WriteCase cases[] = {
        {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
        {-std::numeric_limits<long double>::max(), "-1,18973149535723E4932"},
        {std::numeric_limits<long double>::min(), "3,36210314311209E-4932"},
        {std::numeric_limits<long double>::denorm_min(), "3,64519953188247E-4951"},
        {-std::numeric_limits<long double>::denorm_min(), "-3,64519953188247E-4951"},
    };
    for (const WriteCase& c : cases) expectWrites(c);
}

// Every power of ten across the switch points, with a neighbour on either side.
TEST(WriteFloat, DensePowersOfTenAroundTheSwitchPoints) {
    for (int e = -8; e <= 18; ++e) {
        const long double p = std::pow(10.0L, static_cast<long double>(e));
        const std::string text = writeFloat(p, ",");
        std::string expected;
        if (e >= -4 && e < 15) {
            // For e = 3 this gives 1000, for e = -4 it gives 0, followed by three zeros and the 1.
            expected = e >= 0 ? "1" + std::string(static_cast<std::size_t>(e), '0')
                              : "0," + std::string(static_cast<std::size_t>(-e - 1), '0') + "1";
        } else {
            expected = "1E" + std::to_string(e);
        }
        EXPECT_EQ(text, expected) << e;
        EXPECT_EQ(writeFloat(-p, ","), "-" + expected) << e;
        // A relative step of 1e-14 is one unit in the fifteenth digit of 1,00000000000001, just
        // large enough that rounding does not pull the neighbour back onto the power of ten.
        const long double above = p * (1.0L + 1e-14L);
        const long double below = p * (1.0L - 1e-14L);
        // The lower neighbour belongs to the decade below. At e = 15 it is therefore still fixed
        // while the power itself is scientific, and at e = -4 it is the other way round.
        const bool belowFixed = e - 1 >= -4 && e - 1 < 15;
        EXPECT_EQ(writeFloat(below, ",").find('E') == std::string::npos, belowFixed) << e;
        const bool aboveFixed = e >= -4 && e < 15;
        EXPECT_EQ(writeFloat(above, ",").find('E') == std::string::npos, aboveFixed) << e;
    }
}

// Switches the C library to a German locale while it lives: the system's, or, where
// none is generated (as on a fresh machine), one made from the system's locale sources
// into a folder of its own (LOCPATH), which it removes again.
class GermanLocale {
public:
    // With a null name setlocale only queries. The result is copied into a string because a later
    // setlocale call may overwrite the buffer it points to.
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        name_ = switchToGerman();
        // Leaving here keeps folder_ empty, which tells the destructor that there is nothing to
        // remove.
        if (name_ != nullptr) return;
        folder_ = (std::filesystem::temp_directory_path() / "kurvato-locale-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside folder_ itself, so afterwards the string holds the
        // real path.
        if (mkdtemp(folder_.data()) == nullptr) return;
        const std::string make =
            "localedef -i de_DE -f UTF-8 '" + folder_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        // LOCPATH has to be set before the second attempt, because setlocale consults it when
        // looking for the new locale.
        setenv("LOCPATH", folder_.c_str(), 1);
        name_ = switchToGerman();
    }
    ~GermanLocale() {
        // The former locale is restored first, before the folder that the current one may have
        // come from disappears.
        std::setlocale(LC_ALL, previous_.c_str());
        if (folder_.empty()) return;
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
    }
    // A copy would restore the locale and remove the folder a second time.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    /// The locale's name, or null when there is none and none could be made.
    const char* name() const { return name_; }

private:
    static const char* switchToGerman() {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_AT.UTF-8", "de_CH.UTF-8"}) {
            // A failed setlocale returns null and leaves the locale as it was, so the names can be
            // tried in turn. The returned pointer is to a string literal and stays valid.
            if (std::setlocale(LC_ALL, name) != nullptr) return name;
        }
        return nullptr;
    }

    std::string previous_;
    std::string folder_;
    const char* name_ = nullptr;
};

// The application object switches the C library to the user's locale; in a
// German one the C library itself would read and write a comma.
TEST(NumberText, IgnoresTheProcessLocale) {
    // The object has to live to the end of the test, since its destructor switches the locale
    // back.
    const GermanLocale locale;
    const char* german = locale.name();
    ASSERT_NE(german, nullptr) << "no German locale, and localedef (package locales) made none";
    // Confirms that the switch took effect; with a point still in force the checks below would
    // prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << german;
    const std::string writtenWithPoint = writeFloat(1234.5L, ".");
    // A bar is neither the point of the C locale nor the German comma, so it can come from the
    // argument alone.
    const std::string writtenWithBar = writeFloat(1234.5L, "|");
    const std::optional<long double> readWithPoint = readFloat("1.5", ".");
    const std::optional<long double> readWithComma = readFloat("1,5", ",");
    const std::optional<long double> commaUnderPoint = readFloat("1,5", ".");
    EXPECT_EQ(writtenWithPoint, "1234.5") << german;
    EXPECT_EQ(writtenWithBar, "1234|5") << german;
    EXPECT_EQ(readWithPoint, 1.5L) << german;
    EXPECT_EQ(readWithComma, 1.5L) << german;
    EXPECT_EQ(commaUnderPoint, std::nullopt) << german;
}

// ---- writer and reader together ----

long double roundedTo15Digits(long double v) {
    char buffer[64];
    // One digit before the point and 14 after it make 15 significant digits. This path uses the C
    // library and neither writeFloat nor readFloat, which gives the round trips an independent
    // reference.
    std::snprintf(buffer, sizeof buffer, "%.14Le", v);
    return std::strtold(buffer, nullptr);
}

TEST(FloatRoundTrip, RandomDoublesReadBackRoundedTo15Digits) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::uint64_t> bits;
    int checked = 0;
    while (checked < 200'000) {
        // Random bit patterns spread the values over the whole exponent range of a double, where a
        // uniform distribution of values would hardly yield small ones.
        const std::uint64_t b = bits(random);
        double d;
        static_assert(sizeof d == sizeof b);
        std::memcpy(&d, &b, sizeof d);
        // Infinities and NaNs are skipped before the counter moves, so 200,000 finite values are
        // checked.
        if (!std::isfinite(d)) continue;
        const long double v = d;
        for (const char* separator : {",", "."}) {
            const std::string text = writeFloat(v, separator);
            const std::optional<long double> back = readFloat(text, separator);
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(*back, v == 0 ? 0.0L : roundedTo15Digits(v)) << text;
            // Fifteen digits survive the trip through the extended type, so writing the value read
            // must give the same text again.
            ASSERT_EQ(writeFloat(*back, separator), text) << text;
        }
        ++checked;
    }
}

TEST(FloatRoundTrip, RandomValuesNearTheSwitchPoints) {
    std::mt19937_64 random(7);
    // The factor puts values on both sides of each switch point, up to a tenth away.
    std::uniform_real_distribution<long double> factor(0.9L, 1.1L);
    for (const long double point : {1e-4L, 1e15L, -1e-4L, -1e15L}) {
        for (int i = 0; i < 20'000; ++i) {
            const long double v = point * factor(random);
            const std::string text = writeFloat(v, ",");
            const std::optional<long double> back = readFloat(text, ",");
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(*back, roundedTo15Digits(v)) << text;
            const long double magnitude = std::fabs(*back);
            // Judged by the value read back and not by v, because rounding can carry v over the
            // limit: 999999999999999.7 is written as 1E15.
            const bool fixed = magnitude >= 1e-4L && magnitude < 1e15L;
            ASSERT_EQ(text.find('E') == std::string::npos, fixed) << text;
        }
    }
}

}  // namespace
}  // namespace plot
