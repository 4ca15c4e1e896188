#include "kite/testing/FakeJavaBridge.h"

#include <gtest/gtest.h>

#include "kite/base/Singletons.h"

namespace {

using kite::FakeJavaBridge;
using kite::JavaArg;
using kite::JavaBridge;

const char kHelper[] = "com/example/Helper";

class FakeJavaBridgeTest : public ::testing::Test {
protected:
    void TearDown() override { kite::Singletons::resetAll(); }
};

TEST_F(FakeJavaBridgeTest, WithoutAnInstalledBridgeEverythingIsMissing) {
    JavaBridge* j = JavaBridge::get();
    EXPECT_FALSE(JavaBridge::isInstalled());
    EXPECT_FALSE(j->callStaticVoid(kHelper, "update", "()V"));
    EXPECT_FALSE(j->callStaticBoolean(kHelper, "isconnectWIFI", "()Z"));
    EXPECT_EQ(j->callStaticInt(kHelper, "getRam", "()I"), 0);
    EXPECT_EQ(j->callInstanceString(kHelper, "getMacAddress", "()Ljava/lang/String;"), "");
}

TEST_F(FakeJavaBridgeTest, RecordsCallsAndReturnsScriptedValues) {
    FakeJavaBridge* fake = FakeJavaBridge::installNew();
    JavaBridge* j = JavaBridge::get();
    ASSERT_EQ(j, fake);
    fake->setReturnBool(kHelper, "isconnectWIFI", true);
    fake->setReturnInt(kHelper, "getRam", 512);
    fake->setReturnString(kHelper, "getVersion", "1.2.3");

    EXPECT_TRUE(j->callStaticBoolean(kHelper, "isconnectWIFI", "()Z"));
    EXPECT_EQ(j->callStaticInt(kHelper, "getRam", "()I"), 512);
    EXPECT_EQ(j->callInstanceString(kHelper, "getVersion", "()Ljava/lang/String;"), "1.2.3");
    EXPECT_FALSE(j->callStaticBoolean(kHelper, "isconnect3G", "()Z"));  // unscripted: false
    EXPECT_TRUE(j->callInstanceVoid(kHelper, "createfile", "(Ljava/lang/String;IZ)V",
                                    {JavaArg::string("路径"), JavaArg::integer(7), JavaArg::boolean(true)}));

    ASSERT_EQ(fake->calls().size(), 5u);
    auto created = fake->callsTo(kHelper, "createfile");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].kind, FakeJavaBridge::CallKind::Instance);
    EXPECT_EQ(created[0].returns, FakeJavaBridge::ReturnKind::Void);
    EXPECT_EQ(created[0].signature, "(Ljava/lang/String;IZ)V");
    EXPECT_EQ(created[0].args, (kite::JavaArgs{JavaArg::string("路径"), JavaArg::integer(7), JavaArg::boolean(true)}));
}

TEST_F(FakeJavaBridgeTest, MissingClassesAndMethodsAreSkippedWithEmptyResults) {
    FakeJavaBridge* fake = FakeJavaBridge::installNew();
    fake->setMissingClass("com/example/Gone");
    fake->setMissingMethod(kHelper, "getRam");
    fake->setReturnInt(kHelper, "getRam", 512);
    JavaBridge* j = JavaBridge::get();
    EXPECT_FALSE(j->hasStaticMethod("com/example/Gone", "x", "()V"));
    EXPECT_TRUE(j->hasStaticMethod(kHelper, "update", "()V"));
    EXPECT_FALSE(j->callStaticVoid("com/example/Gone", "x", "()V"));
    EXPECT_EQ(j->callStaticInt(kHelper, "getRam", "()I"), 0);
    EXPECT_EQ(j->callInstanceInt(kHelper, "getRam", "()I"), 0);
    EXPECT_FALSE(j->callInstanceBoolean(kHelper, "getRam", "()Z"));
    EXPECT_EQ(j->callStaticString("com/example/Gone", "y", "()Ljava/lang/String;"), "");
    EXPECT_TRUE(fake->callsTo(kHelper, "getRam").empty());  // only found calls
    EXPECT_FALSE(fake->calls().back().found);
    kite::Singletons::resetAll();
    EXPECT_FALSE(JavaBridge::isInstalled());
}

}  // namespace
