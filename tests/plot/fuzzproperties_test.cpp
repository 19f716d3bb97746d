// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/properties.h"

namespace {

// Runs the fuzz properties as ordinary tests. Each target's seed files are listed, read as raw
// bytes and passed to its property, which returns nullopt when it holds; hand-built inputs then
// check the input decoder and the notation rule.
std::vector<std::filesystem::path> seedFiles(const char* target) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KURVATO_FUZZ_CORPUS) / target)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// Binary mode keeps newline translation from altering the seed bytes.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzProperties, HoldOverTheSeedCorpora) {
    struct Target {
        const char* name;
        fuzz::Violation (*property)(std::string_view);
    };
    const Target targets[] = {
        {"parse_integer", fuzz::integerRoundTrip},   {"read_float", fuzz::floatRoundTrip},
        {"write_float", fuzz::writeAndBarRoundTrip}, {"value_table", fuzz::valueTableRows},
        {"exact_text", fuzz::exactTextRoundTrip},    {"table_xs", fuzz::tableXsWithin},
    };
    for (const Target& target : targets) {
        const std::vector<std::filesystem::path> files = seedFiles(target.name);
        EXPECT_FALSE(files.empty()) << target.name << " has no seeds";
        for (const auto& file : files) {
            EXPECT_EQ(target.property(contentsOf(file)), std::nullopt) << file;
        }
    }
}

TEST(FuzzProperties, WriteInputDecodesSeparatorSignExponentAndBar) {
    // The brace list keeps the zero bytes; a string built from a plain literal would end at the
    // first one.
    const std::string one = {',', 0, 0, 0, 0, 0, 0, 0, '\x80', '\x82', '\xff', 12, 0};
    const fuzz::WriteInput decoded = fuzz::decodeWriteInput(one);
    EXPECT_EQ(decoded.separator, ",");
    EXPECT_EQ(decoded.value, 1.0L);
    EXPECT_EQ(decoded.barPosition, -488);

    const std::string negativeHalf = {'.', 0, 0, 0, 0, 0, 0, 0, '\x80', '\x81', '\xff'};
    const fuzz::WriteInput half = fuzz::decodeWriteInput(negativeHalf);
    EXPECT_EQ(half.separator, ".");
    EXPECT_EQ(half.value, -0.5L);
    // This input ends before the bar bytes. The result matches reading them as zero: 0 - 500 =
    // -500, as 12 - 500 = -488 above.
    EXPECT_EQ(half.barPosition, -500);

    // One byte is enough to select a separator that itself takes two bytes in UTF-8.
    EXPECT_EQ(fuzz::decodeWriteInput("\xD9").separator, "٫");
    EXPECT_EQ(fuzz::decodeWriteInput("").value, 0.0L);
}

TEST(FuzzProperties, DetectNotationThatDoesNotFitTheMagnitude) {
    // Plain digits are expected at 1e-4 and for zero, an exponent at 1e-5 and at 1e15; the false
    // cases below swap the notation at those same magnitudes.
    EXPECT_TRUE(fuzz::notationFitsMagnitude("0,0001", 1e-4L));
    EXPECT_TRUE(fuzz::notationFitsMagnitude("1E-5", 1e-5L));
    EXPECT_TRUE(fuzz::notationFitsMagnitude("0", 0.0L));
    EXPECT_TRUE(fuzz::notationFitsMagnitude("1E15", 1e15L));
    EXPECT_FALSE(fuzz::notationFitsMagnitude("1E-4", 1e-4L));
    EXPECT_FALSE(fuzz::notationFitsMagnitude("0,00001", 1e-5L));
    EXPECT_FALSE(fuzz::notationFitsMagnitude("1000000000000000", 1e15L));
}

}  // namespace
