// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputs.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <numeric>

#include "toolkit/text.h"

namespace soak {

namespace {

// Turns random draws into the texts that are typed or pasted into edits. Apart from tenthText, the
// text functions throw once to pick a source, then build a number with the small helpers or take
// an entry from a table; their default branch covers several throws, which makes it the likeliest
// one. All draws share the engine inside Dice, so an added, removed or reordered draw changes
// everything that follows it for the same seed. Separators come from the locale, so the same draws
// can give "1,5" in one and "1.5" in another.
QString separator() {
    return toolkit::fromUtf8(toolkit::decimalSeparator());
}

// The separator the user's locale does not use.
QString otherSeparator() {
    return separator() == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
}

QString fromTable(Dice& dice, std::span<const char* const> table) {
    return QString::fromUtf8(dice.pick(table));
}

// Leading zeros are kept, so the result is a string of exactly `count` digits and not a normalised
// number; 3 may give "007".
QString digits(Dice& dice, int count) {
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) text += QChar(u'0' + static_cast<char16_t>(dice.between(0, 9)));
    return text;
}

QString anyInt32(Dice& dice) {
    return QString::number(dice.between(INT32_MIN, INT32_MAX));
}

// A real with the locale's separator, `decimals` digits after it.
QString real(Dice& dice, std::int64_t whole, int decimals) {
    // The sign comes from `whole` alone. With `whole` 0 the text starts with "0", so nothing
    // between -1 and 0 arises here; tenthText covers that range.
    QString text = QString::number(whole);
    if (decimals > 0) text += separator() + digits(dice, decimals);
    return text;
}

QString exponentText(Dice& dice) {
    return real(dice, dice.between(-9, 9), static_cast<int>(dice.between(0, 3))) +
           (dice.chance(50) ? u'E' : u'e') + QString::number(dice.between(-5100, 5100));
}

// Letters, signs, separators, blanks and characters from other scripts, mixed.
QString soup(Dice& dice, int length) {
    static constexpr std::array<char16_t, 28> kCharacters = {
        u'0', u'1', u'5',  u'9',  u'-',      u'+',      u'.',      u',',     u' ', u'E',
        u'e', u'$', u'x',  u'X',  u'a',      u'F',      u'z',      u'_',     u'/', u'*',
        u'(', u'"', u'\'', u'\t', u'\u00e4', u'\u00df', u'\u2212', u'\u00a0'};
    // Characters are drawn independently and may repeat, so a soup can by luck be a readable
    // number such as "15".
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(dice.pick(std::span<const char16_t>(kCharacters)));
    return text;
}

constexpr std::array<const char*, 48> kPasted = {
    "",
    "-",
    "+",
    ".",
    ",",
    ".,",
    ",.",
    "-.",
    "+,",
    "1.234,5",
    "1,234.5",
    "1.000.000",
    "1,000,000",
    "1 000",
    "abc",
    "x",
    "e",
    "E5",
    "1E5000",
    "-1E5000",
    "1E-5000",
    "1E19",
    "-1E19",
    "1E20",
    "5E3",
    "1e4931",
    "1e4933",
    "1E499",
    "1E500",
    "$FFFFFFFF",
    "$80000000",
    "$7FFFFFFF",
    "$100000000",
    "0x7fffffff",
    "X1f",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "9223372036854775807",
    "  12",
    "12  ",
    "\u0661\u0662\u0663",
    "\uff11\uff12",
    "\u221e",
    "NaN",
    "1\n2",
    "\U0001F600",
};

constexpr std::array<const char*, 30> kBounds = {
    "-10",       "10",        "0",          "5",           "-5",         "1",
    "-1",        "11",        "599",        "-300",        "1000",       "-1000",
    "100000",    "-100000",   "2147483647", "-2147483648", "2147483648", "-2147483649",
    "$7FFFFFFF", "$80000000", "$FFFFFFFF",  "0x10",        "+3",         "  7",
    "7 ",        "abc",       "",           "1.5",         "-",          "1E3",
};

constexpr std::array<const char*, 24> kCounts = {
    "0",   "-5",   "1",          "2",           "3",  "11",        "17",        "20",
    "100", "1000", "2147483647", "-2147483648", "-1", "$FFFFFFFF", "$7FFFFFFF", "2147483648",
    "abc", "",     "1.5",        " 5",          "5 ", "+4",        "x10",       "1E3",
};

constexpr std::array<const char*, 16> kCoefficients = {
    "0",    "1", "-1", "100", "-100",       "101",         "-101",        "250",
    "-300", "-", "+",  "",    "2147483647", "-2147483648", "99999999999", "$FF",
};

constexpr std::array<const char*, 20> kReals = {
    "0",    "1",   "-1",   "0.1",  "60",     "-60",    "50",    "-50",   "1E19", "-1E19",
    "1E20", "5E3", "-5E3", "1e-5", "1E4931", "1E4933", "1E499", "1E500", "0.05", "-0.05",
};

}  // namespace

std::int64_t Dice::between(std::int64_t low, std::int64_t high) {
    // Both ends are included and `low` must not exceed `high`. The distribution is built for each
    // call and keeps nothing between calls; the engine is the only state that moves on.
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

bool Dice::chance(int percent) {
    // The draw is one of 100 values, 0 to 99, so 0 percent is never true and 100 always is.
    return between(0, 99) < percent;
}

std::size_t Dice::weighted(std::span<const int> weights) {
    // The weights must add up to at least 1, otherwise the range for the draw below would be
    // empty.
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    std::int64_t left = between(0, total - 1);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Each entry owns as many draws as its weight. With weights 6, 5, 2 the draw is 0 to 12; a
        // draw of 8 leaves 2 after the first entry and -3 after the second, so index 1 is
        // returned. An entry of weight 0 is never chosen.
        left -= weights[i];
        if (left < 0) return i;
    }
    return weights.size() - 1;
}

QString pastedText(Dice& dice) {
    switch (dice.between(0, 9)) {
        case 0:
            return digits(dice, static_cast<int>(dice.between(19, 60)));
        case 1:
            // Up to and beyond what a line edit holds.
            return digits(dice,
                          dice.chance(90) ? static_cast<int>(dice.between(100, 6000)) : 40000);
        case 2:
            return exponentText(dice);
        case 3:
            return real(dice, dice.between(-60, 60), static_cast<int>(dice.between(0, 20)));
        case 4:
            // One digit after the separator the locale does not use: where the comma is the
            // decimal separator this gives texts like "12.3".
            return QString::number(dice.between(-60, 60)) + otherSeparator() + digits(dice, 1);
        case 5:
            return anyInt32(dice);
        case 6:
            return soup(dice, static_cast<int>(dice.between(1, 12)));
        default:
            // Throws 7, 8 and 9 end here, so three in ten pastes come from the table.
            return fromTable(dice, kPasted);
    }
}

QString typedText(Dice& dice) {
    switch (dice.between(0, 5)) {
        case 0:
            // Kept to five characters because typed text is sent as one key step per character.
            return soup(dice, static_cast<int>(dice.between(1, 5)));
        case 1:
            return real(dice, dice.between(-70, 70), static_cast<int>(dice.between(0, 3)));
        case 2:
            return QString::number(dice.between(-120, 300));
        case 3:
            return fromTable(dice, kPasted);
        default:
            return QString::number(dice.between(-9, 9));
    }
}

QString boundText(Dice& dice) {
    switch (dice.between(0, 4)) {
        case 0:
            return QString::number(dice.between(-30, 30));
        case 1:
            return anyInt32(dice);
        default:
            // Three throws in five use the table, whose few entries recur often enough to give two
            // bounds the same value.
            return fromTable(dice, kBounds);
    }
}

QString countText(Dice& dice) {
    switch (dice.between(0, 4)) {
        case 0:
            return QString::number(dice.between(-3, 60));
        case 1:
            return anyInt32(dice);
        default:
            return fromTable(dice, kCounts);
    }
}

QString acceptedCountText(Dice& dice) {
    static constexpr std::array<const char*, 8> kOthers = {"-2147483648", "2",         "3",  "11",
                                                           "17",          "$FFFFFFFF", "-1", "+0"};
    switch (dice.between(0, 4)) {
        case 0:
            return QString::number(dice.between(1, 60));
        case 1:
            return fromTable(dice, kOthers);
        default:
            // Three throws in five return one of the four edge counts, so they keep coming up
            // throughout a run.
            return fromTable(dice, kEdgeCounts);
    }
}

QString coefficientText(Dice& dice) {
    switch (dice.between(0, 3)) {
        case 0:
            return QString::number(dice.between(-100, 100));
        case 1:
            return QString::number(dice.between(-400, 400));
        default:
            return fromTable(dice, kCoefficients);
    }
}

QString tenthText(Dice& dice) {
    // Drawn as a whole number of tenths, which keeps the result exact: -500 becomes "-50", the
    // separator and "0".
    const std::int64_t tenths = dice.between(-500, 500);
    // The sign is taken before the division because the whole part of a small negative value is 0
    // and would lose it: -7 gives "-", then 7 / 10 = 0 and 7 % 10 = 7, so "-0,7" with a comma
    // locale.
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::abs(tenths) / 10) + separator() +
           QString::number(std::abs(tenths) % 10);
}

QString realText(Dice& dice) {
    switch (dice.between(0, 5)) {
        case 0:
            return real(dice, dice.between(-50, 50), 1);
        case 1:
            // Up to 18 decimals, far more than the single one that tenthText writes.
            return real(dice, dice.between(-80, 80), static_cast<int>(dice.between(0, 18)));
        case 2:
            return exponentText(dice);
        case 3:
            return QString::number(dice.between(-5, 5)) + otherSeparator() + digits(dice, 2);
        default:
            return fromTable(dice, kReals);
    }
}

}  // namespace soak
