// The main of every test executable.
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "QX_GameComposition.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

namespace {

// A writable folder of the test process's own, so that no test reads or writes
// the user's settings; removed at exit.
std::string g_writable;

void removeWritable() {
    if (!g_writable.empty()) kite::FileSystem::removeDirectory(g_writable);
}

void useOwnWritableFolder() {
    const char* given = std::getenv("QX_WRITABLE_DIR");
    if (given && *given) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_test_writable_XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return;
    g_writable = std::string(buf.data()) + "/";
    setenv("QX_WRITABLE_DIR", g_writable.c_str(), 1);
    std::atexit(removeWritable);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    useOwnWritableFolder();
    // The game composed as launch composes it: the hooks between its layers and the feature factories.
    QX_GameComposition::install();
    // Diagnostic lines are asserted through log captures; keep the runner's output readable.
    if (std::getenv("QX_TEST_VERBOSE") == nullptr) kite::setLogSilenced(true);
    return RUN_ALL_TESTS();
}
