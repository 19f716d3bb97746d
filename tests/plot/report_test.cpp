// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/report.h"

#include <gtest/gtest.h>

#include <string>

#include "plot/extended.h"

namespace plot {
namespace {

// reportText ends a message with a full stop if its last character lies above the full stop in
// code order, and otherwise returns it unchanged, as it does an empty one. The slash, directly
// above, gets one; the hyphen, directly below, does not. Umlauts and other multi-byte characters
// end in a byte of 0x80 or more, which must count as high and not as a negative char.
TEST(ReportText, FullStopOnlyAfterCharactersAboveIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Fertig.", "Fertig."},
        {"Achtung!", "Achtung!"},
        {"(Klammer)", "(Klammer)"},
        {"eins,", "eins,"},
        {"Leerzeichen ", "Leerzeichen "},
        {"Bindestrich-", "Bindestrich-"},
        {"Schrägstrich/", "Schrägstrich/."},
        {"Ziffer 0", "Ziffer 0."},
        {"Doppelpunkt:", "Doppelpunkt:."},
        {"Umlaut ä", "Umlaut ä."},
        {"Euro €", "Euro €."},
        {"Notenschlüssel 𝄞", "Notenschlüssel 𝄞."},
        {"Zeilenende\n", "Zeilenende\n"},
        {".", "."},
        {"/", "/."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reportText(c.message), c.shown) << '"' << c.message << '"';
    }
}

TEST(ReportText, ArithmeticFailuresAllGetTheFullStop) {
    for (FailureKind kind :
         {FailureKind::InvalidOperation, FailureKind::DivisionByZero, FailureKind::Overflow}) {
        // The expectation is built from what() itself, so the wording may change as long as its
        // last character still calls for a full stop.
        const std::string message = ArithmeticError(kind).what();
        EXPECT_EQ(reportText(message), message + ".");
    }
}

}  // namespace
}  // namespace plot
