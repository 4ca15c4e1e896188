// The fixture of the update tests: a running scene, a temporary resource root
// and writable directory for each test, the fake Java bridge, and the account
// server stand-in serving update replies and the patch zips a test builds (its
// data folder is a copy of the fixture's, made for the suite).
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AccountServerProcess.h"
#include "EngineFixture.h"
#include "TempDirs.h"
#include "TestZip.h"
#include "kite/services/FileSystem.h"
#include "kite/services/HttpClient.h"
#include "kite/testing/FakeJavaBridge.h"

class UpdateTest : public qxtest::FramePumpTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Puts a zip among the served patches; its address.
    std::string servePatch(const std::string& name, const std::vector<qxtest::ZipItem>& items) const {
        EXPECT_TRUE(qxtest::writeZip(patchDir_ + name, items));
        return server_->accountBase() + "patches/" + name;
    }
    // Puts bytes among the served patches as they are; their address.
    std::string servePatchBytes(const std::string& name, const std::string& bytes) const {
        EXPECT_TRUE(kite::FileSystem::writeFile(patchDir_ + name, bytes));
        return server_->accountBase() + "patches/" + name;
    }
    // What a run leaves beside a storage folder (its download file, its
    // unpacking folder): the names in its parent folder that start with
    // ".<folder>.".
    static std::vector<std::string> besideFolder(const std::string& folder);
    // A port that refuses connections.
    static std::string refusedAddress(const std::string& name);
    static std::string resXml(const std::string& version) {
        return "<?xml version=\"1.0\"?>\n<res svnversion=\"" + version + "\"/>\n";
    }
    std::string patchFolder() const { return dirs_->writable() + "external_path/"; }
    static std::string readFile(const std::string& path) {
        std::vector<unsigned char> bytes;
        if (!kite::FileSystem::readFile(path, bytes)) return "";
        return std::string(bytes.begin(), bytes.end());
    }

    static qxtest::AccountServerProcess* server_;
    static std::string dataDir_;
    static std::string patchDir_;
    std::unique_ptr<qxtest::TempDirs> dirs_;
    kite::FakeJavaBridge* bridge_ = nullptr;
};
