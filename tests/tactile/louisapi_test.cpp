// SPDX-License-Identifier: GPL-3.0-or-later
// The program declares the few calls it makes into liblouis itself, since it
// opens the library only at the first tactile export. Here those declarations
// meet the library's own header: the same types and calls of the same shape.
#include "tactile/louisapi.h"

#include <gtest/gtest.h>
#include <liblouis/liblouis.h>

#include <type_traits>

namespace {

namespace louis = tactile::louis;

TEST(LouisApi, OurDeclarationsMatchTheLibrarysHeader) {
    EXPECT_TRUE((std::is_same_v<louis::Widechar, widechar>));
    EXPECT_TRUE((std::is_same_v<louis::Formtype, formtype>));
    EXPECT_TRUE((std::is_same_v<louis::TranslateStringFn, decltype(&lou_translateString)>));
    EXPECT_TRUE((std::is_same_v<louis::GetTableFn, decltype(&lou_getTable)>));
    EXPECT_TRUE((std::is_same_v<louis::CharSizeFn, decltype(&lou_charSize)>));
    EXPECT_EQ(louis::kLogOff, static_cast<int>(LOU_LOG_OFF));
    EXPECT_EQ(sizeof(int), sizeof(logLevels));
}

}  // namespace
