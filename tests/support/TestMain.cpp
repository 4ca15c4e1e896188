// The main of every test executable.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kite/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Diagnostic lines are asserted through log captures; keep the runner's output readable.
    if (std::getenv("QX_TEST_VERBOSE") == nullptr) kite::setLogSilenced(true);
    return RUN_ALL_TESTS();
}
