// A frame-pumping fixture with one account server stand-in per test suite:
// started before the suite's first case and stopped after its last. Each
// suite's own SetUp checks it runs and resets it where its order needs.
#pragma once

#include "AccountServerProcess.h"
#include "EngineFixture.h"

namespace qxtest {

class AccountServerTest : public FramePumpTest {
protected:
    static void SetUpTestSuite() { server_ = new AccountServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    inline static AccountServerProcess* server_ = nullptr;
};

}  // namespace qxtest
