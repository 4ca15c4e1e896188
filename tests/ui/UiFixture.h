// The common fixture of the UI tests: every singleton reset around each case,
// and a temporary resource root for cases that need files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        kite::Singletons::resetAll();
        kite::AutoreleasePool::drain();
    }
    void TearDown() override {
        kite::AutoreleasePool::drain();
        kite::Singletons::resetAll();
        kite::AutoreleasePool::drain();
        if (!root_.empty()) {
            const std::string cmd = "rm -rf '" + root_ + "'";
            if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << root_;
        }
    }
    // A fresh resource root; files written by writeFile land under it.
    const std::string& useTempRoot() {
        if (root_.empty()) {
            char tmpl[] = "/tmp/qx_ui_XXXXXX";
            const char* d = mkdtemp(tmpl);
            EXPECT_NE(d, nullptr);
            root_ = d ? d : "/tmp";
            kite::FileSystem::getInstance()->setResourceRoot(root_);
        }
        return root_;
    }
    void writeFile(const std::string& relative, const std::string& bytes) {
        const std::string path = useTempRoot() + "/" + relative;
        const size_t slash = path.find_last_of('/');
        const std::string mk = "mkdir -p '" + path.substr(0, slash) + "'";
        ASSERT_EQ(std::system(mk.c_str()), 0);
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // The first 24 bytes of a PNG of the given size.
    static std::string pngHeader(unsigned w, unsigned h) {
        std::string s("\x89PNG\r\n\x1a\n", 8);
        s += std::string("\0\0\0\x0dIHDR", 8);
        for (unsigned v : {w, h})
            for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 0xFF);
        s += std::string("\x08\x06\0\0\0", 5);
        return s;
    }

private:
    std::string root_;
};
