// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside one application object of the program's own kind, so
// that failures escaping an event handler reach the default error report as
// they do in the program. The platform is offscreen unless the environment
// names another (test discovery runs the binary without the tests' environment).
#include <gtest/gtest.h>

#include "toolkit/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
