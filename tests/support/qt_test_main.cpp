// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside one application object of the program's own kind, so
// that failures escaping an event handler reach the default error report as
// they do in the program. The platform is offscreen unless the environment
// names another (test discovery runs the binary without the tests' environment).
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>

#include "toolkit/application.h"
#include "toolkit/text.h"

// Checked in the runs registered under LANG=de_DE.UTF-8, which also set
// KURVATO_GERMAN_RUN: every other test of such a run is worth something only if the
// German locale really reached the process. A test program started by hand in another
// locale (`make soak` under LANG=C) has nothing to check here.
TEST(GermanRun, TheLocaleArrived) {
    if (std::getenv("KURVATO_GERMAN_RUN") == nullptr) GTEST_SKIP() << "not a German run";
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(toolkit::decimalSeparator(), ",");
    const char* const lang = std::getenv("LANG");
    ASSERT_NE(lang, nullptr);
    EXPECT_STREQ(lang, "de_DE.UTF-8");
    for (const char* overriding : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"}) {
        EXPECT_EQ(std::getenv(overriding), nullptr) << overriding;
    }
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
