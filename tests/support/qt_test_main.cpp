// Runs GoogleTest inside one application object of the program's own kind, so
// that failures escaping an event handler reach the default error report as
// they do in the program, on whatever platform the environment names (the tests
// set the offscreen platform).
#include <gtest/gtest.h>

#include "toolkit/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    toolkit::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
