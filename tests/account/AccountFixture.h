// The fixture of the account protocol tests: a running frame loop, temporary
// folders, a recording Java bridge that answers the device texts, and the
// account server stand-in (one process for the suite) as the configured server.
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

#include "AccountServerTest.h"
#include "EngineFixture.h"
#include "OCandCppHelper.h"
#include "TempDirs.h"
#include "kite/services/Clock.h"
#include "kite/services/HttpClient.h"
#include "kite/testing/FakeJavaBridge.h"

class AccountTest : public qxtest::AccountServerTest {
protected:
    void SetUp() override {
        FramePumpTest::SetUp();
        dirs_.reset(new qxtest::TempDirs());
        java_ = kite::FakeJavaBridge::installNew();
        const char* helper = OCandCppHelper::kHelperClass;
        java_->setReturnString(helper, "getVersion", "1.2.0");
        java_->setReturnString(helper, "getDevID", "dev 1&x");
        java_->setReturnString(helper, "getProductName", "com.quenor.demo");
        java_->setReturnString(helper, "getProjectID", "p+1");
        ASSERT_TRUE(server_->running());
        ASSERT_TRUE(server_->reset());
        server_->useAsSettings();
    }
    void TearDown() override {
        kite::Clock::useSystemClock();
        FramePumpTest::TearDown();
        dirs_.reset();
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    kite::FakeJavaBridge* java_ = nullptr;
};
